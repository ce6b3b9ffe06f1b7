/*
 * Keeps recently used paths with their times, newest first, and mirrors them in a file of the
 * user's. Add, Remove and Clear change the vector and then rewrite the whole file, so ReadList has
 * to run before the first of them or the stored entries are lost. ReadList loads through
 * SetProperties, then sorts and trims, as the file's order and length are not relied on. The
 * maximum, m_nSize, comes from the base class.
 */
#include "settings/RecentFileList.h"

#include <QDir>
#include <QFileInfo>

#include <climits>
#include <algorithm>

#include "model/PropertyFunctions.h"
#include "platform/common/files/VCAppUserFile.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CException.h"
#include "settings/SettingsArchive.h"

IMPLEMENT_DYNCREATE(RecentFileList, VCObject)

RecentFileList::RecentFileList() : CRecentFileList(0, CString(), CString(), 0, 30) {}

RecentFileList::RecentFileList(UINT start, const CString& section, const CString& entryFormat, int size,
                               int maxDisplayLength)
    : CRecentFileList(start, section, entryFormat, size, maxDisplayLength)
{
}

CString RecentFileList::GetName(int index) const
{
    const RecentFileItem* item = GetItem(index);
    return item ? item->GetFileName() : CString();
}

const RecentFileItem* RecentFileList::GetItem(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_items[static_cast<std::size_t>(index)].get();
}

void RecentFileList::Add(const CString& path)
{
    const QString given = path.ToQString();
    // Checked before anything changes, so a throw leaves both the list and its file alone.
    if (given.isEmpty() || given.size() >= PATH_MAX || QFileInfo(given).absoluteFilePath().isEmpty())
        throw CFileException(CFileException::badPath, -1, path);
    const std::int64_t now = RecentFileItem::CurrentFileTime();
    const auto same = [&path](const Kernel::CPtr<RecentFileItem>& item) { return item->GetFileName() == path; };
    // Dropping the old entry first means that adding a known path again moves it to the front with
    // a new time.
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(), same), m_items.end());
    // Room for the new one. Compared unsigned: a list made by class name
    // (maximum 0) is not cut here; reading it trims it.
    while (!m_items.empty() && m_items.size() > static_cast<std::size_t>(unsigned(m_nSize) - 1u))
        m_items.pop_back();
    // With a maximum of 4 the loop above leaves at most 3 entries, so this one makes the fourth.
    m_items.insert(m_items.begin(), Kernel::CPtr<RecentFileItem>(new RecentFileItem(path, now)));
    WriteList();
}

void RecentFileList::Remove(int index)
{
    // An index out of range is ignored and the file is not rewritten.
    if (index < 0 || index >= GetCount())
        return;
    m_items.erase(m_items.begin() + index);
    WriteList();
}

void RecentFileList::Clear()
{
    m_items.clear();
    WriteList();
}

CString RecentFileList::GetStorePath()
{
    return CString(VCAppUserFile::GetUserFolderName().ToQString() + QStringLiteral("/Recent/recent.dat"));
}

void RecentFileList::ReadList()
{
    try {
        // A missing or unreadable file leaves the list as it is; a damaged
        // one keeps what was read before the damage.
        SettingsArchive::Load(GetStorePath(), *this);
    } catch (const CException&) {
    }
    // Runs even after a failed load. Entries with equal times keep their stored order, and those
    // with time 0 sink to the end.
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const Kernel::CPtr<RecentFileItem>& a, const Kernel::CPtr<RecentFileItem>& b) {
                         return a->GetFileTime() > b->GetFileTime();
                     });
    // Trimming must follow the sort, so that the oldest entries are the ones dropped.
    Trim();
}

void RecentFileList::WriteList()
{
    const CString path = GetStorePath();
    QDir().mkpath(QFileInfo(path.ToQString()).path());
    // A failed write leaves the list in memory as it is.
    SettingsArchive::Save(path, *this);
}

void RecentFileList::Trim()
{
    // A negative maximum counts as 0; cast directly to size_t, -1 would become a huge limit and
    // nothing would be cut.
    if (m_items.size() > static_cast<std::size_t>(std::max(0, m_nSize)))
        m_items.resize(static_cast<std::size_t>(std::max(0, m_nSize)));
}

bool RecentFileList::GetProperties(IClassProperty* node)
{
    IClassProperty* files = node->AddChild(u"Files");
    for (const Kernel::CPtr<RecentFileItem>& item : m_items)
        WriteObjectProperty(files, u"_item", item.get(), kWriteObjectAlways);
    return true;
}

bool RecentFileList::SetProperties(IClassProperty* node)
{
    // Emptied before the lookup, so a store without "Files" reads as an empty list and still
    // succeeds.
    m_items.clear();
    IClassProperty* files = node->FindChild(u"Files");
    if (!files)
        return true;
    QVector<IClassProperty*> children;
    files->GetChildren(u"_item", children);
    bool allRead = true;
    for (IClassProperty* child : children) {
        // Reset for each child, so a failed read cannot leave the previous item's pointer here to
        // be added twice.
        RecentFileItem* item = nullptr;
        if (!ReadObjectProperty(child, nullptr, item) || !item) {
            // One bad child does not stop the rest: of three with the second damaged, two are kept
            // and the result is false.
            allRead = false;
            continue;
        }
        m_items.emplace_back(item);
    }
    return allRead;
}
