#pragma once

#include <memory>
#include <vector>

#include "model/HyperlinkTarget.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

class DrawObject;
class Hyperlink;
class HyperlinkTree;
class HyperLinkAttProxy;
class IDornelDoc;
class RSSChannel;
class RSSItem;
class Spread;
class WebPageProperties;
class WebTree;
class WebTreeExternalLink;

namespace Story {
class CAtt;
class CHyperLinkAtt;
class CStory;
} // namespace Story

// Repairs, as one undoable step, every link of a site document that a page
// insertion, deletion or move, a new inline-frame name, or an anchor's new
// name or removal affects. Apply finds the links and computes their new
// values; every later change is an exchange of the stored and the live
// values, so Revert and Reapply alternate any number of times. The owning
// command keeps the visitor for its whole life, and between the calls the
// document changes only through that command.
//
// The collectors walk every layer, printing or not: a link on a notes
// layer that is left alone would point at the wrong page afterwards.
class HyperlinkUpdateVisitor : public CObject
{
public:
    enum Kind
    {
        None = 0,
        PagesInserted = 1,
        PagesDeleted = 2,
        PageMoved = 3,
        PageFrameRenamed = 4,
        FrameRenamed = 5,
        AnchorRenamed = 6,
        AnchorRemoved = 7
    };

    explicit HyperlinkUpdateVisitor(IDornelDoc* document);
    ~HyperlinkUpdateVisitor() override;
    HyperlinkUpdateVisitor(const HyperlinkUpdateVisitor&) = delete;
    HyperlinkUpdateVisitor& operator=(const HyperlinkUpdateVisitor&) = delete;

    // Exactly one of these, once, before Apply.
    void SetPagesInserted(int firstPage, int count);
    // linkType 2 (document pages) or 7 (HTML pages); a newLinkType of 0
    // removes the links to the deleted pages, otherwise they go to newPage,
    // given in the numbering before the deletion.
    void SetPagesDeleted(int linkType, int firstPage, int count, int newLinkType, int newPage);
    void SetPageMoved(int oldIndex, int newIndex);
    void SetPageFrameRenamed(int pageIndex, const CString& oldName, const CString& newName);
    void SetFrameRenamed(Spread* spread, const CString& oldName, const CString& newName);
    void SetAnchorRenamed(Spread* spread, const CString& oldName, const CString& newName);
    void SetAnchorRemoved(Spread* spread, const CString& name, bool removeLinks, bool convertToPageLinks);

    void Apply();
    void Revert();
    void Reapply();

    // --- the rules
    bool LinkTypeMatches(int type) const;
    static int GetLinkPage(const Hyperlink& link);
    bool IsPageAffected(int page) const;
    void AdjustPage(int& page, int& type) const;
    bool AnchorMatches(int page, const CString& name) const;
    bool FrameTargetMatches(const HyperlinkTarget& target) const;
    void RenameFrameTarget(HyperlinkTarget& target) const;
    bool IsAffected(const Hyperlink* link) const;
    bool IsTextLinkAffected(const Story::CHyperLinkAtt* link) const;
    void UpdateLink(Hyperlink& link, bool keepTitle) const;
    // A new attribute: a copy, changed when the link is affected.
    Kernel::CPtr<HyperLinkAttProxy> UpdateTextLink(const Story::CHyperLinkAtt& link) const;
    // The node, its following siblings and all their children; entries
    // whose page went keep their titles.
    void UpdateTree(HyperlinkTree* node) const;

    int GetUpdateKind() const { return UpdateKind; }
    // Mode 2 touches only links to the first deleted page.
    bool SinglePage = false;

private:
    class LinkCollector;
    class InternalPageHyperlinkVisitor;
    class FeedLinkCollector;
    struct TextRun
    {
        Story::CStory* story = nullptr;
        int start = 0;
        int end = 0;
        Kernel::CPtr<const Story::CAtt> before;
        Kernel::CPtr<const Story::CAtt> after;
    };
    // A live link and the value it changes places with.
    struct ObjectLinkEntry
    {
        DrawObject* object = nullptr;
        int index = -1; // -1 the object's own link, else a numbered link
        Hyperlink* stored = nullptr;
    };
    struct RedirectEntry
    {
        WebPageProperties* page = nullptr;
        Hyperlink* stored = nullptr;
        int interval = 0;
    };
    // A page node's target: a document page's lives in its page
    // properties, an HTML page's in the node.
    struct TargetEntry
    {
        WebPageProperties* properties = nullptr;
        HyperlinkTarget* live = nullptr;
        HyperlinkTarget stored;
    };
    struct ExternalEntry
    {
        WebTreeExternalLink* node = nullptr;
        Hyperlink* stored = nullptr;
    };
    // A custom navigation bar's link tree: the repaired copy or the former.
    struct NavBarTreeEntry
    {
        DrawObject* bar = nullptr;
        HyperlinkTree* stored = nullptr;
    };

    // A navigation tree the document keeps: the repaired copy or the former
    // root, and a hold on its keeper.
    struct SharedTreeEntry
    {
        Kernel::CPtr<Kernel::CRefCount> keeper;
        HyperlinkTree* stored = nullptr;
    };

    // A feed channel's site link or an item's link (one of the two is
    // set) and the value it changes places with.
    struct FeedLinkEntry
    {
        RSSChannel* channel = nullptr;
        RSSItem* item = nullptr;
        Hyperlink* stored = nullptr;
    };

    // The document's page count, for clamping.
    int PageTotal() const;
    // The updated copy of an affected link, null when it became empty.
    Hyperlink* UpdatedCopy(const Hyperlink& link) const;
    void CollectSiteTree(WebTree* node);
    void ApplyTextRuns(bool forward);
    void SwapObjectLinks();
    void SwapRedirectLinks();
    void SwapSiteTreeLinks();
    void SwapNavigationTrees();
    void SwapFeedLinks();

    IDornelDoc* Document;
    int UpdateKind = None;
    int LinkTypeFilter = 0;
    int FirstPage = -1;
    int PageCount = 0;
    int TargetPage = -1;
    int NewLinkType = 0;
    int NewPage = -1;
    CString OldFrameName;
    CString NewFrameName;
    Spread* FrameSpread = nullptr;
    CString OldAnchorName;
    CString NewAnchorName;
    Spread* AnchorSpread = nullptr;
    bool RemoveLinks = false;
    bool ConvertToPageLinks = false;
    Spread* SkipSpread = nullptr;
    bool Applied = false;

    std::vector<TextRun> TextRuns;
    std::vector<ObjectLinkEntry> ObjectLinks;
    std::vector<RedirectEntry> RedirectLinks;
    std::vector<TargetEntry> PageTargets;
    std::vector<ExternalEntry> ExternalLinks;
    std::vector<NavBarTreeEntry> NavBarTrees;
    std::vector<SharedTreeEntry> SharedTrees;
    std::vector<FeedLinkEntry> FeedLinks;
};
