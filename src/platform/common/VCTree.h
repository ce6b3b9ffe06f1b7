#pragma once

// An intrusive tree node: parent, first child and the two siblings. A node
// owns its children; destroying it unlinks it from its parent and siblings
// and then destroys its children, first to last. T is the derived class.
template <typename T> class VCTree
{
public:
    VCTree() = default;
    VCTree(const VCTree&) = delete;
    VCTree& operator=(const VCTree&) = delete;

    virtual ~VCTree()
    {
        Unlink();
        while (m_pFirstChild)
            delete m_pFirstChild;
    }

    T* GetParent() const { return m_pParent; }
    T* GetFirstChild() const { return m_pFirstChild; }
    T* GetPrevSibling() const { return m_pPrevSibling; }
    T* GetNextSibling() const { return m_pNextSibling; }

    // True when this node lies on the way up from the node's parent.
    virtual bool IsAncestorOf(const T* node) const
    {
        for (const T* up = node ? node->m_pParent : nullptr; up; up = up->m_pParent)
            if (up == Self())
                return true;
        return false;
    }

    // Takes this node out of its parent's list; answers the former next
    // sibling.
    virtual T* Unlink()
    {
        T* next = m_pNextSibling;
        if (m_pParent && m_pParent->m_pFirstChild == Self())
            m_pParent->m_pFirstChild = m_pNextSibling;
        if (m_pPrevSibling)
            m_pPrevSibling->m_pNextSibling = m_pNextSibling;
        if (m_pNextSibling)
            m_pNextSibling->m_pPrevSibling = m_pPrevSibling;
        m_pParent = nullptr;
        m_pPrevSibling = nullptr;
        m_pNextSibling = nullptr;
        return next;
    }

    // The node becomes this node's last child (never this node or one of
    // its ancestors, which would make a loop).
    virtual void AppendChild(T* node)
    {
        if (!Accepts(node))
            return;
        node->Unlink();
        node->m_pParent = Self();
        if (!m_pFirstChild) {
            m_pFirstChild = node;
            return;
        }
        T* last = m_pFirstChild;
        while (last->m_pNextSibling)
            last = last->m_pNextSibling;
        last->m_pNextSibling = node;
        node->m_pPrevSibling = last;
    }

    // The node goes before the first node of this node's list.
    virtual void InsertFirstSibling(T* node)
    {
        if (!Accepts(node))
            return;
        node->Unlink();
        T* first = Self();
        while (first->m_pPrevSibling)
            first = first->m_pPrevSibling;
        node->m_pParent = m_pParent;
        node->m_pNextSibling = first;
        first->m_pPrevSibling = node;
        if (m_pParent)
            m_pParent->m_pFirstChild = node;
    }

    // The node goes after the last node of this node's list.
    virtual void AppendSibling(T* node)
    {
        if (!Accepts(node))
            return;
        node->Unlink();
        T* last = Self();
        while (last->m_pNextSibling)
            last = last->m_pNextSibling;
        node->m_pParent = m_pParent;
        last->m_pNextSibling = node;
        node->m_pPrevSibling = last;
    }

private:
    T* Self() { return static_cast<T*>(this); }
    const T* Self() const { return static_cast<const T*>(this); }
    bool Accepts(T* node) const { return node && node != Self() && !node->IsAncestorOf(Self()); }

    T* m_pParent = nullptr;
    T* m_pFirstChild = nullptr;
    T* m_pPrevSibling = nullptr;
    T* m_pNextSibling = nullptr;
};
