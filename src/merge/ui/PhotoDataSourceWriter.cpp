/*
 * Builds a table of pictures: Write empties the target file, puts down a header line, then adds
 * one record per file in list order. The same items list drives GetItemName for the header and
 * ItemValue for the records, so names and values line up. A line that fails ends the loop and
 * makes the result false.
 */
#include "merge/ui/PhotoDataSourceWriter.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "merge/IWaitDlg.h"
#include "merge/OwnDatabaseFile.h"
#include "platform/common/ResourceStrings.h"
#include "platform/imagemeta/ImageSummary.h"

namespace {
constexpr UINT IDS_DATE_MODIFIED = 2401;
constexpr UINT IDS_FILE_NAME = 2402;
constexpr UINT IDS_PATH_NAME = 2405;

QString ItemValue(const ImageMeta::ImageSummary& summary, int item)
{
    switch (item) {
    case PhotoDataSourceWriter::Title:
        return summary.title;
    case PhotoDataSourceWriter::Keywords:
        return summary.keywords;
    case PhotoDataSourceWriter::Comments:
        return summary.comments;
    case PhotoDataSourceWriter::Subject:
        return summary.subject;
    default:
        return QString();
    }
}
} // namespace

QString PhotoDataSourceWriter::GetItemName(int item)
{
    static const char* const names[] = {"Title", "Keywords", "Comments", "Subject"};
    // A number outside the enum gives an empty name, and ItemValue gives an empty value, so such
    // an item still takes up a column.
    return item >= 0 && item < ItemCount ? QString::fromLatin1(names[item]) : QString();
}

bool PhotoDataSourceWriter::Write(const QString& database, const QString& folder, const QStringList& files,
                                  const std::vector<int>& items, IWaitDlg* wait)
{
    QFile file(database);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const char16_t separator = GetListSeparator();
    std::vector<CString> header{LoadResString(IDS_PATH_NAME), LoadResString(IDS_FILE_NAME),
                                LoadResString(IDS_DATE_MODIFIED)};
    for (int item : items)
        header.emplace_back(GetItemName(item));
    bool written = WriteDatabaseLine(file, header, separator);
    const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
    for (qsizetype i = 0; i < files.size() && written; ++i) {
        const QString& name = files.at(i);
        // The index counts the files already finished, so three files report 0, 33 and 66.
        if (wait)
            wait->SetProgress(int(i * 100 / files.size()), CString(name));
        const QString path = base + name;
        const QDateTime modified = QFileInfo(path).lastModified();
        // Same order as the three fixed header columns; an invalid time becomes an empty field so
        // that later values keep their places.
        std::vector<CString> values{CString(path), CString(name),
                                    CString(modified.isValid() ? QLocale().toString(modified.toLocalTime(), QLocale::ShortFormat)
                                                               : QString())};
        const ImageMeta::ImageSummary summary = ImageMeta::ImageSummary::Read(path);
        for (int item : items)
            values.emplace_back(ItemValue(summary, item));
        written = WriteDatabaseLine(file, values, separator);
        // Tested after the record is written, so the file being handled at a cancel is still in
        // the output, and the cancel alone does not make the result false.
        if (wait && wait->IsCancelled())
            break;
    }
    return file.flush() && written;
}
