#pragma once

#include "model/site/HyperlinkTree.h"
#include "platform/mfc/CString.h"

class IDornelDoc;
class WebSiteDocPage;

// Walks the links a navigation bar of one kind shows for a page, one entry
// at a time, in the bar's order. Made by the kind's factory, walked once
// (Current, then Next until Current gives null) and deleted; it owns the
// link tree it built, never a custom list it was given.
class HyperlinkTreeIterator
{
public:
    // The settings every kind is made with.
    struct Options
    {
        bool includeHome = false;
        bool includeParent = false;
        bool includeAnchors = false;
        bool hideCurrent = false;
        bool named = false;
    };

    HyperlinkTreeIterator(IDornelDoc* document, WebSiteDocPage* page, bool forExport, const Options& options);
    virtual ~HyperlinkTreeIterator();
    HyperlinkTreeIterator(const HyperlinkTreeIterator&) = delete;
    HyperlinkTreeIterator& operator=(const HyperlinkTreeIterator&) = delete;

    virtual void ReleaseTree();
    // The entry the iterator stands on; null at the end.
    virtual HyperlinkTree* Current();
    virtual void Next() = 0;
    virtual int GetKind() const = 0;
    virtual CString GetLabel();
    // False for an entry that stands in for a missing page and links nowhere.
    virtual bool HasTarget();
    virtual HyperlinkTree* GetRoot();
    // The entry of the page the links are built for; null when none.
    HyperlinkTree* GetCurrentEntry() const { return m_pCurrent; }

    bool IsForExport() const { return m_bForExport; }

protected:
    // The site's link tree with children (and anchors when asked), keeping
    // the home and current entries.
    void BuildTree();
    // Passes the current entry (when hidden) and entries left out of
    // navigation, by the kind's own step.
    void ApplySkipRule();
    // The kind's step from one position to the next.
    virtual void Advance();
    // The first entry of the level the entry stands in.
    HyperlinkTree* FirstOfLevel(HyperlinkTree* entry) const;

    static HyperlinkTree* Parent(HyperlinkTree* entry);
    static HyperlinkTree* FirstChild(HyperlinkTree* entry);
    static HyperlinkTree* NextSibling(HyperlinkTree* entry);
    static HyperlinkTree* PreviousSibling(HyperlinkTree* entry);

    IDornelDoc* m_pDocument;
    WebSiteDocPage* m_pPage;
    bool m_bForExport;
    Options m_Options;
    HyperlinkTree* m_pHome = nullptr;
    HyperlinkTree* m_pCurrent = nullptr;
    HyperlinkTree* m_pTree = nullptr;
    HyperlinkTree* m_pPosition = nullptr;
    // Stands in, unlinked, where a single-link kind has no page.
    HyperlinkTree m_Placeholder;
};
