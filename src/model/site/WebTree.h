#pragma once

#include "model/Tree.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

template <typename Owner> class AttributeTable;

class HyperlinkTree;
class IDornelDoc;
class PropertyExchange;

// A node of the site tree: a title and the navigation settings that the
// navigation bars built from the tree follow. The root of the tree is a
// plain node that is never shown; the node kinds below it stand for the
// site's pages and links.
//
// Stored forms: docs/formats.md "Site tree".
class WebTree : public Tree
{
    DECLARE_SERIAL(WebTree)

public:
    // The title, navigation and publishing flags, separators, description
    // and the tree view's state; the children are the node's own.
    static const AttributeTable<WebTree>& GetAttributeTable();

    static constexpr int kSchema = 2;

    WebTree();
    // A plain node with the other node's settings (whatever its kind) and
    // no links.
    WebTree(const WebTree& other) = default;
    ~WebTree() override = default;

    // Takes the other node's settings, the child-added flag included;
    // keeps its own links, kind and page.
    void CopyValues(const WebTree& source);

    void Serialize(CArchive& ar) override;
    // The tree's children, then the node's own keys; each kind adds its
    // own after its base's. False when a read is refused.
    bool ExchangeProperties(PropertyExchange& ex) override;

    // A page node answers its page's name instead.
    virtual CString GetTitle() const;
    virtual void SetTitle(const CString& title);

    bool IsInNavigation() const { return m_bIsInNavigation; }
    void SetInNavigation(bool in) { m_bIsInNavigation = in; }
    bool GetPublishAfterMerge() const { return m_bPublishAfterMerge; }
    void SetPublishAfterMerge(bool publish) { m_bPublishAfterMerge = publish; }
    bool GetSeparatorBefore() const { return m_bSeparatorBefore; }
    void SetSeparatorBefore(bool on) { m_bSeparatorBefore = on; }
    bool GetSeparatorAfter() const { return m_bSeparatorAfter; }
    void SetSeparatorAfter(bool on) { m_bSeparatorAfter = on; }
    const CString& GetNavDescription() const { return m_strNavDescription; }
    void SetNavDescription(const CString& description) { m_strNavDescription = description; }
    // Whether the site tree's view shows the node's children; saved with
    // the document so that the tree opens as it was left.
    bool IsExpanded() const { return m_bExpanded; }
    void SetExpanded(bool expanded) { m_bExpanded = expanded; }

    // Set when a page is added or dropped under the node as a child; not
    // stored.
    BYTE GetChildAdded() const { return m_nChildAdded; }
    void SetChildAdded(BYTE added) { m_nChildAdded = added; }

    // Whether every ancestor (the root included, the node itself not) is in
    // navigation.
    bool AreAncestorsInNavigation() const;

    // The navigation link tree of this node and its children, navigation
    // flags not respected and anchors left out; the caller owns it.
    HyperlinkTree* BuildHyperlinkTree(IDornelDoc* document);

protected:
private:
    BYTE m_nChildAdded = 0;
    bool m_bIsInNavigation = true;
    CString m_strTitle;
    bool m_bPublishAfterMerge = true;
    bool m_bSeparatorBefore = false;
    bool m_bSeparatorAfter = false;
    CString m_strNavDescription;
    bool m_bExpanded = true;
};
