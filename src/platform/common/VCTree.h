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
        // The links are kept as the base, which is all that remains of a
        // node while it is destroyed.
        Detach();
        while (m_pFirstChild)
            delete m_pFirstChild;
    }

    T* GetParent() const { return Derived(m_pParent); }
    T* GetFirstChild() const { return Derived(m_pFirstChild); }
    T* GetPrevSibling() const { return Derived(m_pPrevSibling); }
    T* GetNextSibling() const { return Derived(m_pNextSibling); }

    // True when this node lies on the way up from the node's parent.
    virtual bool IsAncestorOf(const T* node) const
    {
        for (const VCTree* up = node ? static_cast<const VCTree*>(node)->m_pParent : nullptr; up; up = up->m_pParent)
            if (up == this)
                return true;
        return false;
    }

    // Takes this node out of its parent's list; answers the former next
    // sibling.
    virtual T* Unlink() { return Derived(Detach()); }

    // The node becomes this node's last child (never this node or one of
    // its ancestors, which would make a loop).
    virtual void AppendChild(T* node)
    {
        if (!Accepts(node))
            return;
        VCTree* added = node;
        added->Detach();
        added->m_pParent = this;
        if (!m_pFirstChild) {
            m_pFirstChild = added;
            return;
        }
        VCTree* last = m_pFirstChild;
        while (last->m_pNextSibling)
            last = last->m_pNextSibling;
        last->m_pNextSibling = added;
        added->m_pPrevSibling = last;
    }

    // The node goes before the first node of this node's list.
    virtual void InsertFirstSibling(T* node)
    {
        if (!Accepts(node))
            return;
        VCTree* added = node;
        added->Detach();
        VCTree* first = this;
        while (first->m_pPrevSibling)
            first = first->m_pPrevSibling;
        added->m_pParent = m_pParent;
        added->m_pNextSibling = first;
        first->m_pPrevSibling = added;
        if (m_pParent)
            m_pParent->m_pFirstChild = added;
    }

    // The node goes after the last node of this node's list.
    virtual void AppendSibling(T* node)
    {
        if (!Accepts(node))
            return;
        VCTree* added = node;
        added->Detach();
        VCTree* last = this;
        while (last->m_pNextSibling)
            last = last->m_pNextSibling;
        added->m_pParent = m_pParent;
        last->m_pNextSibling = added;
        added->m_pPrevSibling = last;
    }

private:
    static T* Derived(VCTree* node) { return static_cast<T*>(node); }

    VCTree* Detach()
    {
        VCTree* next = m_pNextSibling;
        if (m_pParent && m_pParent->m_pFirstChild == this)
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

    bool Accepts(T* node) const
    {
        const VCTree* candidate = node;
        return node && candidate != this && !node->IsAncestorOf(static_cast<const T*>(this));
    }

    VCTree* m_pParent = nullptr;
    VCTree* m_pFirstChild = nullptr;
    VCTree* m_pPrevSibling = nullptr;
    VCTree* m_pNextSibling = nullptr;
};
