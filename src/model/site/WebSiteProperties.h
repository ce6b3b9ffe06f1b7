#pragma once

#include <vector>

#include "model/site/KeptPageFileNames.h"
#include "model/site/WebTree.h"
#include "platform/common/VCObject.h"

template <typename Owner> class AttributeTable;
class WebPageProperties;
class WebSiteDocPage;
class WebTreeExternalLink;
class WebTreeHtmlPage;

// The document's site structure: a tree whose hidden root holds the site's
// pages in navigation order, the first of them the home page.
//
// Stored forms: docs/formats.md "Site tree".
class WebSiteProperties : public VCObject
{
    DECLARE_SERIAL(WebSiteProperties)

public:
    static constexpr int kSchema = 0;

    WebSiteProperties() = default;
    ~WebSiteProperties() override = default;
    WebSiteProperties(const WebSiteProperties&) = delete;
    WebSiteProperties& operator=(const WebSiteProperties&) = delete;

    WebTree* GetRoot() { return &m_Root; }
    const WebTree* GetRoot() const { return &m_Root; }
    // The home page, or null.
    WebTree* GetFirstNode();

    // The tree takes the node.
    void InsertFirst(WebTree* node);
    // Without a relative the node becomes the home page; otherwise it
    // follows the relative, or becomes its last or first child.
    void AddNode(WebTree* node, WebTree* relative, bool asChild, bool last);
    // The node leaves the tree with its subtree; the caller owns it.
    void RemoveNode(WebTree* node);
    // The first page node, in document order, that refers to exactly these
    // page properties.
    WebSiteDocPage* FindPageNode(const WebPageProperties* properties);
    // Unlinks the node of the page properties (their spread leaves the
    // document) and hands it to the caller, or null. The pages below it
    // take its place, so that they stay in the site.
    WebSiteDocPage* TakePageNode(const WebPageProperties* properties);
    // Takes the node out as above and deletes it.
    void DeletePageNode(const WebPageProperties* properties);

    // The page file names the document works out for the site, kept.
    KeptPageFileNames& GetKeptPageFileNames() { return m_KeptPageFileNames; }

    // Every node of the kind, in document order.
    void GetHtmlPageNodes(std::vector<WebTreeHtmlPage*>& nodes);
    void GetExternalLinkNodes(std::vector<WebTreeExternalLink*>& nodes);

    // The tree under its root, stored in both forms; a site is not copied.
    static const AttributeTable<WebSiteProperties>& GetAttributeTable();

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    // False when "RootPage" is missing or cannot be read; the tree then
    // keeps what was read.
    bool SetProperties(IClassProperty* node) override;

private:
    WebTree m_Root;
    KeptPageFileNames m_KeptPageFileNames;
};
