#pragma once

#include <memory>

#include "document/web/DocAsset.h"

class IDornelDoc;
class NavTree;

// A navigation tree kept by the document as an asset, so that bars share
// it and the site publishes its script once.
//
// Stored forms: docs/formats.md "Navigation trees".
class NavTreeDocAsset : public DocAsset
{
    DECLARE_SERIAL(NavTreeDocAsset)

public:
    // The tree it holds, after the base's rows.
    static const AttributeTable<NavTreeDocAsset>& GetAttributeTable();

    NavTreeDocAsset() = default;
    // Linked to the manager, not listed by it.
    explicit NavTreeDocAsset(DocAssetManager* manager) : DocAsset(manager) {}
    ~NavTreeDocAsset() override;

    NavTree* GetNavTree() const { return m_pTree.get(); }
    // Takes the tree and tells the users. The previous tree is deleted
    // with deleteOld, else handed back; the current tree again changes
    // nothing (null comes back).
    NavTree* SetNavTree(NavTree* tree, bool deleteOld);
    // The site's links, then the users are told.
    void ResetFromSite(IDornelDoc* document);

    // A copy of the other's tree; the users are told.
    void Assign(const DocAsset& other) override;
    bool IsEqual(const DocAsset& other) const override;
    DocAsset* Clone() const override;
    HyperlinkTree* GetLinkTreeRoot() const override;
    // The bars showing the tree are told.
    HyperlinkTree* ExchangeLinkTreeRoot(HyperlinkTree* root) override;
    // The file of each entry that links to one, entries before those below
    // them, then the entries that follow.
    int ReportResources(ResourceVisitor& visitor) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    std::unique_ptr<NavTree> m_pTree;
};
