/*
 * Works in two phases: Apply first walks the document and stores a new value for each affected
 * link, then Reapply puts those values in place. The rule methods decide what is affected
 * (IsAffected, IsTextLinkAffected) and compute the result (UpdateLink, UpdateTextLink, with
 * AdjustPage for the page arithmetic), all from the one change described by a Set method. The
 * collectors only call these rules and record what they find. Outside text, an exchange leaves the
 * value that is not live in the entry, so the same Swap methods serve both directions; text runs
 * instead keep both values and are told which to write.
 */
#include "model/visitors/links/HyperlinkUpdateVisitor.h"

#include <algorithm>
#include <set>

#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/IDornelDoc.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSItem.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/text/BaseLayout.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/StoryLayoutList.h"
#include "model/visitors/RSSFeedVisitor.h"
#include "model/visitors/links/CompleteHyperlinkVisitor.h"
#include "model/visitors/links/InternalHyperlinkVisitor.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace {

// The leading number of a text link's string; it stops at "#".
int LeadingNumber(const CString& text)
{
    // An optional sign and ASCII digits are read, so "12#top" gives 12, "-3" gives -3, and an
    // empty string or one starting with a letter gives 0. The size is capped at 2^31 on every
    // digit, so a long digit string cannot overflow; a positive result is then held to 0x7FFFFFFF,
    // while -2^31 still fits an int.
    const QString value = text.ToQString();
    int i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == u'-' || value[i] == u'+'))
        negative = value[i++] == u'-';
    long long number = 0;
    for (; i < value.size() && value[i].isDigit() && value[i].unicode() < 128; ++i)
        number = std::min<long long>(number * 10 + (value[i].unicode() - u'0'), 1LL << 31);
    return static_cast<int>(negative ? -number : std::min<long long>(number, 0x7FFFFFFF));
}

CString Decimal(int value)
{
    return CString(QString::number(value));
}

// A text link's anchor: the recorded one, else the one its string names.
Story::CHyperLinkAtt::Anchor TextAnchor(const Story::CHyperLinkAtt& link)
{
    // A recorded page below 0 means that no anchor was recorded, and the string is parsed instead:
    // "4#intro" gives page 4 and name "intro". Without a "#" the whole string serves as the name,
    // and the page is whatever number it starts with, else 0.
    Story::CHyperLinkAtt::Anchor anchor = link.GetAnchor();
    if (anchor.page >= 0)
        return anchor;
    const CString& text = link.GetString();
    const int hash = text.Find(u'#');
    anchor.page = LeadingNumber(text);
    anchor.name = hash >= 0 ? text.Mid(hash + 1) : text;
    return anchor;
}

void TextTarget(const Story::CHyperLinkAtt& link, HyperlinkTarget& target)
{
    // A proxy can hand over its target directly; any other attribute has it only as a string,
    // which must be parsed.
    if (const auto* proxy = dynamic_cast<const HyperLinkAttProxy*>(&link))
        proxy->GetTarget(target);
    else
        target.SetFromTargetString(link.GetTargetString());
}

} // namespace

// Finds the affected object links and text-link runs; the numbered links
// and the custom bars are collected apart, as is the site tree. Every layer is walked, and in mode 2 the
// spread that goes with the deleted page is not.
class HyperlinkUpdateVisitor::LinkCollector : public CompleteHyperlinkVisitor
{
public:
    LinkCollector(HyperlinkUpdateVisitor& owner, IDornelDoc* document)
        : CompleteHyperlinkVisitor(document, true), m_Owner(owner)
    {
        SetSkipNonPrintingLayers(false);
    }

    int VisitSpread(Spread* spread) override
    {
        // SkipSpread is null unless pages are being deleted, so in the other modes this lets every
        // spread through. Returning 0 without calling the base keeps the links on that spread out
        // of the walk.
        return spread && spread == m_Owner.SkipSpread ? 0 : CompleteHyperlinkVisitor::VisitSpread(spread);
    }

    int VisitObjectLink(DrawObject& object, Hyperlink& link) override
    {
        // The index -1 stands for the object's own link, as in ObjectLinkEntry. Only the place is
        // noted here; Apply makes the updated copy after the walk.
        if (m_Owner.IsAffected(&link))
            Objects.push_back({&object, -1});
        return 0;
    }

    // A story shown by several frames is taken once.
    void VisitStory(Story::CStory& story) override
    {
        // The insertion fails for a story already seen. Without this test its runs would be
        // recorded once per frame.
        if (m_Stories.insert(&story).second)
            CompleteHyperlinkVisitor::VisitStory(story);
    }

    int VisitTextRun(Story::CParagraph& paragraph, int first, int last) override
    {
        // The link is read from the first glyph and taken to hold for the whole run.
        const Story::CHyperLinkAtt* link = GetRunLink(paragraph[first]);
        Story::CStory* story = paragraph.GetStory();
        if (!story || !m_Owner.IsTextLinkAffected(link))
            return 0;
        // Positions are kept as offsets in the story, not in the paragraph, so ApplyTextRuns can
        // rebuild the selection later from the story alone. The end offset is exclusive in the
        // same measure: a run from 4 to 9 in a paragraph starting at 100 becomes 104 to 109.
        const int start = story->ToOffset(Story::CLogPos(story, story->GetParagraphIndex(&paragraph), first));
        // Both values are fixed now, while the live link still has its old state: a clone to go
        // back to and the updated attribute.
        TextRuns.push_back({story, start, start + (last - first), Kernel::CPtr<const Story::CAtt>(link->Clone()),
                            Kernel::CPtr<const Story::CAtt>(m_Owner.UpdateTextLink(*link).get())});
        return 0;
    }

    struct Found
    {
        DrawObject* object;
        int index;
    };
    std::vector<Found> Objects;
    std::vector<TextRun> TextRuns;

private:
    HyperlinkUpdateVisitor& m_Owner;
    std::set<const Story::CStory*> m_Stories;
};

// The affected links held inside objects (a marquee's messages, a form's
// action) and the custom navigation bars, on every layer and never on the
// spread that goes with a deleted page.
class HyperlinkUpdateVisitor::InternalPageHyperlinkVisitor : public InternalHyperlinkVisitor
{
public:
    explicit InternalPageHyperlinkVisitor(const HyperlinkUpdateVisitor& owner) : m_Owner(owner)
    {
        SetSkipNonPrintingLayers(false);
    }

    int VisitSpread(Spread* spread) override
    {
        return spread && spread == m_Owner.SkipSpread ? 0 : InternalHyperlinkVisitor::VisitSpread(spread);
    }

    void AddLink(int index, DrawObject* object, Hyperlink* link) override
    {
        // Filtering here means that Links holds just the affected links, so Apply need not test
        // them again.
        if (m_Owner.IsAffected(link))
            InternalHyperlinkVisitor::AddLink(index, object, link);
    }

private:
    const HyperlinkUpdateVisitor& m_Owner;
};

HyperlinkUpdateVisitor::HyperlinkUpdateVisitor(IDornelDoc* document) : Document(document)
{
}

// The feed channels whose site link and the items whose link the change
// affects; their images and enclosures are files, never pages.
class HyperlinkUpdateVisitor::FeedLinkCollector : public RSSFeedVisitor
{
public:
    explicit FeedLinkCollector(const HyperlinkUpdateVisitor& owner) : m_Owner(owner) {}

    int VisitChannel(RSSChannel& channel) override
    {
        // The stored link stays null in these records; Apply fills it in when it copies the link.
        if (m_Owner.IsAffected(channel.GetSiteLink()))
            Found.push_back({&channel, nullptr, nullptr});
        return RSSFeedVisitor::VisitChannel(channel);
    }
    int VisitItem(RSSItem& item) override
    {
        if (m_Owner.IsAffected(item.GetItemLink()))
            Found.push_back({nullptr, &item, nullptr});
        return 0;
    }

    std::vector<FeedLinkEntry> Found;

private:
    const HyperlinkUpdateVisitor& m_Owner;
};

// The entries own whichever value is not live: the former ones after Apply or Reapply, the new
// ones after Revert. A null stored link is harmless to delete. Text runs and page targets need no
// loop, since they are held by counted pointers and by value.
HyperlinkUpdateVisitor::~HyperlinkUpdateVisitor()
{
    for (FeedLinkEntry& entry : FeedLinks)
        delete entry.stored;
    for (ObjectLinkEntry& entry : ObjectLinks)
        delete entry.stored;
    for (RedirectEntry& entry : RedirectLinks)
        delete entry.stored;
    for (ExternalEntry& entry : ExternalLinks)
        delete entry.stored;
    for (NavBarTreeEntry& entry : NavBarTrees)
        delete entry.stored;
    for (SharedTreeEntry& entry : SharedTrees)
        delete entry.stored;
}

// Links to firstPage and beyond move up by count. With firstPage 3 and count 2, a link to page 5
// goes to 7 and a link to page 2 stays.
void HyperlinkUpdateVisitor::SetPagesInserted(int firstPage, int count)
{
    UpdateKind = PagesInserted;
    LinkTypeFilter = Hyperlink::SitePage;
    FirstPage = firstPage;
    PageCount = count;
}

void HyperlinkUpdateVisitor::SetPagesDeleted(int linkType, int firstPage, int count, int newLinkType, int newPage)
{
    UpdateKind = PagesDeleted;
    LinkTypeFilter = linkType;
    FirstPage = firstPage;
    PageCount = count;
    if (Document) {
        DocModel* model = Document->GetDocModel();
        // The spread is looked up by page number, so this must run while the page is still in the
        // document. Without a document model, the page number is used directly as the spread
        // index.
        SkipSpread = model ? model->GetSpreadOfPage(firstPage, false) : Document->GetSpread(firstPage);
    }
    // When no replacement is given, NewPage stays at -1, which the update methods take as the sign
    // to empty the link.
    if (newLinkType != 0) {
        NewLinkType = newLinkType;
        NewPage = newPage;
        // The replacement is converted to the numbering after the deletion, but only if it is
        // counted in the same series as the deleted pages. Deleting 2 pages from page 4 turns a
        // replacement of 8 into 6, while 3 stays 3.
        if (newLinkType == LinkTypeFilter && NewPage >= firstPage + count)
            NewPage -= count;
    }
}

void HyperlinkUpdateVisitor::SetPageMoved(int oldIndex, int newIndex)
{
    UpdateKind = PageMoved;
    LinkTypeFilter = Hyperlink::SitePage;
    // The page's former index goes into FirstPage and its new one into TargetPage. Either may be
    // the larger, and AdjustPage picks the direction from their order.
    FirstPage = oldIndex;
    TargetPage = newIndex;
}

void HyperlinkUpdateVisitor::SetPageFrameRenamed(int pageIndex, const CString& oldName, const CString& newName)
{
    UpdateKind = PageFrameRenamed;
    LinkTypeFilter = Hyperlink::SitePage;
    FirstPage = pageIndex;
    OldFrameName = oldName;
    NewFrameName = newName;
}

void HyperlinkUpdateVisitor::SetFrameRenamed(Spread* spread, const CString& oldName, const CString& newName)
{
    UpdateKind = FrameRenamed;
    LinkTypeFilter = Hyperlink::SitePage;
    FrameSpread = spread;
    OldFrameName = oldName;
    NewFrameName = newName;
}

void HyperlinkUpdateVisitor::SetAnchorRenamed(Spread* spread, const CString& oldName, const CString& newName)
{
    UpdateKind = AnchorRenamed;
    // Anchor changes are matched by page and name, so no link type is selected here and
    // LinkTypeMatches answers false.
    LinkTypeFilter = 0;
    AnchorSpread = spread;
    OldAnchorName = oldName;
    NewAnchorName = newName;
}

void HyperlinkUpdateVisitor::SetAnchorRemoved(Spread* spread, const CString& name, bool removeLinks,
                                              bool convertToPageLinks)
{
    UpdateKind = AnchorRemoved;
    LinkTypeFilter = 0;
    AnchorSpread = spread;
    OldAnchorName = name;
    // If both flags are set, conversion to a page link wins over removal; if neither is, the links
    // keep their values.
    RemoveLinks = removeLinks;
    ConvertToPageLinks = convertToPageLinks;
}

// --- the rules

bool HyperlinkUpdateVisitor::LinkTypeMatches(int type) const
{
    // HTML pages are matched by their own type alone. Document page numbers also appear in anchor
    // links, so those must be renumbered together with the plain page links.
    if (LinkTypeFilter == Hyperlink::HtmlPageItem)
        return type == Hyperlink::HtmlPageItem;
    if (LinkTypeFilter == Hyperlink::SitePage)
        return type == Hyperlink::SitePage || type == Hyperlink::Anchor;
    return false;
}

int HyperlinkUpdateVisitor::GetLinkPage(const Hyperlink& link)
{
    return link.GetTargetPage();
}

bool HyperlinkUpdateVisitor::IsPageAffected(int page) const
{
    switch (UpdateKind) {
    case PagesInserted:
        return page >= FirstPage;
    case PagesDeleted:
        // Deleting an HTML page affects only links to that very index; links to later HTML pages
        // keep their number. Document pages behind the deleted range do move down, so links to
        // them count as affected too, unless SinglePage is set.
        if (LinkTypeFilter == Hyperlink::HtmlPageItem || SinglePage)
            return page == FirstPage;
        return page >= FirstPage;
    case PageMoved:
        // Only the pages between the two positions change their number, both ends included. A move
        // from 2 to 5 touches links to pages 2 to 5.
        return page >= std::min(FirstPage, TargetPage) && page <= std::max(FirstPage, TargetPage);
    default:
        return false;
    }
}

int HyperlinkUpdateVisitor::PageTotal() const
{
    if (!Document)
        return 0;
    // The last page index is zero-based, hence the added 1. Without a model, each spread counts as
    // one page.
    if (DocModel* model = Document->GetDocModel())
        return model->GetDocumentLastPageIndex(false) + 1;
    return Document->GetSpreadCount();
}

// Expects a page that has already passed IsPageAffected, because the shifts below are made without
// testing the range again. A negative page on return tells the caller that the link has lost its
// destination.
void HyperlinkUpdateVisitor::AdjustPage(int& page, int& type) const
{
    switch (UpdateKind) {
    case PagesInserted:
        page += PageCount;
        break;
    case PagesDeleted:
        if (LinkTypeFilter == Hyperlink::HtmlPageItem) {
            if (type == Hyperlink::HtmlPageItem && page == FirstPage) {
                type = NewLinkType;
                page = NewPage;
            }
            return;
        }
        // Every page of the deleted range counts as the first: a link to
        // any of them is removed or sent to the replacement page.
        if (page >= FirstPage && page < FirstPage + std::max(PageCount, 1)) {
            // The type changes only for an HTML replacement. Otherwise an anchor link remains an
            // anchor link and takes its name along to the replacement page.
            page = NewPage;
            if (NewLinkType == Hyperlink::HtmlPageItem)
                type = Hyperlink::HtmlPageItem;
            // Leaving here bypasses the clamp at the end, which would raise -1 to 0 and turn a
            // removed link into a link to the first page.
            return;
        }
        // The page lies behind the deleted range: with pages 4 and 5 deleted, a link to 7 goes to
        // 5.
        page -= PageCount;
        break;
    case PageMoved:
        // The moved page takes its new index, and the pages it passes close the gap. Moving 2 to 5
        // sends 2 to 5 and 3, 4, 5 to 2, 3, 4; moving 5 to 2 sends 2, 3, 4 to 3, 4, 5.
        if (page == FirstPage)
            page = TargetPage;
        else if (FirstPage < TargetPage)
            --page;
        else
            ++page;
        break;
    default:
        return;
    }
    // The inner max keeps the upper bound at 0 when there are no pages, since std::clamp requires
    // a lower bound that does not exceed the upper one.
    page = std::clamp(page, 0, std::max(PageTotal() - 1, 0));
}

bool HyperlinkUpdateVisitor::AnchorMatches(int page, const CString& name) const
{
    // Anchor names are compared without regard to case.
    if (!AnchorSpread || name.CompareNoCase(OldAnchorName) != 0)
        return false;
    // An anchor on an ordinary spread belongs to that one page. An anchor on a master spread shows
    // up on each page that uses the master, so the link's page is checked for that instead. A page
    // without a spread never matches.
    if (!AnchorSpread->IsMasterSpread())
        return page == AnchorSpread->GetSpreadNumber();
    Spread* spread = Document ? Document->GetSpread(page) : nullptr;
    return spread && spread->UsesMaster(AnchorSpread);
}

bool HyperlinkUpdateVisitor::FrameTargetMatches(const HyperlinkTarget& target) const
{
    // This can hold only after SetFrameRenamed, so the callers may test it first in every mode.
    return UpdateKind == FrameRenamed && target.GetTargetType() == HyperlinkTarget::IFrame &&
           target.GetTargetName() == OldFrameName;
}

void HyperlinkUpdateVisitor::RenameFrameTarget(HyperlinkTarget& target) const
{
    if (FrameTargetMatches(target))
        target.SetTargetName(NewFrameName);
}

bool HyperlinkUpdateVisitor::IsAffected(const Hyperlink* link) const
{
    if (!link)
        return false;
    // The target frame is independent of where the link leads, so it is tested before the type and
    // page rules. A link to an outside address can therefore be affected by a new frame name.
    if (FrameTargetMatches(link->m_Target))
        return true;
    switch (UpdateKind) {
    case PagesInserted:
    case PagesDeleted:
    case PageMoved:
        return LinkTypeMatches(link->GetType()) && IsPageAffected(GetLinkPage(*link));
    case AnchorRenamed:
    case AnchorRemoved: {
        if (link->GetType() != Hyperlink::Anchor)
            return false;
        int page = 0;
        CString name;
        // An anchor link keeps page and name together, and both must be taken apart for the
        // comparison.
        link->ParseAnchor(page, name);
        return AnchorMatches(page, name);
    }
    default:
        return false;
    }
}

// Applies the same rules as IsAffected to a text attribute, where the page number has to be read
// from the front of the link's string. The two must stay in step, or links in text and links on
// objects would react differently to the same change.
bool HyperlinkUpdateVisitor::IsTextLinkAffected(const Story::CHyperLinkAtt* link) const
{
    if (!link)
        return false;
    HyperlinkTarget target;
    TextTarget(*link, target);
    if (FrameTargetMatches(target))
        return true;
    switch (UpdateKind) {
    case PagesInserted:
    case PagesDeleted:
    case PageMoved:
        return LinkTypeMatches(link->GetType()) && IsPageAffected(LeadingNumber(link->GetString()));
    case AnchorRenamed:
    case AnchorRemoved: {
        if (link->GetType() != Hyperlink::Anchor)
            return false;
        const Story::CHyperLinkAtt::Anchor anchor = TextAnchor(*link);
        return AnchorMatches(anchor.page, anchor.name);
    }
    default:
        return false;
    }
}

void HyperlinkUpdateVisitor::UpdateLink(Hyperlink& link, bool keepTitle) const
{
    if (!IsAffected(&link))
        return;
    // The target is copied before the link is rewritten and put back at the end, so it survives
    // whatever the setters or Clear do to it. A new frame name needs nothing beyond this.
    HyperlinkTarget target(link.m_Target);
    RenameFrameTarget(target);
    switch (UpdateKind) {
    case PagesInserted:
    case PagesDeleted:
    case PageMoved: {
        int page = GetLinkPage(link);
        int type = link.GetType();
        if (!LinkTypeMatches(type) || !IsPageAffected(page))
            break;
        int anchorPage = 0;
        CString anchorName;
        // The anchor name must be read before the link is changed; SetAnchor needs it again with
        // the new page.
        link.ParseAnchor(anchorPage, anchorName);
        AdjustPage(page, type);
        if (page < 0 || type == Hyperlink::NoLink) {
            // Navigation entries ask to keep the title so that they remain as entries without a
            // destination. Other callers get an emptied link, which UpdatedCopy turns into null.
            if (keepTitle)
                link.SetTitleOnly();
            else
                link.Clear();
        } else if (type == Hyperlink::HtmlPageItem) {
            link.SetSitePageIndex(page);
        } else if (type == Hyperlink::SitePage) {
            link.SetSitePage(page);
        } else if (type == Hyperlink::Anchor) {
            link.SetAnchor(page, anchorName);
        }
        break;
    }
    case AnchorRenamed: {
        int page = 0;
        CString name;
        link.ParseAnchor(page, name);
        link.SetAnchor(page, NewAnchorName);
        break;
    }
    case AnchorRemoved: {
        int page = 0;
        CString name;
        link.ParseAnchor(page, name);
        if (ConvertToPageLinks)
            link.SetSitePage(page);
        else if (RemoveLinks)
            link.Clear();
        break;
    }
    default:
        break;
    }
    link.m_Target = target;
}

// The attribute passed in is never changed. The caller gets a fresh copy in every case, so the
// former attribute can be kept for Revert.
Kernel::CPtr<HyperLinkAttProxy> HyperlinkUpdateVisitor::UpdateTextLink(const Story::CHyperLinkAtt& link) const
{
    Kernel::CPtr<HyperLinkAttProxy> copy(new HyperLinkAttProxy(link));
    if (!IsTextLinkAffected(&link))
        return copy;
    HyperlinkTarget target;
    TextTarget(link, target);
    // The target goes back only when it was renamed: writing it resets
    // the link's active-frame page.
    if (FrameTargetMatches(target)) {
        RenameFrameTarget(target);
        copy->SetTarget(target);
    }
    switch (UpdateKind) {
    case PagesInserted:
    case PagesDeleted:
    case PageMoved: {
        int type = link.GetType();
        int page = LeadingNumber(link.GetString());
        if (!LinkTypeMatches(type) || !IsPageAffected(page))
            break;
        AdjustPage(page, type);
        if (page < 0 || type == Hyperlink::NoLink) {
            copy->SetType(Story::GlyphHyperLink::None);
        } else if (type == Hyperlink::Anchor) {
            const CString& former = link.GetString();
            const int hash = former.Find(u'#');
            copy->SetType(Story::GlyphHyperLink::Anchor);
            // Mid starts at the "#", so the separator and name are carried over unchanged: "7#top"
            // moved to page 9 becomes "9#top". Without a "#" the string is just the number.
            copy->SetString(Decimal(page) + (hash >= 0 ? former.Mid(hash) : CString()));
            // A recorded anchor takes precedence over the string in TextAnchor, so it must get the
            // new page as well. Where none was recorded, none is added.
            if (link.GetAnchor().page >= 0)
                copy->SetAnchor({page, link.GetAnchor().name});
        } else {
            copy->SetType(type);
            copy->SetString(Decimal(page));
        }
        break;
    }
    case AnchorRenamed: {
        const Story::CHyperLinkAtt::Anchor anchor = TextAnchor(link);
        // The new name is always recorded, even if it was only in the string before. The string is
        // rewritten only if it had the "page#name" form, as in "3#old" to "3#new".
        copy->SetAnchor({anchor.page, NewAnchorName});
        if (link.GetString().Find(u'#') >= 0)
            copy->SetString(Decimal(anchor.page) + u"#" + NewAnchorName);
        break;
    }
    case AnchorRemoved:
        if (ConvertToPageLinks) {
            // The page is read from the original link, since the anchor on the copy is reset
            // below. That reset matters because a recorded anchor would still be preferred to the
            // new string.
            const int page = TextAnchor(link).page;
            copy->SetType(Story::GlyphHyperLink::PageIndex);
            copy->SetString(Decimal(page));
            copy->SetAnchor({});
        } else if (RemoveLinks) {
            copy->SetType(Story::GlyphHyperLink::None);
        }
        break;
    default:
        break;
    }
    return copy;
}

void HyperlinkUpdateVisitor::UpdateTree(HyperlinkTree* node) const
{
    // Siblings are handled by the loop and children by recursion. Links are changed in place, so
    // Apply passes in cloned trees and leaves the live ones alone.
    for (; node; node = node->GetNextItem()) {
        if (IsAffected(&node->GetHyperlink()))
            UpdateLink(node->GetHyperlink(), true);
        UpdateTree(node->GetFirstItem());
    }
}

// --- collecting and exchanging

Hyperlink* HyperlinkUpdateVisitor::UpdatedCopy(const Hyperlink& link) const
{
    auto copy = std::make_unique<Hyperlink>(link);
    UpdateLink(*copy, false);
    // The caller becomes the owner of the copy. A null result is a valid stored value: the
    // exchange then leaves the place without a link.
    return copy->GetType() == Hyperlink::NoLink ? nullptr : copy.release();
}

// Nothing in the tree is changed here; the new targets and links are queued for SwapSiteTreeLinks.
// Children are visited whether or not their parent was affected.
void HyperlinkUpdateVisitor::CollectSiteTree(WebTree* node)
{
    for (; node; node = static_cast<WebTree*>(node->GetNextSibling())) {
        if (auto* page = dynamic_cast<WebSiteDocPage*>(node)) {
            if (WebPageProperties* properties = page->GetPageProperties();
                properties && FrameTargetMatches(properties->GetTarget())) {
                HyperlinkTarget renamed(properties->GetTarget());
                RenameFrameTarget(renamed);
                // Exactly one of the two pointers is set, and it tells the exchange whether to go
                // through the page properties or write straight to the node's target.
                PageTargets.push_back({properties, nullptr, renamed});
            }
        } else if (auto* html = dynamic_cast<WebTreeHtmlPage*>(node)) {
            if (FrameTargetMatches(html->GetTarget())) {
                HyperlinkTarget renamed(html->GetTarget());
                RenameFrameTarget(renamed);
                PageTargets.push_back({nullptr, &html->GetTarget(), renamed});
            }
        } else if (auto* external = dynamic_cast<WebTreeExternalLink*>(node)) {
            if (Hyperlink* link = external->GetHyperlink(); IsAffected(link)) {
                auto copy = std::make_unique<Hyperlink>(*link);
                UpdateLink(*copy, false);
                // The entry stays in the site tree, by its title.
                if (copy->GetType() == Hyperlink::NoLink) {
                    copy->SetTitleOnly();
                    // UpdateLink has emptied the copy, so the title is taken from the live link.
                    copy->m_strTitle = link->m_strTitle;
                }
                ExternalLinks.push_back({external, copy.release()});
            }
        }
        CollectSiteTree(static_cast<WebTree*>(node->GetFirstChild()));
    }
}

void HyperlinkUpdateVisitor::Apply()
{
    if (UpdateKind == None || !Document || Applied)
        return;
    // Set before the work starts because Reapply does nothing without it; it also makes a second
    // Apply return at once. All collecting below is finished before the first live value changes,
    // so the rules see only the state before the repair.
    Applied = true;
    LinkCollector collector(*this, Document);
    collector.VisitDocument(Document);
    TextRuns = std::move(collector.TextRuns);
    for (const LinkCollector::Found& found : collector.Objects) {
        const Hyperlink* link =
            found.index < 0 ? found.object->GetHyperlink() : found.object->GetIndexedHyperlink(found.index);
        ObjectLinks.push_back({found.object, found.index, link ? UpdatedCopy(*link) : nullptr});
    }
    InternalPageHyperlinkVisitor internal(*this);
    internal.Collect(Document);
    for (const auto& record : internal.Links) {
        // The link is fetched again by object and index, the same pair that the exchange uses
        // later.
        const Hyperlink* link = record->Object->GetIndexedHyperlink(record->Index);
        ObjectLinks.push_back({record->Object, record->Index, link ? UpdatedCopy(*link) : nullptr});
    }
    for (const auto& record : internal.NavBars) {
        if (HyperlinkTree* tree = InternalHyperlinkVisitor::GetBarTree(record->Bar)) {
            HyperlinkTree* copy = tree->Clone();
            // For a bar the update begins at the first item, leaving the root's own link alone;
            // for the document's shared trees below it begins at the root.
            UpdateTree(copy->GetFirstItem());
            NavBarTrees.push_back({record->Bar, copy});
        }
    }
    for (const SharedLinkTree& tree : Document->GetSharedLinkTrees()) {
        HyperlinkTree* copy = tree.Root->Clone();
        UpdateTree(copy);
        // Each shared tree is copied and exchanged even if no link in it was affected, and the
        // counted pointer to its keeper holds that alive as long as the entry.
        SharedTrees.push_back({tree.Keeper, copy});
    }
    for (int i = 0; i < Document->GetSpreadCount(); ++i) {
        Spread* spread = Document->GetSpread(i);
        WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr;
        if (properties && IsAffected(properties->GetRedirectLink()))
            RedirectLinks.push_back(
                {properties, UpdatedCopy(*properties->GetRedirectLink()), properties->GetRedirectInterval()});
    }
    if (WebSiteProperties* site = Document->GetWebSiteProperties())
        CollectSiteTree(site->GetRoot());
    FeedLinkCollector feeds(*this);
    feeds.VisitDocumentFeeds(Document);
    for (FeedLinkEntry& entry : feeds.Found) {
        // A link that now leads nowhere stays as an empty link: the feed
        // writes its element either way.
        auto copy = std::make_unique<Hyperlink>(entry.channel ? *entry.channel->GetSiteLink()
                                                              : *entry.item->GetItemLink());
        UpdateLink(*copy, false);
        entry.stored = copy.release();
        FeedLinks.push_back(entry);
    }
    // The first exchange: from here on the new values are live and the entries hold the former
    // ones.
    Reapply();
}

void HyperlinkUpdateVisitor::ApplyTextRuns(bool forward)
{
    std::set<Story::CStory*> changed;
    for (const TextRun& run : TextRuns) {
        // A run that reaches beyond the present end of its story is passed over, since its offsets
        // no longer describe a selection in it.
        if (run.end > run.story->size())
            continue;
        Story::CGlyphAttsDelta delta;
        // Applying an attribute leaves the text length alone, so the offsets of the other runs
        // stay valid throughout the loop.
        delta.Add(Story::GlyphAtt::HyperLink, forward ? run.after : run.before);
        Story::CSelection selection(run.story->ToLogPos(run.start), run.story->ToLogPos(run.end));
        Story::CCmdApplyGlyphDelta command(&delta);
        command.Do(&selection);
        changed.insert(run.story);
    }
    // Else the links' text would stay blank.
    for (Story::CStory* story : changed)
        StoryLayoutList::UpdateComposedLayouts(story);
}

void HyperlinkUpdateVisitor::SwapObjectLinks()
{
    for (ObjectLinkEntry& entry : ObjectLinks) {
        if (entry.index < 0) {
            // The live link must be fetched before it is replaced, since the entry takes it over
            // and the destructor may delete it. This counts on the setter not deleting the link it
            // replaces.
            Hyperlink* live = entry.object->GetHyperlink();
            entry.object->SetHyperlink(entry.stored);
            entry.stored = live;
            continue;
        }
        Hyperlink* live = entry.object->GetIndexedHyperlink(entry.index);
        // Ownership changes only when the object accepts the link. After a refusal the entry keeps
        // its stored link and the object its live one.
        if (entry.object->SetIndexedHyperlink(entry.index, entry.stored, false))
            entry.stored = live;
    }
}

void HyperlinkUpdateVisitor::SwapRedirectLinks()
{
    for (RedirectEntry& entry : RedirectLinks) {
        Hyperlink* live = entry.page->GetRedirectLink();
        // Link and interval are both read before SetRedirect overwrites them, so the next exchange
        // can bring back the pair.
        const int interval = entry.page->GetRedirectInterval();
        entry.page->SetRedirect(entry.stored, entry.interval, false);
        entry.stored = live;
        entry.interval = interval;
    }
}

void HyperlinkUpdateVisitor::SwapSiteTreeLinks()
{
    for (TargetEntry& entry : PageTargets) {
        // Taken by value, since the live target is overwritten before the copy is stored.
        const HyperlinkTarget live(entry.properties ? entry.properties->GetTarget() : *entry.live);
        if (entry.properties)
            entry.properties->SetTarget(entry.stored);
        else
            *entry.live = entry.stored;
        entry.stored = live;
    }
    for (ExternalEntry& entry : ExternalLinks) {
        // The node gives up its link before receiving the other, so each link has one owner at a
        // time.
        Hyperlink* live = entry.node->ReleaseHyperlink();
        entry.node->SetHyperlink(entry.stored);
        entry.stored = live;
    }
}

void HyperlinkUpdateVisitor::SwapNavigationTrees()
{
    for (NavBarTreeEntry& entry : NavBarTrees)
        entry.stored = InternalHyperlinkVisitor::ExchangeBarTree(entry.bar, entry.stored);
    for (SharedTreeEntry& entry : SharedTrees)
        entry.stored = Document->ExchangeSharedLinkTree(entry.keeper.get(), entry.stored);
}

void HyperlinkUpdateVisitor::SwapFeedLinks()
{
    for (FeedLinkEntry& entry : FeedLinks)
        entry.stored = entry.channel ? entry.channel->ExchangeSiteLink(entry.stored)
                                     : entry.item->ExchangeItemLink(entry.stored);
}

void HyperlinkUpdateVisitor::Reapply()
{
    if (!Applied)
        return;
    // Must alternate with Revert. The text runs are set to a fixed value, but the calls below only
    // exchange, so a second Reapply in a row would bring the former links back while the text kept
    // the new ones.
    ApplyTextRuns(true);
    SwapObjectLinks();
    SwapRedirectLinks();
    SwapSiteTreeLinks();
    SwapNavigationTrees();
    SwapFeedLinks();
}

void HyperlinkUpdateVisitor::Revert()
{
    if (!Applied)
        return;
    // Only the text runs need a direction; the same exchanges as in Reapply bring the former
    // values back.
    ApplyTextRuns(false);
    SwapObjectLinks();
    SwapRedirectLinks();
    SwapSiteTreeLinks();
    SwapNavigationTrees();
    SwapFeedLinks();
}
