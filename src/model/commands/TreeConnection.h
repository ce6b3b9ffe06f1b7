#pragma once

#include "platform/mfc/CObject.h"

class Tree;

// Where a node stood in its tree (parent and previous sibling), so that an
// undoable change can take the node out, put it back there, or delete it
// when the change can no longer be undone.
//
// The record never owns the node by itself: while the node is out of the
// tree, the record's owner decides whether it is reconnected or deleted
// (DeleteNode), and deleting the record leaves the node alone.
class TreeConnection : public CObject
{
    DECLARE_DYNAMIC(TreeConnection)

public:
    TreeConnection() = default;
    // Records the node's current place; with unlinkNow the node is then
    // unlinked.
    TreeConnection(Tree* node, bool unlinkNow);
    TreeConnection(const TreeConnection& other) = default;
    TreeConnection& operator=(const TreeConnection& other) = default;
    ~TreeConnection() override = default;

    virtual void Disconnect();
    // The node is unlinked, then goes after the recorded previous sibling,
    // else first under the recorded parent; with neither it stays out.
    virtual void Reconnect();
    // Deletes a node that is out of its tree. A node back in a tree belongs
    // to it: deleting it here would free it under its parent's feet.
    virtual void DeleteNode();

    // Same parent and same previous sibling; the nodes are not compared.
    bool IsSamePlace(const TreeConnection& other) const;

    Tree* GetNode() const { return m_pNode; }
    Tree* GetParent() const { return m_pParent; }
    Tree* GetPreviousSibling() const { return m_pPrevious; }

protected:
    Tree* m_pParent = nullptr;
    Tree* m_pPrevious = nullptr;
    Tree* m_pNode = nullptr;
};
