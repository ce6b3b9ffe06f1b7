#include "web/publish/PublishFolderCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/mfc/StringFormat.h"
#include "web/export/HTMLExport.h"
#include "web/export/OutputPathGuard.h"
#include "web/export/checks/PublishProblemChecks.h"
#include "web/navbars/FindNavBarHyperlinkVisitor.h"
#include "web/navbars/ScriptNavBarObject.h"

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

// Every entry's name in the folder with its type as the listing gives it (a
// folder that is missing has none); nothing when it cannot be read.
std::optional<QHash<QString, unsigned char>> ListFolder(const QString& folder)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        if (errno == ENOENT || errno == ENOTDIR)
            return QHash<QString, unsigned char>();
        return std::nullopt;
    }
    QHash<QString, unsigned char> names;
    while (const dirent* entry = ::readdir(dir))
        names.insert(QFile::decodeName(entry->d_name), entry->d_type);
    ::closedir(dir);
    return names;
}

bool IsLink(const QString& path, bool& missing)
{
    struct stat info{};
    missing = ::lstat(QFile::encodeName(path).constData(), &info) != 0;
    return !missing && S_ISLNK(info.st_mode);
}

// The page search over every link a published page holds: a script bar
// of a site-tree kind lists the entries its kind picks from the site's tree,
// as a generated bar of that kind does.
class PublishedLinksVisitor : public FindNavBarHyperlinkVisitor
{
public:
    using FindNavBarHyperlinkVisitor::FindNavBarHyperlinkVisitor;

    int VisitScriptNavBarObject(ScriptNavBarObject* bar) override
    {
        if (bar && bar->GetFactoryType() != NavBarObject::Custom)
            return VisitNavBarObject(bar);
        return FindNavBarHyperlinkVisitor::VisitScriptNavBarObject(bar);
    }
};

// Whether the page, or a master it shows, links to the sought page.
bool LinksTo(DornelDoc* document, Spread* from, Page* sought)
{
    PublishedLinksVisitor onPage(document, sought);
    onPage.VisitSpread(from);
    if (onPage.Found)
        return true;
    for (Spread* master : CollectFirstMasters(from)) {
        PublishedLinksVisitor onMaster(document, sought, from);
        onMaster.VisitSpread(master);
        if (onMaster.Found)
            return true;
    }
    return false;
}

} // namespace

const std::optional<QHash<QString, unsigned char>>& PublishFolderCheck::Listing(const QString& folder) const
{
    auto [it, added] = m_Listings.try_emplace(folder);
    if (added)
        it->second = ListFolder(folder);
    return it->second;
}

bool PublishFolderCheck::IsFreeOfLinks(const QString& root, const QString& path) const
{
    // As the path guard checks it, part by part below the folder, but each
    // folder is looked at once for all the files in it, and a file by its
    // folder's listing: a site's pages share a few folders.
    const QStringList parts = path.mid(root.size()).split(u'/', Qt::SkipEmptyParts);
    QString probe = root;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        probe += parts[i];
        auto [it, added] = m_FolderLinks.try_emplace(probe);
        if (added) {
            bool missing = false;
            it->second = IsLink(probe, missing) ? FolderState::Link : missing ? FolderState::Missing : FolderState::Plain;
        }
        if (it->second == FolderState::Missing)
            return true;
        if (it->second == FolderState::Link)
            return false;
        probe += u'/';
    }
    if (parts.isEmpty())
        return true;
    const auto& listing = Listing(probe);
    const auto entry = listing ? listing->constFind(parts.last()) : QHash<QString, unsigned char>::const_iterator();
    if (listing && entry == listing->cend())
        return true;
    if (listing && *entry != DT_UNKNOWN)
        return *entry != DT_LNK;
    bool missing = false;
    return !IsLink(probe + parts.last(), missing);
}

PublishFolderCheck::PublishFolderCheck(DornelDoc* document, const CString& folder, const std::vector<int>& pages)
    : m_pDocument(document), m_strFolder(folder), m_Pages(pages)
{
    if (!document)
        return;
    const OutputPathGuard guard(folder);
    const QString root = guard.GetFolder().ToQString();
    const auto add = [&](const CString& webPath) {
        CString path;
        if (guard.JoinPath(webPath, path) && IsFreeOfLinks(root, path.ToQString()))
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
    const auto exists = [&](const QString& file) {
        const qsizetype slash = file.lastIndexOf(u'/');
        if (const auto& listing = Listing(file.left(slash + 1)))
            return listing->contains(file.mid(slash + 1));
        struct stat info{};
        return ::lstat(QFile::encodeName(file).constData(), &info) == 0;
    };
    std::vector<CString> existing;
    for (const CString& path : m_OutputFiles)
        if (exists(path.ToQString()))
            existing.push_back(path);
    return existing;
}

std::vector<CString> PublishFolderCheck::FindMissingLinkedPages() const
{
    std::vector<CString> missing;
    if (!m_pDocument)
        return missing;
    const OutputPathGuard guard(m_strFolder);
    std::vector<CString> names;
    std::vector<CString> folders;
    m_pDocument->GetPageFileNames(names, &folders);
    for (int index = 0; index < static_cast<int>(names.size()); ++index) {
        if (std::find(m_Pages.begin(), m_Pages.end(), index) != m_Pages.end())
            continue;
        const auto at = static_cast<std::size_t>(index);
        CString path;
        if (!guard.JoinPath(folders[at] + names[at], path) || QFileInfo::exists(path.ToQString()))
            continue;
        Spread* target = m_pDocument->GetSpreadOfPage(index);
        Page* sought = target && target->GetPageCount() > 0 ? target->GetPage(0) : nullptr;
        if (!sought)
            continue;
        const bool linked = std::any_of(m_Pages.begin(), m_Pages.end(), [&](int page) {
            Spread* from = m_pDocument->GetSpreadOfPage(page);
            return from && from != target && LinksTo(m_pDocument, from, sought);
        });
        if (linked)
            missing.push_back(path);
    }
    return missing;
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
