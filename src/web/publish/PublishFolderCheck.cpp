#include "web/publish/PublishFolderCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "document/DornelDoc.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/HTMLExport.h"
#include "web/export/OutputPathGuard.h"

namespace {

// Opens without O_TRUNC, so that neither the contents nor the times change.
// A file nobody may write counts as write-protected even where the
// superuser could open it.
bool CanOpenExistingForWriting(const QByteArray& path, bool& missing)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    missing = fd < 0 && errno == ENOENT;
    if (fd < 0)
        return false;
    struct stat info{};
    const bool writable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
                          && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    ::close(fd);
    return writable;
}

// Every entry's name in the folder (a folder that is missing has none);
// nothing when it cannot be read.
std::optional<QSet<QString>> ListFolder(const QString& folder)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        if (errno == ENOENT || errno == ENOTDIR)
            return QSet<QString>();
        return std::nullopt;
    }
    QSet<QString> names;
    while (const dirent* entry = ::readdir(dir))
        names.insert(QFile::decodeName(entry->d_name));
    ::closedir(dir);
    return names;
}

} // namespace

PublishFolderCheck::PublishFolderCheck(DornelDoc* document, const CString& folder, const std::vector<int>& pages)
{
    if (!document)
        return;
    const OutputPathGuard guard(folder);
    const auto add = [&](const CString& webPath) {
        CString path;
        if (guard.MakePath(webPath, path))
            m_OutputFiles.push_back(path);
        else
            m_Refused.push_back(webPath);
    };
    std::vector<CString> names;
    std::vector<CString> folders;
    document->GetPageFileNames(names, &folders);
    for (const int page : pages) {
        const auto at = static_cast<std::size_t>(page);
        add(page >= 0 && at < names.size() ? folders[at] + names[at] : MakePageFileName(document, page));
    }
    // The export writes these with the same names (a name that cannot
    // stand gives way to the default there too).
    std::vector<WebTreeHtmlPage*> items;
    document->GetHtmlPageNodes(items);
    for (const WebTreeHtmlPage* item : items)
        add(item->GetOutputFile().GetPathName(document->GetWebRootDir(), WebFileNameOptions(), CString()));
}

std::vector<CString> PublishFolderCheck::FindExisting() const
{
    // One listing of each folder instead of a look-up of each file: a
    // site's pages share a few folders.
    std::map<QString, std::optional<QSet<QString>>> listings;
    const auto exists = [&](const QString& file) {
        const qsizetype slash = file.lastIndexOf(u'/');
        const QString folder = file.left(slash + 1);
        auto [it, added] = listings.try_emplace(folder);
        if (added)
            it->second = ListFolder(folder);
        if (it->second)
            return it->second->contains(file.mid(slash + 1));
        struct stat info{};
        return ::lstat(QFile::encodeName(file).constData(), &info) == 0;
    };
    std::vector<CString> existing;
    for (const CString& path : m_OutputFiles)
        if (exists(path.ToQString()))
            existing.push_back(path);
    return existing;
}

CString PublishFolderCheck::FormatFileList(const std::vector<CString>& files)
{
    const int count = static_cast<int>(files.size());
    const int listed = count > kMaxListedFiles ? kMaxListedFiles - 1 : count;
    CString text;
    for (int i = 0; i < listed; ++i)
        text += u"\n" + files[static_cast<std::size_t>(i)];
    if (count > kMaxListedFiles)
        text.AppendFormat(u"\n...and %d more HTML files", count - listed);
    return text;
}

bool PublishFolderCheck::ProbeFile(const CString& path)
{
    const QString file = path.ToQString();
    const QByteArray local = QFile::encodeName(file);
    bool absent = false;
    if (CanOpenExistingForWriting(local, absent))
        return true;
    if (!absent)
        return false;

    // Make the missing folders, remembering them to take them away again.
    QStringList made;
    QString folder = QFileInfo(file).path();
    QStringList missing;
    while (!QFileInfo::exists(folder)) {
        missing.prepend(folder);
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            break;
        folder = parent;
    }
    bool ok = true;
    for (const QString& part : missing) {
        if (::mkdir(QFile::encodeName(part).constData(), 0777) != 0) {
            ok = false;
            break;
        }
        made.prepend(part);
    }
    if (ok) {
        // O_EXCL: never opens a file that appeared meanwhile.
        const int fd = ::open(local.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        ok = fd >= 0;
        if (ok) {
            ::close(fd);
            ::unlink(local.constData());
        }
    }
    for (const QString& part : made)
        ::rmdir(QFile::encodeName(part).constData());
    return ok;
}

std::vector<CString> PublishFolderCheck::Probe() const
{
    std::vector<CString> failures;
    for (const CString& path : m_OutputFiles)
        if (!ProbeFile(path))
            failures.push_back(path);
    return failures;
}
