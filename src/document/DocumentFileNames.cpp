/*
 * Works out file names from strings and resource texts: extensions, recognising backup copies,
 * cutting a title down to a usable name and swapping an extension. The functions are static and
 * keep no document state.
 */
#include "document/DocumentFileNames.h"

#include <QDir>
#include <QFileInfo>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAutoSave.h"

namespace {

constexpr UINT kTemplateExtension = 2374;
constexpr UINT kDocumentExtension = 2379;

} // namespace

CString DocumentFileNames::GetDocumentExtension()
{
    return LoadResStringWithPlaceholders(kDocumentExtension);
}

CString DocumentFileNames::GetTemplateExtension()
{
    return LoadResStringWithPlaceholders(kTemplateExtension);
}

CString DocumentFileNames::GetBackupExtension()
{
    return CString(u"bak");
}

bool DocumentFileNames::IsBackupName(const CString& path)
{
    const QFileInfo file(path.ToQString());
    // The suffix is compared without regard to case, so "Site.BAK" counts.
    if (file.suffix().compare(GetBackupExtension().ToQString(), Qt::CaseInsensitive) == 0)
        return true;
    const QFileInfo folder(VCAutoSave::GetDefaultBackupFolder().ToQString());
    // Only files directly in the folder match, not those in its subfolders.
    return QDir::cleanPath(file.absolutePath()) == QDir::cleanPath(folder.absoluteFilePath());
}

CString DocumentFileNames::CutTitleForFileName(const CString& title)
{
    static const QString kCut = QStringLiteral("\"<>?:*|/\\.");
    const QString text = title.ToQString();
    // "Site 1.2: draft" becomes "Site 1"; a title that starts with such a character becomes empty.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (kCut.contains(text.at(i)))
            return CString(text.left(i));
    return title;
}

CString DocumentFileNames::SetExtension(const CString& path, const CString& extension)
{
    const QString text = path.ToQString();
    const QFileInfo file(text);
    QString base = text;
    // Only the last suffix goes, with its dot: "a.b.htm" loses four characters and leaves "a.b".
    if (!file.suffix().isEmpty())
        base.chop(file.suffix().size() + 1);
    return CString(base + QLatin1Char('.') + extension.ToQString());
}
