#include "model/commands/TreeConnection.h"

#include "model/Tree.h"

TreeConnection::TreeConnection(Tree* node)
    : m_pNode(node), m_pParent(node ? node->GetParent() : nullptr),
      m_pPrevious(node ? node->GetPreviousSibling() : nullptr)
{
}

TreeConnection::~TreeConnection()
{
    if (m_bDisconnected)
        delete m_pNode;
}

void TreeConnection::Disconnect()
{
    if (!m_pNode || m_bDisconnected)
        return;
    m_pNode->Unlink();
    m_bDisconnected = true;
}

void TreeConnection::Reconnect()
{
    if (!m_pNode || !m_bDisconnected)
        return;
    if (m_pPrevious)
        m_pPrevious->InsertAfter(m_pNode);
    else if (m_pParent)
        m_pParent->InsertFirstChild(m_pNode);
    // Still ours when there was nowhere to put it (or the place refused it).
    if (m_pNode->GetParent() || m_pNode->GetPreviousSibling())
        m_bDisconnected = false;
}

void TreeConnection::DeleteNode()
{
    // Unlinked first so that a node of a parentless chain takes no sibling with it.
    if (m_pNode)
        m_pNode->Unlink();
    delete m_pNode;
    m_pNode = nullptr;
    m_bDisconnected = false;
}
