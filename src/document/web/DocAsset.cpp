/*
 * Base behaviour of shared document assets: the link to a manager, the counted list of users and
 * the default comparison, copy and storage. Manager and asset call each other when an asset is
 * listed or removed, and the add flag and the order of steps keep those calls from repeating
 * without end. Being linked to a manager and being listed by it are separate states.
 */
#include "document/web/DocAsset.h"

#include "document/web/DocAssetManager.h"
#include "document/web/DocAssetUser.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(DocAsset, VCObject, 1)

DocAsset::~DocAsset()
{
    // The manager's own reference keeps a listed asset alive, so only a
    // linked (unlisted) asset can get here with a manager.
    if (m_pManager && m_pManager->Contains(this))
        m_pManager->Remove(this);
    m_pManager = nullptr;
}

void DocAsset::SetManager(DocAssetManager* manager, bool add)
{
    if (m_pManager && m_pManager != manager) {
        // Removing may drop the last reference: keep this asset alive.
        Kernel::CPtr<DocAsset> keep(this);
        // Remove erases the list entry and then calls SetManager(nullptr, false), which comes back
        // through this branch. Its second Remove finds nothing and returns, which ends the
        // recursion.
        m_pManager->Remove(this);
        m_pManager = manager;
        if (add && manager)
            manager->Add(this);
        return;
    }
    // The link is set before Add, whose own call to SetManager then finds the same manager and
    // stops here. If the manager is locked, Add refuses and the asset stays linked but unlisted.
    m_pManager = manager;
    if (add && manager)
        manager->Add(this);
}

void DocAsset::SetDocument(DornelDoc* document)
{
    SetManager(DocAssetManager::Of(document), true);
}

void DocAsset::AddUser(DocAssetUser* user)
{
    // Registrations are counted: a user added twice must be removed twice before it leaves the
    // map.
    if (user)
        ++m_Users[user];
}

void DocAsset::RemoveUser(DocAssetUser* user)
{
    auto found = m_Users.find(user);
    if (found == m_Users.end())
        return;
    if (found->second <= 1)
        m_Users.erase(found);
    else
        --found->second;
}

void DocAsset::NotifyUsers()
{
    // A user may unregister while it is told.
    const std::map<DocAssetUser*, int> users = m_Users;
    // Each user is told once, whatever its count. One that has left since the copy was made is
    // skipped, and one added meanwhile is not told this time.
    for (const auto& [user, count] : users)
        if (m_Users.count(user))
            user->OnDocAssetChanged(this);
}

void DocAsset::Assign(const DocAsset& other)
{
    m_pManager = other.m_pManager;
}

bool DocAsset::IsEqual(const DocAsset& other) const
{
    return GetRuntimeClass() == other.GetRuntimeClass();
}

// The copy shares the manager link but is not listed, and it starts without users.
DocAsset* DocAsset::Clone() const
{
    auto* copy = new DocAsset;
    copy->Assign(*this);
    return copy;
}

const AttributeTable<DocAsset>& DocAsset::GetAttributeTable()
{
    static const AttributeTable<DocAsset> table(RUNTIME_CLASS(DocAsset), nullptr);
    return table;
}

void DocAsset::Serialize(CArchive&)
{
}

bool DocAsset::GetProperties(IClassProperty*)
{
    return true;
}

bool DocAsset::SetProperties(IClassProperty*)
{
    return true;
}
