/*
 * Finds the gallery files on disk and decides which names may become new ones. The installed and
 * the user's folder are looked up under the same registry section and value, and the listing
 * functions build on both. A file's name is also its category's name: CategoryNames strips the
 * extension and CategoryFile adds it back. Nothing is kept between calls, so a listing shows the
 * folders as they are at that moment.
 */
#include "dialogs/object/DecorationGalleryFolders.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "dialogs/CategoryNameDlg.h"
#include "platform/common/InstallRegistryPath.h"
#include "platform/common/files/VCAppUserFile.h"

namespace {

const char16_t kSection[] = u"Misc";
const char16_t kValue[] = u"Frames";
const QString kExtension = QStringLiteral(".gallery");

} // namespace

namespace DecorationGalleryFolders {

QString InstalledFolder()
{
    return GetInstallRegistryPath(CString(kSection), CString(kValue)).ToQString();
}

QString UserFolder()
{
    QString folder =
        VCAppUserFile::GetUserRegFolder(CString(kSection), CString(kValue), CString(kValue)).ToQString();
    const QString installed = InstalledFolder();
    // Both paths are cleaned before they are compared, so a trailing or doubled slash does not
    // hide that they are one folder. In that case, or with no folder at all, a subfolder of the
    // user's own folder is used.
    if (folder.isEmpty() || (!installed.isEmpty() && QDir::cleanPath(folder) == QDir::cleanPath(installed)))
        folder = VCAppUserFile::GetUserFolderName().ToQString() + u'/' + QString::fromUtf16(kValue);
    return QDir::cleanPath(folder);
}

QStringList GalleryFiles(const QString& folder)
{
    QStringList files;
    // QDir takes an empty path as the current directory, which would list unrelated files.
    if (folder.isEmpty())
        return files;
    const QDir dir(folder);
    for (const QFileInfo& file :
         dir.entryInfoList({QStringLiteral("*") + kExtension}, QDir::Files | QDir::Readable, QDir::Name))
        files.push_back(file.absoluteFilePath());
    return files;
}

QStringList AllGalleryFiles()
{
    QStringList files;
    files.reserve(100);
    files += GalleryFiles(UserFolder());
    const QString installed = InstalledFolder();
    // UserFolder already answers a cleaned path. If both folders were the same, each file would be
    // listed twice.
    if (!installed.isEmpty() && QDir::cleanPath(installed) != UserFolder())
        files += GalleryFiles(installed);
    return files;
}

std::vector<CString> CategoryNames()
{
    QStringList names;
    for (const QString& file : AllGalleryFiles()) {
        const QString name = QFileInfo(file).completeBaseName();
        // Names that differ only in case count as one and the first one met stays: with Borders in
        // the user's folder and borders in the installed one, Borders is listed.
        const bool known = std::any_of(names.begin(), names.end(), [&](const QString& other) {
            return other.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!known)
            names.push_back(name);
    }
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    std::vector<CString> result;
    for (const QString& name : names)
        result.emplace_back(name);
    return result;
}

bool IsCategoryName(const CString& category)
{
    return category.ToQString() == category.ToQString().trimmed() && CategoryNameDlg::IsValidName(category);
}

QString CategoryFile(const QString& folder, const CString& category)
{
    if (folder.isEmpty() || !IsCategoryName(category))
        return QString();
    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    const QString path = QDir::cleanPath(base + u'/' + category.ToQString() + kExtension);
    // The file's parent must be the folder itself: /art with the name Stars gives
    // /art/Stars.gallery, whose parent is /art.
    if (QFileInfo(path).absolutePath() != base)
        return QString();
    return path;
}

} // namespace DecorationGalleryFolders
