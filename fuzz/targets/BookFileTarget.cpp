// A book file as File > Open meets it: the package or the older archive,
// with its chapters' paths taken against the book's folder, where one
// chapter file lies. What is read is stored again in both forms and must
// read back to the same chapters and settings.

#include "FuzzSupport.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdlib>

#include "document/DornelSummaryInfo.h"
#include "document/book/Book.h"
#include "document/book/Chapter.h"
#include "platform/common/files/VCFFStorage.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CFile.h"

namespace {

const QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    static const bool chapter = [] {
        VCFFStorage storage;
        DornelSummaryInfo info;
        info.m_nPages = 3;
        return info.Write(storage) && storage.SaveToFile(CString(folder.filePath(QStringLiteral("a.dnd"))));
    }();
    (void)chapter;
    return folder;
}

QStringList Described(const Book& book)
{
    QStringList lines;
    for (int i = 0; i < book.GetChapterCount(); ++i) {
        const Chapter* chapter = book.GetChapter(i);
        lines << chapter->GetPath().ToQString() + QLatin1Char('|') + QString::number(chapter->m_SynchronizedTime) +
                     QLatin1Char('|') + QString::number(chapter->m_ModifiedTime);
    }
    lines << QString::number(book.GetStyleSourceIndex()) << QString::number(book.GetContinuePageNumbering())
          << QString::number(book.GetInsertBlankPage()) << QString::number(book.GetSyncFlags())
          << QString::number(book.GetSyncAllChapters());
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const QDir folder(Folder().path());
    const QString input = folder.filePath(QStringLiteral("input.dnb"));
    if (!Fuzz::WriteInputFile(input, data, size))
        return 0;
    Book book;
    if (!book.LoadBookFile(CString(input)))
        return 0;
    book.UpdatePageNumbers(false);
    const QStringList read = Described(book);

    const CString package(folder.filePath(QStringLiteral("package.dnb")));
    if (!book.SaveBookFile(package))
        std::abort();
    const CString archive(folder.filePath(QStringLiteral("archive.dnb")));
    {
        CFile file;
        if (!file.Open(archive, CFile::modeCreate | CFile::modeWrite))
            std::abort();
        CArchive ar(&file, CArchive::store);
        book.Serialize(ar);
        ar.Close();
    }
    for (const CString& path : {package, archive}) {
        Book again;
        if (!again.LoadBookFile(path) || Described(again) != read)
            std::abort();
    }
    return 0;
}
