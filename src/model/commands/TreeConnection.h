#pragma once

class Tree;

// Undo record of a node taken out of its tree. It remembers where the node
// was (parent and previous sibling) so that it can be put back there.
//
// While the node is disconnected the record owns it: destroying the record
// then deletes the node (and its subtree). Once reconnected the tree owns
// the node again and destroying the record leaves it alone.
class TreeConnection
{
public:
    // Records the node's place; the node is not touched yet.
    explicit TreeConnection(Tree* node);
    virtual ~TreeConnection();
    TreeConnection(const TreeConnection&) = delete;
    TreeConnection& operator=(const TreeConnection&) = delete;

    // Unlinks the node; the record takes it over. Nothing when already done.
    virtual void Disconnect();
    // Puts the node back after the recorded previous sibling, else as first
    // child of the recorded parent. A node that had neither stays with the
    // record. Nothing when the node is not disconnected.
    virtual void Reconnect();
    // Deletes the node now (with its subtree), wherever it is.
    virtual void DeleteNode();

    Tree* GetNode() const { return m_pNode; }
    Tree* GetParent() const { return m_pParent; }
    Tree* GetPreviousSibling() const { return m_pPrevious; }
    // True while the record owns the detached node.
    bool IsDisconnected() const { return m_bDisconnected; }

protected:
    Tree* m_pNode = nullptr;
    Tree* m_pParent = nullptr;
    Tree* m_pPrevious = nullptr;
    bool m_bDisconnected = false;
};
