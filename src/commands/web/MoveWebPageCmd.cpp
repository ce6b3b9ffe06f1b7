/*
 * Moves a node by taking it out of the tree and adding it at the reference, while a TreeConnection
 * remembers the place it came from. Do must run first, since Undo and Redo rely on that
 * connection.
 */
#include "commands/web/MoveWebPageCmd.h"

#include "document/DornelDoc.h"
#include "model/commands/TreeConnection.h"
#include "model/site/WebSiteProperties.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_MOVE_WEB_PAGE = 1744;
constexpr LONG kHintSiteTree = 34;
constexpr LONG kHintNavigation = 60;
} // namespace

MoveWebPageCmd::MoveWebPageCmd(DornelDoc& document, WebTree* node, WebTree* reference, bool asChild, bool atEnd)
    : WebPageCmd(document, node), m_pReference(reference), m_bAsChild(asChild), m_bAtEnd(atEnd)
{
}

MoveWebPageCmd::~MoveWebPageCmd() = default;

bool MoveWebPageCmd::CanMove() const
{
    if (!m_pNode || !m_pSite)
        return false;
    // A null reference is accepted and passed on to AddNode as it is.
    return !m_pReference || (m_pReference != m_pNode && !m_pReference->HasAncestor(m_pNode));
}

CString MoveWebPageCmd::GetDescription(int) const
{
    return LoadResString(IDS_MOVE_WEB_PAGE);
}

void MoveWebPageCmd::Hints()
{
    Hint(kHintNavigation, &m_Document);
    Hint(kHintSiteTree);
}

void MoveWebPageCmd::Do()
{
    // Detaching first and then finding the place refused would leave the
    // node out of the tree for good.
    if (!CanMove())
        return;
    m_pConnection.reset(m_pNode->Disconnect());
    m_pSite->AddNode(m_pNode, m_pReference, m_bAsChild, m_bAtEnd);
    m_bUndone = false;
    Hints();
}

void MoveWebPageCmd::Undo()
{
    // Still null when Do refused the move, so there is nothing to undo.
    if (!m_pConnection)
        return;
    // The node must leave its new place before it is connected again at the old one.
    m_pNode->Unlink();
    m_pConnection->Reconnect();
    m_bUndone = true;
    Hints();
}

void MoveWebPageCmd::Redo()
{
    if (!m_pConnection)
        return;
    // The connection from Do is kept, as the old place is the same for every later Undo.
    m_pNode->Unlink();
    m_pSite->AddNode(m_pNode, m_pReference, m_bAsChild, m_bAtEnd);
    m_bUndone = false;
    Hints();
}
