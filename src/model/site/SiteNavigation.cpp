/*
 * Turns the site's page tree into a separate tree of link entries and names the navigation kinds.
 * The public builders settle the document, start node and output pointers, then hand over to
 * Build, which recurses through BuildItem for the children and MakeLink for the targets. A shared
 * BuildContext carries the options and lets any depth of the recursion report the home and focus
 * entries. Entries are allocated with new, and the finished tree belongs to the caller.
 */
#include "model/site/SiteNavigation.h"

#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/IDornelDoc.h"
#include "model/Spread.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/visitors/ObjectAnchorVisitor.h"
#include "model/webinfo/AnchorInfo.h"
#include "platform/common/ResourceStrings.h"

namespace {

struct BuildContext
{
    IDornelDoc* document;
    bool respectNavigation;
    const WebTree* focusNode;
    const WebTree* firstSiteNode;
    // References to the caller's own pointers, so the recursion can set them even though the
    // context is passed as const.
    HyperlinkTree*& firstItem;
    HyperlinkTree*& focusItem;
    bool withChildren;
    bool withAnchors;
};

void AddAnchorItems(HyperlinkTree& item, Spread* spread, int spreadNumber)
{
    ObjectAnchorVisitor anchors;
    anchors.VisitSpreadWithMasters(spread);
    for (DrawObject* object : anchors.Anchors) {
        const AnchorInfo* info = object->GetAnchorInfo();
        // An anchor needs both the navigation flag and a title, since the title becomes the
        // entry's label.
        if (!info || !info->GetIncludeAnchorInNav() || info->GetAnchorTitle().IsEmpty())
            continue;
        auto* child = new HyperlinkTree;
        // The link uses the number of the spread being built, so an anchor found on a master leads
        // to this page.
        child->GetHyperlink().SetAnchor(spreadNumber, object->GetAnchorName());
        child->GetHyperlink().m_Target.SetTargetType(HyperlinkTarget::Default);
        child->SetTitle(info->GetAnchorTitle());
        child->SetSeparatorBefore(info->GetSeparatorBefore());
        child->SetSeparatorAfter(info->GetSeparatorAfter());
        child->SetDescription(info->GetNavDescription());
        item.AppendChild(child);
    }
}

void MakeLink(HyperlinkTree& item, WebTree* node, const BuildContext& context)
{
    if (auto* page = dynamic_cast<WebSiteDocPage*>(node)) {
        // A page with no spread, or a build without a document, keeps its entry and title but gets
        // no link and no anchor entries.
        Spread* spread = context.document ? context.document->FindSpreadForSitePage(page) : nullptr;
        if (!spread)
            return;
        const int spreadNumber = spread->GetSpreadNumber();
        item.GetHyperlink().SetSitePage(spreadNumber);
        item.GetHyperlink().m_Target.SetTargetType(HyperlinkTarget::Default);
        if (context.withAnchors)
            AddAnchorItems(item, spread, spreadNumber);
    } else if (auto* html = dynamic_cast<WebTreeHtmlPage*>(node)) {
        item.GetHyperlink().SetSitePageIndex(html->GetId());
        item.GetHyperlink().m_Target.SetTargetType(HyperlinkTarget::Default);
    } else if (auto* link = dynamic_cast<WebTreeExternalLink*>(node)) {
        if (link->GetHyperlink()) {
            // The entry keeps the node's name as its label.
            const CString title = item.GetTitle();
            // The whole hyperlink of the node is taken over, so the title is saved before and put
            // back after.
            item.SetHyperlink(*link->GetHyperlink());
            item.SetTitle(title);
        }
        // Set even when the node holds no hyperlink, so the entry still counts as external.
        item.SetExternal(true);
    }
}

HyperlinkTree* Build(WebTree* node, const BuildContext& context);

// The node's own entry with the entries of its children, or null.
HyperlinkTree* BuildItem(WebTree* node, const BuildContext& context)
{
    // Returning before the children are visited drops the whole branch, including pages below that
    // are themselves in navigation.
    if (context.respectNavigation && !node->IsInNavigation())
        return nullptr;
    auto* item = new HyperlinkTree;
    item->SetTitle(node->GetTitle());
    // A build can start below a page that is left out of navigation. The node then still gets an
    // entry, but it is marked as not in navigation because of its ancestor.
    item->SetInNavigation(!context.respectNavigation || node->AreAncestorsInNavigation());
    item->SetSeparatorBefore(node->GetSeparatorBefore());
    item->SetSeparatorAfter(node->GetSeparatorAfter());
    item->SetDescription(node->GetNavDescription());
    if (context.withChildren) {
        for (Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
            if (auto* webChild = dynamic_cast<WebTree*>(child)) {
                // Children go through Build, not BuildItem, so that a focus or first node deeper
                // in the tree is recorded too.
                if (HyperlinkTree* childItem = Build(webChild, context))
                    item->AppendChild(childItem);
            }
        }
    }
    // Runs after the child pages are appended, so anchor entries follow them; the title must also
    // be set by now, as MakeLink preserves it for external links.
    MakeLink(*item, node, context);
    return item;
}

bool IsFirstTopLevelNode(const WebTree* node)
{
    const Tree* parent = node->GetParent();
    // The parent must be the root, meaning it has no parent itself, and the node must be its first
    // child.
    return parent && !parent->GetParent() && !node->GetPreviousSibling();
}

HyperlinkTree* Build(WebTree* node, const BuildContext& context)
{
    HyperlinkTree* const own = BuildItem(node, context);
    HyperlinkTree* result = own;
    // Just the first top-level node chains its siblings. The recursive call for each sibling fails
    // this test, because a sibling has a previous one, so the level is walked once.
    if (IsFirstTopLevelNode(node)) {
        for (Tree* sibling = node->GetNextSibling(); sibling; sibling = sibling->GetNextSibling()) {
            auto* webSibling = dynamic_cast<WebTree*>(sibling);
            HyperlinkTree* item = webSibling ? Build(webSibling, context) : nullptr;
            if (!item)
                continue;
            if (result)
                result->AppendSibling(item);
            else
                result = item;
        }
    }
    // A page left out of navigation has no entry of its own: it is not the
    // first page that follows it.
    if (node == context.focusNode)
        context.focusItem = own;
    // Takes the result and not the node's own entry: when the first page is hidden, the next
    // top-level entry that was made stands in as the first item.
    if (node == context.firstSiteNode)
        context.firstItem = result;
    return result;
}

} // namespace

HyperlinkTree* BuildSiteHyperlinkTree(WebTree* node, IDornelDoc* document, bool respectNavigation,
                                      const WebTree* focusNode, HyperlinkTree*& firstItem,
                                      HyperlinkTree*& focusItem, bool withChildren, bool withAnchors)
{
    // Neither output pointer is touched here, nor when the walk misses its node, so callers of
    // this function must initialise both.
    if (!node)
        return nullptr;
    WebSiteProperties* site = document ? document->GetWebSiteProperties() : nullptr;
    // Without a site the first node is null, which matches no visited node, so firstItem is left
    // as it was.
    const BuildContext context{document,  respectNavigation, focusNode,  site ? site->GetFirstNode() : nullptr,
                               firstItem, focusItem,         withChildren, withAnchors};
    return Build(node, context);
}

HyperlinkTree* BuildNavLinkTree(IDornelDoc* document, bool onlyShownInNavigation, const WebTree* page,
                                HyperlinkTree*& homeItem, HyperlinkTree*& currentItem, bool withChildren,
                                bool withAnchors)
{
    // Cleared before anything can return, so a page that is missing or lies in a hidden branch
    // leaves null instead of an old pointer.
    homeItem = nullptr;
    currentItem = nullptr;
    WebSiteProperties* site = document ? document->GetWebSiteProperties() : nullptr;
    if (!site)
        return nullptr;
    return BuildSiteHyperlinkTree(site->GetFirstNode(), document, onlyShownInNavigation, page, homeItem,
                                  currentItem, withChildren, withAnchors);
}

HyperlinkTree* BuildNavLinkTreeFrom(IDornelDoc* document, WebTree* start, const WebTree* page,
                                    HyperlinkTree*& homeItem, HyperlinkTree*& currentItem, bool withChildren,
                                    bool withAnchors)
{
    homeItem = nullptr;
    currentItem = nullptr;
    if (!document || !document->GetWebSiteProperties())
        return nullptr;
    // Hidden pages are left out here in all cases. homeItem stays null when the walk from start
    // does not reach the site's first node.
    return BuildSiteHyperlinkTree(start, document, true, page, homeItem, currentItem, withChildren, withAnchors);
}

HyperlinkTree* BuildSiteLinkTree(IDornelDoc* document)
{
    // The builder needs somewhere to write both entries; here they are dropped and only the tree
    // is returned.
    HyperlinkTree* home = nullptr;
    HyperlinkTree* current = nullptr;
    return BuildNavLinkTree(document, true, nullptr, home, current, true, false);
}

CString GetNavigationKindName(int kind)
{
    struct KindText
    {
        int kind;
        UINT text;
    };
    // Searched by kind and not indexed, as the kinds have gaps. Kind 8 gives text 6311, while kind
    // 5 is not listed and falls through to the home text 6304.
    static constexpr KindText kNames[] = {{0, 6310}, {1, 6306}, {2, 6309},  {3, 6308},  {4, 6298},  {6, 6307},
                                          {7, 6305}, {8, 6311}, {9, 6296}, {10, 6299}, {11, 6297}, {12, 6295}};
    constexpr UINT kHomeText = 6304;
    constexpr int kUnnamedKind = 13;
    // Must come before the search, or kind 13 would end up with the home text as well.
    if (kind == kUnnamedKind)
        return CString();
    for (const KindText& entry : kNames) {
        if (entry.kind == kind)
            return LoadResString(entry.text);
    }
    return LoadResString(kHomeText);
}
