#pragma once

#include <vector>

#include "document/web/DocAsset.h"
#include "platform/kernel/CPtr.h"

class DornelDoc;
class IClassProperty;

// The document's assets in the order they were added. Each listed asset
// holds one extra reference from its manager; a locked manager lists
// nothing new. Stored in the document's property fork.
//
// Stored forms: docs/formats.md "Document assets".
class DocAssetManager
{
public:
    // The document's service number that answers its manager.
    static constexpr int kService = 7;

    explicit DocAssetManager(DornelDoc* document) : m_pDocument(document) {}
    // Every asset leaves the list (its manager link is cleared).
    ~DocAssetManager();
    DocAssetManager(const DocAssetManager&) = delete;
    DocAssetManager& operator=(const DocAssetManager&) = delete;

    // The document's manager; null for none.
    static DocAssetManager* Of(DornelDoc* document);

    DornelDoc* GetDocument() const { return m_pDocument; }
    // When a loaded document's contents move into the document shown.
    void SetDocument(DornelDoc* document) { m_pDocument = document; }
    const std::vector<Kernel::CPtr<DocAsset>>& GetAssets() const { return m_Assets; }

    // False for null, an asset already listed, or while locked.
    bool Add(DocAsset* asset);
    // False when the asset is not listed.
    bool Remove(DocAsset* asset);
    bool Contains(const DocAsset* asset) const;
    // The first listed asset equal to the candidate; no reference added.
    DocAsset* FindEqual(const DocAsset* candidate) const;
    void SetLocked(bool locked) { m_bLocked = locked; }
    bool IsLocked() const { return m_bLocked; }

    bool GetProperties(IClassProperty* node);
    // Reads the stored list; an equal asset is listed once, an entry that
    // gives no asset is skipped.
    bool SetProperties(IClassProperty* node);

private:
    DornelDoc* m_pDocument;
    std::vector<Kernel::CPtr<DocAsset>> m_Assets;
    bool m_bLocked = false;
};
