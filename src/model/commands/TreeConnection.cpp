/*
 * Remembers a node's parent and previous sibling at construction; later calls unlink the node or
 * link it back there, without recording the place again.
 */
#include "model/commands/TreeConnection.h"

#include "model/Tree.h"

IMPLEMENT_DYNAMIC(TreeConnection, CObject)

TreeConnection::TreeConnection(Tree* node, bool unlinkNow)
    : m_pParent(node ? node->GetParent() : nullptr), m_pPrevious(node ? node->GetPreviousSibling() : nullptr),
      m_pNode(node)
{
    if (unlinkNow && m_pNode)
        m_pNode->Unlink();
}

void TreeConnection::Disconnect()
{
    if (m_pNode)
        m_pNode->Unlink();
}

void TreeConnection::Reconnect()
{
    if (!m_pNode)
        return;
    m_pNode->Unlink();
    // The sibling alone fixes the position; the parent serves a node that was the first child.
    if (m_pPrevious)
        m_pPrevious->InsertAfter(m_pNode);
    else if (m_pParent)
        m_pParent->InsertFirstChild(m_pNode);
}

void TreeConnection::DeleteNode()
{
    if (!m_pNode)
        return;
    Tree* node = m_pNode;
    // Cleared before the delete, so a second call finds no node and does nothing.
    m_pNode = nullptr;
    if (!node->GetParent() && !node->GetPreviousSibling())
        delete node;
}

bool TreeConnection::IsSamePlace(const TreeConnection& other) const
{
    return m_pParent == other.m_pParent && m_pPrevious == other.m_pPrevious;
}
