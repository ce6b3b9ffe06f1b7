#pragma once

#include <memory>

#include "model/site/WebTree.h"

class Hyperlink;
class IDornelDoc;
class PropertyExchange;

// A site-tree entry that leads out of the site: a link with an ID unique
// among the document's external links.
class WebTreeExternalLink : public WebTree
{
    DECLARE_SERIAL(WebTreeExternalLink)

public:
    static constexpr int kSchema = 2;

    // The link and the ID, after the node's rows.
    static const AttributeTable<WebTreeExternalLink>& GetAttributeTable();

    WebTreeExternalLink() : WebTreeExternalLink(nullptr) {}
    // With a document the ID is given at once; without one it is -1.
    explicit WebTreeExternalLink(IDornelDoc* document);
    ~WebTreeExternalLink() override;

    Hyperlink* GetHyperlink() const { return m_pHyperlink.get(); }
    // The node takes the link.
    void SetHyperlink(Hyperlink* link);
    // The node lets go of its link; the caller owns it.
    Hyperlink* ReleaseHyperlink() { return m_pHyperlink.release(); }

    // 1 + the largest ID among the document's external links, at least 1.
    void AssignNewId(IDornelDoc* document);
    // Gives an ID first when the node has none and a document is given.
    int GetId(IDornelDoc* document);

    void Serialize(CArchive& ar) override;

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    void ReadOldLink(CArchive& ar);

    std::unique_ptr<Hyperlink> m_pHyperlink;
    int m_nId = -1;
};
