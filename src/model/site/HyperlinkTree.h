#pragma once

#include "model/Hyperlink.h"
#include "model/Tree.h"
#include "platform/mfc/CString.h"

// One entry of a navigation link tree, built from the site tree for the
// navigation bars to walk: a link, its title and its navigation settings;
// its children are the entries below it. Never stored.
class HyperlinkTree : public Tree
{
public:
    HyperlinkTree() = default;
    ~HyperlinkTree() override = default;

    Hyperlink& GetHyperlink() { return m_Link; }
    const Hyperlink& GetHyperlink() const { return m_Link; }
    void SetHyperlink(const Hyperlink& link) { m_Link = link; }

    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(const CString& title) { m_strTitle = title; }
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
    Hyperlink m_Link;
    CString m_strTitle;
    bool m_bInNavigation = true;
    bool m_bSeparatorBefore = false;
    bool m_bSeparatorAfter = false;
    CString m_strDescription;
    bool m_bExternal = false;
};
