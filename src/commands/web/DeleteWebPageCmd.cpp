/*
 * Deletes one node of the site tree, along with its spread when the node is a page of the
 * document, and keeps what is needed to undo that. The constructor prepares the link repair. Do
 * removes the anchor links, lifts the children to the node's level, takes out node and spread,
 * adds a substitute page if one is needed and then applies the repair. Undo and Redo replay the
 * records Do made (page positions, tree connections, anchor commands), so both return at once
 * while m_bApplied is unset. Of the deleted page and the substitute, the one that is out of the
 * document belongs to the command.
 */
#include "commands/web/DeleteWebPageCmd.h"

#include "commands/web/AnchorUpdateHyperlinkCmd.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/commands/TreeConnection.h"
#include "model/docmodel/DocModel.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/visitors/links/HyperlinkUpdateVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"

namespace {
constexpr UINT IDS_DELETE_OFFSITE_LINK = 1678;
constexpr UINT IDS_DELETE_HTML_PAGE = 1613;
constexpr UINT IDS_DELETE_WEB_PAGE = 1742;
constexpr UINT IDS_OFFSITE_LINK_HOME = 3963;
constexpr LONG kHintNodeLeaving = 5;
constexpr LONG kHintPagesInserted = 11;
constexpr LONG kHintPagesDeleted = 12;
constexpr LONG kHintSiteTree = 34;
// Link kinds of the link repair.
constexpr int kNoTarget = 0;
constexpr int kPageLink = 2;
constexpr int kHtmlPageLink = 7;

} // namespace

// The numbers are taken here, while the spreads still stand as they were before the deletion.
// Deleting the page on spread 4 with a redirect to the HTML page of id 9 gives SetPagesDeleted(2,
// 4, 1, 7, 9); without a redirect the last two are 0 and -1. An offsite link gets no updater,
// which is why the later uses test for one.
DeleteWebPageCmd::DeleteWebPageCmd(DornelDoc& document, WebTree* node, WebTree* redirect, bool repairAnchors)
    : WebPageCmd(document, node), m_bRepairAnchors(repairAnchors)
{
    int targetKind = kNoTarget;
    int targetIndex = -1;
    if (auto* html = dynamic_cast<WebTreeHtmlPage*>(redirect)) {
        targetKind = kHtmlPageLink;
        targetIndex = html->GetId();
    } else if (auto* page = dynamic_cast<WebSiteDocPage*>(redirect)) {
        // A redirect page that has no spread leaves the target at none, as if no redirect had been
        // given.
        if (Spread* spread = document.FindSpreadForSitePage(page)) {
            targetKind = kPageLink;
            targetIndex = spread->GetSpreadNumber();
        }
    }
    if (auto* page = dynamic_cast<WebSiteDocPage*>(node)) {
        Spread* spread = document.FindSpreadForSitePage(page);
        m_pLinkUpdater = std::make_unique<HyperlinkUpdateVisitor>(&document);
        m_pLinkUpdater->SetPagesDeleted(kPageLink, spread ? spread->GetSpreadNumber() : -1, 1, targetKind,
                                        targetIndex);
    } else if (auto* html = dynamic_cast<WebTreeHtmlPage*>(node)) {
        m_pLinkUpdater = std::make_unique<HyperlinkUpdateVisitor>(&document);
        m_pLinkUpdater->SetPagesDeleted(kHtmlPageLink, html->GetId(), 1, targetKind, targetIndex);
    }
}

// After Do or Redo the deleted page and node are out of the document and are freed here; after
// Undo it is the substitute that is out. While m_bApplied is unset nothing is freed, since no page
// or node was taken out.
DeleteWebPageCmd::~DeleteWebPageCmd()
{
    if (m_bApplied && !m_bUndone) {
        m_PagePosition.DeleteContents();
        if (m_pNodeConnection)
            m_pNodeConnection->DeleteNode();
    } else if (m_bApplied && m_bSubstituteMade) {
        m_SubstitutePosition.DeleteContents();
        if (m_pSubstituteConnection)
            m_pSubstituteConnection->DeleteNode();
    }
}

CString DeleteWebPageCmd::GetDescription(int) const
{
    if (dynamic_cast<const WebTreeExternalLink*>(m_pNode))
        return LoadResString(IDS_DELETE_OFFSITE_LINK);
    if (dynamic_cast<const WebTreeHtmlPage*>(m_pNode))
        return LoadResString(IDS_DELETE_HTML_PAGE);
    return LoadResString(IDS_DELETE_WEB_PAGE);
}

// With siblings P and N, and A, B, C below N, the calls put C, then B, then A straight after P,
// which gives P, A, B, C, N. N must still be in the tree at this point, because its sibling and
// parent decide where the children go.
void DeleteWebPageCmd::PlaceChildren()
{
    // Last to first, each straight after the node's previous sibling (or
    // first under its parent), leaves them in order just before the node.
    WebTree* previous = static_cast<WebTree*>(m_pNode->GetPreviousSibling());
    WebTree* parent = static_cast<WebTree*>(m_pNode->GetParent());
    for (auto child = m_Children.rbegin(); child != m_Children.rend(); ++child) {
        if (previous)
            m_pSite->AddNode(*child, previous, false, true);
        else if (parent)
            m_pSite->AddNode(*child, parent, true, false);
    }
}

void DeleteWebPageCmd::InsertSubstitutePage()
{
    m_bSubstituteMade = true;
    DocModel* model = m_Document.GetDocModel();
    Spread* master = m_Document.GetMasterSpreadCount() > 0 ? m_Document.GetMasterSpread(0) : nullptr;
    // A site page is a whole spread: in a facing document a single page put
    // in at the front would push every page on and join the last spread,
    // whose node is another page's.
    const bool facing = model->IsFacing() && m_Document.GetSpreadCount() > 0;
    // With no spread left facing is false, so an emptied facing document starts again with a
    // single page.
    m_SubstitutePosition = facing ? model->InsertSpread(0, master) : model->InsertPage(0, nullptr, master);
    Spread* spread = m_SubstitutePosition.GetSpread();
    WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr;
    WebSiteDocPage* node = properties ? m_pSite->FindPageNode(properties) : nullptr;
    if (!node && properties) {
        // A page model that leaves the site alone: the page gets its node
        // here, as the home page.
        auto* made = new WebSiteDocPage;
        made->SetPageProperties(properties);
        m_pSite->AddNode(made, nullptr, false, false);
        node = made;
    }
    m_pSubstituteNode = node;
}

void DeleteWebPageCmd::RemoveAnchorLinks()
{
    // Both kinds of anchor are gathered before the first command runs.
    AnchorUpdateHyperlinkCmd::AppendForTextAnchors(&m_Document, m_pSpread, false, m_AnchorCmds);
    AnchorUpdateHyperlinkCmd::AppendForObjectAnchors(&m_Document, m_pSpread, false, m_AnchorCmds);
    try {
        for (const Kernel::CPtr<AnchorUpdateHyperlinkCmd>& command : m_AnchorCmds)
            command->Do();
    } catch (...) {
        // Each command takes back only what it got to change.
        for (auto command = m_AnchorCmds.rbegin(); command != m_AnchorCmds.rend(); ++command)
            (*command)->Undo();
        // On a first Do m_bApplied is still false here, so a later Undo or Redo returns at once.
        m_AnchorCmds.clear();
        throw;
    }
}

void DeleteWebPageCmd::Do()
{
    if (!m_pNode || !m_pSite)
        return;
    m_Children.clear();
    m_ChildConnections.clear();
    m_AnchorCmds.clear();
    Hint(kHintNodeLeaving);

    auto* page = dynamic_cast<WebSiteDocPage*>(m_pNode);
    m_pSpread = page ? m_Document.FindSpreadForSitePage(page) : nullptr;
    // Before the tree changes: a clean-up that fails leaves nothing else to
    // take back.
    if (m_pSpread && m_bRepairAnchors)
        RemoveAnchorLinks();
    m_bApplied = true;

    // The children are listed before the first one is disconnected, so that the walk along the
    // siblings does not follow links that are being changed.
    for (Tree* child = m_pNode->GetFirstChild(); child; child = child->GetNextSibling())
        m_Children.push_back(static_cast<WebTree*>(child));
    for (WebTree* child : m_Children)
        m_ChildConnections.emplace_back(child->Disconnect());
    PlaceChildren();

    m_pNodeConnection.reset(m_pNode->Disconnect());
    if (m_pSpread) {
        // A site page is a whole spread: deleting by page index would take
        // another page of a facing document.
        m_nPageIndex = m_pSpread->GetSpreadNumber();
        // The returned record lets Undo restore the spread and Redo remove it again.
        m_PagePosition = m_Document.GetDocModel()->DeleteSpread(m_nPageIndex);
        m_Document.StopBitmapSubsampling();
    }

    bool warn = false;
    if (m_Document.GetSpreadCount() > 0) {
        // This looks at the tree after the node has gone and its children have moved up, so a
        // former child that is an offsite link may now come first.
        if (dynamic_cast<WebTreeExternalLink*>(m_pSite->GetFirstNode())) {
            InsertSubstitutePage();
            warn = true;
        }
    } else {
        InsertSubstitutePage();
    }
    if (m_pLinkUpdater)
        m_pLinkUpdater->Apply();
    m_bUndone = false;

    // The message waits until the page, the links and m_bUndone are in their final state. Redo
    // repeats the substitution without it.
    if (warn) {
        if (CWinApp* app = CWinApp::Get())
            app->DoMessageBox(LoadResString(IDS_OFFSITE_LINK_HOME), MB_OK | MB_ICONWARNING, IDS_OFFSITE_LINK_HOME);
    }
    PagesHint(kHintPagesDeleted);
    Hint(kHintSiteTree);
}

void DeleteWebPageCmd::Undo()
{
    if (!m_bApplied)
        return;
    if (m_pLinkUpdater)
        m_pLinkUpdater->Revert();
    // The substitute leaves before the deleted spread returns, so the spread goes back into the
    // document as it stood right after the deletion.
    if (m_bSubstituteMade && m_pSubstituteNode) {
        m_pSubstituteConnection.reset(m_pSubstituteNode->Disconnect());
        // The record of the insertion takes out exactly what went in.
        m_SubstitutePosition.Remove();
        m_Document.StopBitmapSubsampling();
    }
    if (m_pSpread)
        m_PagePosition.Restore();
    // The node has to be back before the children, whose connections were recorded while they hung
    // below it.
    m_pNodeConnection->Reconnect();
    for (const Kernel::CPtr<AnchorUpdateHyperlinkCmd>& command : m_AnchorCmds)
        command->Undo();
    // Last to first reverses the order in which Do disconnected them. Of children A, B, C, the
    // place of A was recorded with B and C still present, so those two must be back before A is
    // reconnected.
    for (auto child = m_Children.size(); child-- > 0;) {
        m_Children[child]->Unlink();
        m_ChildConnections[child]->Reconnect();
    }
    m_bUndone = true;
    PagesHint(kHintPagesInserted);
    Hint(kHintSiteTree);
}

void DeleteWebPageCmd::Redo()
{
    if (!m_bApplied)
        return;
    Hint(kHintNodeLeaving);
    if (m_pSpread)
        m_Document.StopBitmapSubsampling();
    // The children are only unlinked here: the connections recorded by Do still describe their
    // places below the node and serve the next Undo.
    for (WebTree* child : m_Children)
        child->Unlink();
    PlaceChildren();
    m_pNode->Unlink();
    if (m_pSpread)
        m_PagePosition.Remove();
    if (m_bSubstituteMade) {
        m_SubstitutePosition.Restore();
        if (m_pSubstituteConnection)
            m_pSubstituteConnection->Reconnect();
    }
    if (m_pLinkUpdater)
        m_pLinkUpdater->Reapply();
    for (const Kernel::CPtr<AnchorUpdateHyperlinkCmd>& command : m_AnchorCmds)
        command->Redo();
    m_bUndone = false;
    PagesHint(kHintPagesDeleted);
    Hint(kHintSiteTree);
}
