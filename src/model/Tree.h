#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"

class CArchive;
class IClassProperty;
class TreeConnection;
class Visitor;
class VisitorObject;

// A node of an ordered tree: parent, first child and the two neighbouring
// siblings. Everything else (ordering, search, traversal, persistence of
// the child list, detaching for undo) is built on those four links. Each
// node also keeps its last child, so that appending does not walk the
// siblings; that link is never stored.
//
// A node owns its children. A detached chain of siblings without a parent
// is owned by its first node: deleting that node deletes the whole chain.
class Tree : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(Tree)

public:
    // Archives nesting nodes deeper than this (hidden objects count as a
    // level) are refused: the property form holds one node a level within
    // its limit of 512, with room left for what each drawable nests inside.
    static constexpr int kMaxArchiveDepth = 256;

    Tree();
    // A copy starts detached: no parent, children or siblings.
    Tree(const Tree& other);
    // Copies no links; derived classes copy their own state through Assign.
    Tree& operator=(const Tree& other);
    ~Tree() override;

    void Serialize(CArchive& ar) override;

    // Virtual slots, in this order (derived classes rely on it).

    // Double dispatch: calls the visitor's Visit operation of this class
    // (VisitObject here). A null visitor gives 2.
    virtual int Accept(VisitorObject* visitor);
    // Copies the node's own state from another node of the same class;
    // Tree has none. Never copies links.
    virtual Tree& Assign(const Tree& other);
    // Detaches the node from its parent and siblings.
    virtual void Unlink();
    // The placing operations move the node (it is unlinked first). They do
    // nothing when the node is null, is the receiver, already lies below
    // the receiver, or when placing it would put it below itself.
    virtual void AppendChild(Tree* node);
    virtual void InsertFirstChild(Tree* node);
    virtual void InsertFirstSibling(Tree* node);
    virtual void AppendSibling(Tree* node);
    virtual void InsertBefore(Tree* node);
    virtual void InsertAfter(Tree* node);
    // Moves the node and all siblings that follow it to the end of this
    // node's children.
    virtual void AppendChildList(Tree* node);
    // Rebuilds the parent and previous-sibling links of the whole subtree
    // from the first-child and next-sibling links; returns the last child.
    virtual Tree* RelinkChildren();
    // Detaches the node and returns the record that can put it back; the
    // caller owns the record (and, through it, the detached node).
    virtual TreeConnection* Disconnect();

    // Links.
    Tree* GetParent() { return m_pParent; }
    const Tree* GetParent() const { return m_pParent; }
    Tree* GetFirstChild() { return m_pFirstChild; }
    const Tree* GetFirstChild() const { return m_pFirstChild; }
    Tree* GetPreviousSibling() { return m_pPrevSibling; }
    const Tree* GetPreviousSibling() const { return m_pPrevSibling; }
    Tree* GetNextSibling() { return m_pNextSibling; }
    const Tree* GetNextSibling() const { return m_pNextSibling; }
    Tree* GetLastChild();
    const Tree* GetLastChild() const;

    // True when the node is this node's parent or any further ancestor.
    bool HasAncestor(const Tree* node) const;
    // The parent's first child; without a parent, the node reached by
    // following previous-sibling links (possibly this node).
    Tree* GetFirstSibling();
    const Tree* GetFirstSibling() const;
    // The parent's last child; without a parent, the last node reached by
    // following next-sibling links (possibly this node).
    Tree* GetLastSibling();
    const Tree* GetLastSibling() const;

    // Searches by run-time class (IsKindOf); null when nothing matches.
    // First / last match of the subtree in pre-order.
    Tree* FindFirstOfClass(const CRuntimeClass* cls, bool testSelf);
    const Tree* FindFirstOfClass(const CRuntimeClass* cls, bool testSelf) const;
    Tree* FindLastOfClass(const CRuntimeClass* cls, bool testSelf);
    const Tree* FindLastOfClass(const CRuntimeClass* cls, bool testSelf) const;
    // The first match after this node in document order (never an ancestor).
    Tree* FindNextOfClass(const CRuntimeClass* cls, bool testSelf, bool descend);
    const Tree* FindNextOfClass(const CRuntimeClass* cls, bool testSelf, bool descend) const;
    // The nearest match before this node in document order.
    Tree* FindPreviousOfClass(const CRuntimeClass* cls, bool testSelf, bool descend);
    const Tree* FindPreviousOfClass(const CRuntimeClass* cls, bool testSelf, bool descend) const;

    // Walks the subtree with the visitor (this node only with visitSelf).
    // A visit answers 0 (go on), 1 (skip the visited node's children) or 2
    // (stop). Returns 2 when the walk was stopped, else 0. A visit may
    // delete the node it visits provided it then answers 1 or 2.
    int WalkVisitor(Visitor* visitor, bool visitSelf);

    // Disconnect, then the record deletes the node, then the record goes.
    void DisconnectAndDelete();

    // After reading: cuts first-child links whose child does not name this
    // node as parent and next-sibling links whose sibling does not point
    // back. What is cut off is not deleted (it may belong elsewhere).
    void RepairLinks();

    // The child list as "_item" children. Kinds add their keys by
    // overriding, calling this first where the children come first.
    bool ExchangeProperties(PropertyExchange& ex) override;

    // Whether the node is a drawable. Walks up the tree ask this at every
    // level, where a run-time class test would climb the class chain.
    bool IsDrawObject() const { return m_bDrawObject; }

protected:
    // Set by the drawable's constructors, and cleared as its destructor
    // ends: the children the tree then deletes must not climb into a
    // drawable that is gone.
    void MarkAsDrawObject(bool drawObject) { m_bDrawObject = drawObject; }

    Tree* m_pParent = nullptr;
    Tree* m_pFirstChild = nullptr;
    Tree* m_pPrevSibling = nullptr;
    Tree* m_pNextSibling = nullptr;
    // The last child, or null when it is not known yet: a reader that links
    // the children itself leaves it so, and the first use finds it. Only ever
    // a node whose parent link names this node.
    Tree* m_pLastChild = nullptr;

private:
    bool m_bDrawObject = false;

    Tree* FindLastChild() const;
    void SetLastChild(Tree* node);
    void AppendChain(Tree* first);
    Tree* RepairChain();
    void UnlinkNode();
    bool CanPlace(const Tree* node) const;
    void ReadChildrenSchema1(CArchive& ar);
    void ReadChildrenSchema0(CArchive& ar);
};
