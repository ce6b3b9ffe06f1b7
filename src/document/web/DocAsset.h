#pragma once

#include <map>

#include "platform/common/VCObject.h"
#include "platform/kernel/CRefCount.h"

template <typename Owner> class AttributeTable;

class DocAssetManager;
class DocAssetUser;
class DornelDoc;
class HyperlinkTree;
class ResourceVisitor;

// Content a document keeps once and any number of drawables share (a
// navigation tree, a navigation-bar style). Always held through counted
// references; the document's manager lists it, its users register with it.
//
// Stored forms: docs/formats.md "Document assets".
class DocAsset : public VCObject, public Kernel::CRefCount
{
    DECLARE_SERIAL(DocAsset)

public:
    // No rows: the base stores nothing of its own; each kind's content is
    // its rows.
    static const AttributeTable<DocAsset>& GetAttributeTable();

    DocAsset() = default;
    // Only the link: the asset is not listed by the manager.
    explicit DocAsset(DocAssetManager* manager) : m_pManager(manager) {}
    ~DocAsset() override;
    DocAsset(const DocAsset&) = delete;
    DocAsset& operator=(const DocAsset&) = delete;

    DocAssetManager* GetManager() const { return m_pManager; }
    // Leaves a different manager first; with add, the new one lists it.
    void SetManager(DocAssetManager* manager, bool add);
    // Listed by the document's manager; a null document unlinks it.
    void SetDocument(DornelDoc* document);

    void AddUser(DocAssetUser* user);
    void RemoveUser(DocAssetUser* user);
    // Distinct users, not the sum of their counts.
    int GetUserCount() const { return static_cast<int>(m_Users.size()); }
    void NotifyUsers();

    // The manager link only.
    virtual void Assign(const DocAsset& other);
    // The same class; kinds with content compare it too.
    virtual bool IsEqual(const DocAsset& other) const;
    virtual DocAsset* Clone() const;

    // The root of the links a kind keeps for bars to share, or null.
    virtual HyperlinkTree* GetLinkTreeRoot() const { return nullptr; }
    // Takes a new root and hands back the one held, deleting neither; a
    // kind without links hands the given root back.
    virtual HyperlinkTree* ExchangeLinkTreeRoot(HyperlinkTree* root) { return root; }
    // Each file the asset refers to, to the resource walk; the first
    // non-zero result stops.
    virtual int ReportResources(ResourceVisitor& visitor)
    {
        (void)visitor;
        return 0;
    }

    // Assets are stored only as named properties.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    DocAssetManager* m_pManager = nullptr;
    std::map<DocAssetUser*, int> m_Users;
};
