#pragma once

#include <map>

#include "platform/common/VCObject.h"
#include "platform/kernel/CRefCount.h"

class DocAssetManager;
class DocAssetUser;
class DornelDoc;

// Content a document keeps once and any number of drawables share (a
// navigation tree, a navigation-bar style). Always held through counted
// references; the document's manager lists it, its users register with it.
//
// Stored forms: docs/formats.md "Document assets".
class DocAsset : public VCObject, public Kernel::CRefCount
{
    DECLARE_SERIAL(DocAsset)

public:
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

    // Assets are stored only as named properties.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    DocAssetManager* m_pManager = nullptr;
    std::map<DocAssetUser*, int> m_Users;
};
