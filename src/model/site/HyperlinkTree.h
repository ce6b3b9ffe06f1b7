#pragma once

#include "model/Hyperlink.h"
#include "model/Tree.h"
#include "platform/mfc/CString.h"

// One entry of a navigation link tree, built from the site tree for the
// navigation bars to walk, or a bar's custom list: a link (its title is the
// entry's label) and its navigation settings; its children are the entries
// below it. A top-level entry owns the entries that follow it.
//
// Stored forms: docs/formats.md "Link trees".
class HyperlinkTree : public Tree
{
public:
    HyperlinkTree() = default;
    ~HyperlinkTree() override = default;
    HyperlinkTree(const HyperlinkTree&) = delete;
    HyperlinkTree& operator=(const HyperlinkTree&) = delete;

    // The link and the entry's own settings; never the tree links.
    void AssignEntry(const HyperlinkTree& other);
    // A copy with copies of all children; the first entry of a top-level
    // list copies the entries after it too.
    HyperlinkTree* Clone() const;
    // Same links, labels and settings in the same shape, the entries after
    // this one included.
    bool IsEqualList(const HyperlinkTree* other) const;

    // The list from this entry on: a count, then each entry's link and its
    // children, recursively. The entry's own settings are not part of it.
    void Serialize(CArchive& ar) override;
    // The link, the separators and the description, one "_item" per child
    // and one "Sibling" per entry that follows.
    bool ExchangeProperties(PropertyExchange& ex) override;

    Hyperlink& GetHyperlink() { return m_Link; }
    const Hyperlink& GetHyperlink() const { return m_Link; }
    void SetHyperlink(const Hyperlink& link) { m_Link = link; }

    const CString& GetTitle() const { return m_Link.m_strTitle; }
    void SetTitle(const CString& title) { m_Link.m_strTitle = title; }
    bool IsInNavigation() const { return m_bInNavigation; }
    void SetInNavigation(bool in) { m_bInNavigation = in; }
    bool GetSeparatorBefore() const { return m_bSeparatorBefore; }
    void SetSeparatorBefore(bool on) { m_bSeparatorBefore = on; }
    bool GetSeparatorAfter() const { return m_bSeparatorAfter; }
    void SetSeparatorAfter(bool on) { m_bSeparatorAfter = on; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }
    // An entry that leads out of the site.
    bool IsExternal() const { return m_bExternal; }
    void SetExternal(bool external) { m_bExternal = external; }

    HyperlinkTree* GetFirstItem() { return static_cast<HyperlinkTree*>(GetFirstChild()); }
    HyperlinkTree* GetNextItem() { return static_cast<HyperlinkTree*>(GetNextSibling()); }

private:
    void SerializeEntry(CArchive& ar);
    // The entry's own keys, both directions.
    void ExchangeEntryKeys(PropertyExchange& ex);
    bool StoreEntry(IClassProperty* node);
    bool LoadEntry(IClassProperty* node, int depth);
    // The entry and the entries that follow it, as "Sibling" children.
    bool ReadList(IClassProperty* node);

    Hyperlink m_Link;
    bool m_bInNavigation = true;
    bool m_bSeparatorBefore = false;
    bool m_bSeparatorAfter = false;
    CString m_strDescription;
    bool m_bExternal = false;
};
