/*
 * Adds a node to the site tree as an undoable step, and makes a document page first when no node
 * was given. Undo detaches the node into a held connection and takes the page out; Redo puts both
 * back from what was held. m_bPlaced keeps Undo and Redo idle until Do has placed the node, and
 * m_bUndone tells the destructor who owns the parts.
 */
#include "commands/AddWebPageCmd.h"

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/commands/TreeConnection.h"
#include "model/docmodel/DocModel.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CException.h"

namespace {
constexpr UINT IDS_ADD_OFFSITE_LINK = 1677;
constexpr UINT IDS_ADD_HTML_PAGE = 1612;
constexpr UINT IDS_ADD_WEB_PAGE = 1741;
constexpr LONG kHintNodeLeaving = 5;
constexpr LONG kHintPagesInserted = 11;
constexpr LONG kHintPagesDeleted = 12;
constexpr LONG kHintSiteTree = 34;
} // namespace

AddWebPageCmd::AddWebPageCmd(DornelDoc& document, Spread* master, WebTree* node, WebTree* reference, bool asChild,
                             int templateIndex, bool atEnd, bool copyHtmlCode)
    : WebPageCmd(document, node), m_pReference(reference), m_pMaster(master), m_bAsChild(asChild),
      m_bAtEnd(atEnd), m_nTemplate(templateIndex), m_bCopyHtmlCode(copyHtmlCode)
{
}

// Only a command that dies undone deletes the page contents and the node; while the edit stands
// they are in use by the document.
AddWebPageCmd::~AddWebPageCmd()
{
    if (!m_bUndone)
        return;
    m_PagePosition.DeleteContents();
    if (m_pConnection)
        m_pConnection->DeleteNode();
}

// Before the first Do the node may still be null; both casts then fail and the text is that of a
// web page, which is what Do will make.
CString AddWebPageCmd::GetDescription(int) const
{
    if (dynamic_cast<const WebTreeExternalLink*>(m_pNode))
        return LoadResString(IDS_ADD_OFFSITE_LINK);
    if (dynamic_cast<const WebTreeHtmlPage*>(m_pNode))
        return LoadResString(IDS_ADD_HTML_PAGE);
    return LoadResString(IDS_ADD_WEB_PAGE);
}

bool AddWebPageCmd::HasPage() const
{
    return !dynamic_cast<const WebTreeExternalLink*>(m_pNode) && !dynamic_cast<const WebTreeHtmlPage*>(m_pNode);
}

void AddWebPageCmd::MakePage()
{
    DocModel* model = m_Document.GetDocModel();
    // The spread count as index puts the new page after the existing ones.
    m_nPageIndex = m_Document.GetSpreadCount();
    m_PagePosition = model->InsertPage(m_nPageIndex, nullptr, m_pMaster);
    Spread* spread = m_PagePosition.GetSpread();
    if (!spread)
        throw CInvalidArgException(u"the page model adds no page");
    // The page model gave the page a node of its own; the command places it.
    WebSiteDocPage* node = m_pSite->FindPageNode(spread->GetPageProperties());
    if (node) {
        // Taken out of its present place first, because AddNode links it in again at the place
        // asked for.
        node->Unlink();
    } else {
        node = new WebSiteDocPage;
        node->SetPageProperties(spread->GetPageProperties());
    }
    m_pNode = node;
}

void AddWebPageCmd::SetChildAdded()
{
    if (m_bAsChild && m_pReference)
        m_pReference->SetChildAdded(1);
}

void AddWebPageCmd::Do()
{
    if (!m_pSite)
        return;
    // A node that was passed in, or made by an earlier Do, is used as it is, so no second page is
    // inserted.
    if (!m_pNode)
        MakePage();
    // Read before the node goes in and SetChildAdded overwrites it, so that Undo can give the
    // reference its former value.
    if (m_pReference)
        m_nReferenceChildAdded = m_pReference->GetChildAdded();
    m_pSite->AddNode(m_pNode, m_pReference, m_bAsChild, m_bAtEnd);
    SetChildAdded();
    // Set only once the node is in the tree; if MakePage throws, a later Undo returns at once.
    m_bPlaced = true;
    m_bUndone = false;
    m_Document.EnsurePageNames(false);
    PagesHint(kHintPagesInserted);
    Hint(kHintSiteTree);
}

void AddWebPageCmd::Undo()
{
    if (!m_bPlaced)
        return;
    // Sent while the node is still linked, ahead of the detaching below.
    Hint(kHintNodeLeaving);
    // The first Undo gets the connection from Disconnect and keeps it. After a Redo the same
    // connection still serves, so later Undos only unlink the node.
    if (m_pConnection)
        m_pNode->Unlink();
    else
        m_pConnection.reset(m_pNode->Disconnect());
    if (HasPage())
        m_PagePosition.Remove();
    if (m_bAsChild && m_pReference)
        m_pReference->SetChildAdded(m_nReferenceChildAdded);
    m_bUndone = true;
    PagesHint(kHintPagesDeleted);
    Hint(kHintSiteTree);
}

void AddWebPageCmd::Redo()
{
    if (!m_bPlaced || !m_pConnection)
        return;
    // The reverse of Undo's order: the page comes back before the node that refers to it is linked
    // in again.
    if (HasPage())
        m_PagePosition.Restore();
    m_pConnection->Reconnect();
    SetChildAdded();
    m_bUndone = false;
    PagesHint(kHintPagesInserted);
    Hint(kHintSiteTree);
}
