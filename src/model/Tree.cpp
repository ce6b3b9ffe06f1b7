#include "model/Tree.h"

#include <pthread.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/DrawObject.h"
#include "model/PropertyFunctions.h"
#include "model/TreeChanges.h"
#include "model/commands/TreeConnection.h"
#include "model/text/ArchiveSharedRead.h"
#include "model/visitors/Visitor.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/threads/OrderedParallelBuild.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/RememberedCast.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(Tree, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

// The nodes being read on this thread, outermost first. Reading recurses in
// depth (and, in the old archive form, in sibling count: each sibling's
// body holds the next one), so a reader refuses to go deeper once the
// thread's stack runs low: a broken or hostile file then gives an error
// instead of a stack overflow, whatever the build and the thread.
thread_local std::vector<const Tree*> t_readStack;

constexpr std::uintptr_t kStackReserve = 256 * 1024;

std::uintptr_t StackLimit()
{
    std::uintptr_t low = 0;
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        void* address = nullptr;
        std::size_t size = 0;
        if (pthread_attr_getstack(&attr, &address, &size) == 0)
            low = reinterpret_cast<std::uintptr_t>(address);
        pthread_attr_destroy(&attr);
    }
    return low + kStackReserve;
}

bool StackRunsLow()
{
    thread_local const std::uintptr_t t_limit = StackLimit();
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) < t_limit;
}

class ReadScope
{
public:
    explicit ReadScope(const Tree* node) { t_readStack.push_back(node); }
    ~ReadScope() { t_readStack.pop_back(); }
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;
};

bool IsBeingRead(const Tree* node)
{
    return std::find(t_readStack.begin(), t_readStack.end(), node) != t_readStack.end();
}

// Pre-order successor of node inside the subtree of root; null at the end.
template <typename T> T* NextInSubtree(T* node, const Tree* root)
{
    if (node->GetFirstChild())
        return node->GetFirstChild();
    while (node && node != root) {
        if (node->GetNextSibling())
            return node->GetNextSibling();
        node = node->GetParent();
    }
    return nullptr;
}

template <typename T> T* FindFirstIn(T* root, const CRuntimeClass* cls, bool testSelf)
{
    if (testSelf && root->IsKindOf(cls))
        return root;
    for (T* node = NextInSubtree(root, root); node; node = NextInSubtree(node, root)) {
        if (node->IsKindOf(cls))
            return node;
    }
    return nullptr;
}

template <typename T> T* FindLastIn(T* root, const CRuntimeClass* cls, bool testSelf)
{
    T* found = testSelf && root->IsKindOf(cls) ? root : nullptr;
    for (T* node = NextInSubtree(root, root); node; node = NextInSubtree(node, root)) {
        if (node->IsKindOf(cls))
            found = node;
    }
    return found;
}

template <typename T> T* FindNextIn(T* self, const CRuntimeClass* cls, bool testSelf, bool descend)
{
    if (testSelf && self->IsKindOf(cls))
        return self;
    if (descend) {
        if (T* found = FindFirstIn(self, cls, false))
            return found;
    }
    for (T* level = self; level; level = level->GetParent()) {
        for (T* sibling = level->GetNextSibling(); sibling; sibling = sibling->GetNextSibling()) {
            if (T* found = FindFirstIn(sibling, cls, true))
                return found;
        }
    }
    return nullptr;
}

template <typename T> T* FindPreviousIn(T* self, const CRuntimeClass* cls, bool testSelf, bool descend)
{
    if (testSelf && self->IsKindOf(cls))
        return self;
    for (T* sibling = self->GetPreviousSibling(); sibling; sibling = sibling->GetPreviousSibling()) {
        if (T* found =
                descend ? FindLastIn(sibling, cls, true) : (sibling->IsKindOf(cls) ? sibling : nullptr))
            return found;
    }
    for (T* level = self->GetParent(); level; level = level->GetParent()) {
        if (level->IsKindOf(cls))
            return level;
        for (T* sibling = level->GetPreviousSibling(); sibling; sibling = sibling->GetPreviousSibling()) {
            if (T* found = FindLastIn(sibling, cls, true))
                return found;
        }
    }
    return nullptr;
}

} // namespace

Tree::Tree() = default;

Tree::Tree(const Tree& other) : VCObject(other)
{
    Assign(other);
}

Tree& Tree::operator=(const Tree& other)
{
    if (this != &other)
        Assign(other);
    return *this;
}

Tree::~Tree()
{
    TreeChanges::Note();
    // A parentless node owns the siblings that follow it. They are cut off
    // one at a time so that a long chain is deleted without recursion.
    if (!m_pParent && m_pNextSibling) {
        Tree* next = m_pNextSibling;
        m_pNextSibling = nullptr;
        next->m_pPrevSibling = nullptr;
        while (next) {
            Tree* after = next->m_pNextSibling;
            if (after) {
                after->m_pPrevSibling = nullptr;
                next->m_pNextSibling = nullptr;
            }
            delete next;
            next = after;
        }
    }
    UnlinkNode();
    // Each child's destructor unlinks it, which advances the list.
    while (m_pFirstChild)
        delete m_pFirstChild;
}

int Tree::Accept(VisitorObject* visitor)
{
    if (!visitor)
        return 2;
    return visitor->VisitObject(this);
}

Tree& Tree::Assign(const Tree&)
{
    return *this;
}

void Tree::Unlink()
{
    UnlinkNode();
}

void Tree::UnlinkNode()
{
    TreeChanges::Note();
    if (m_pParent) {
        if (m_pParent->m_pFirstChild == this)
            m_pParent->m_pFirstChild = m_pNextSibling;
        if (m_pParent->m_pLastChild == this)
            m_pParent->SetLastChild(m_pPrevSibling);
    }
    if (m_pPrevSibling)
        m_pPrevSibling->m_pNextSibling = m_pNextSibling;
    if (m_pNextSibling)
        m_pNextSibling->m_pPrevSibling = m_pPrevSibling;
    m_pParent = nullptr;
    m_pPrevSibling = nullptr;
    m_pNextSibling = nullptr;
}

// The guard of the placing operations. Besides the node being the receiver
// or already below it, placing the node below one of its own descendants
// (or itself) would make a cycle, so that is refused too.
bool Tree::CanPlace(const Tree* node) const
{
    // The new parent is this node or its parent: either way a cycle exactly
    // when this node lies below the node.
    return node && node != this && !node->HasAncestor(this) && !HasAncestor(node);
}

void Tree::AppendChild(Tree* node)
{
    if (!CanPlace(node))
        return;
    node->Unlink();
    AppendChain(node);
}

void Tree::InsertFirstChild(Tree* node)
{
    TreeChanges::Note();
    if (!CanPlace(node))
        return;
    node->Unlink();
    node->m_pParent = this;
    node->m_pNextSibling = m_pFirstChild;
    if (m_pFirstChild)
        m_pFirstChild->m_pPrevSibling = node;
    else
        m_pLastChild = node;
    m_pFirstChild = node;
}

void Tree::InsertFirstSibling(Tree* node)
{
    TreeChanges::Note();
    if (!CanPlace(node))
        return;
    node->Unlink();
    Tree* first = GetFirstSibling();
    node->m_pParent = m_pParent;
    node->m_pNextSibling = first;
    first->m_pPrevSibling = node;
    if (m_pParent)
        m_pParent->m_pFirstChild = node;
}

void Tree::AppendSibling(Tree* node)
{
    TreeChanges::Note();
    if (!CanPlace(node))
        return;
    node->Unlink();
    Tree* last = GetLastSibling();
    node->m_pParent = m_pParent;
    node->m_pPrevSibling = last;
    last->m_pNextSibling = node;
    if (m_pParent)
        m_pParent->m_pLastChild = node;
}

void Tree::InsertBefore(Tree* node)
{
    TreeChanges::Note();
    if (!CanPlace(node))
        return;
    node->Unlink();
    node->m_pPrevSibling = m_pPrevSibling;
    node->m_pNextSibling = this;
    node->m_pParent = m_pParent;
    if (m_pPrevSibling)
        m_pPrevSibling->m_pNextSibling = node;
    else if (m_pParent)
        m_pParent->m_pFirstChild = node;
    m_pPrevSibling = node;
}

void Tree::InsertAfter(Tree* node)
{
    TreeChanges::Note();
    if (!CanPlace(node))
        return;
    node->Unlink();
    node->m_pNextSibling = m_pNextSibling;
    node->m_pPrevSibling = this;
    node->m_pParent = m_pParent;
    if (m_pNextSibling)
        m_pNextSibling->m_pPrevSibling = node;
    if (m_pParent && m_pParent->m_pLastChild == this)
        m_pParent->m_pLastChild = node;
    m_pNextSibling = node;
}

void Tree::AppendChildList(Tree* node)
{
    TreeChanges::Note();
    if (!node || node == this || node->HasAncestor(this))
        return;
    // The chain must not hold this node or one of its ancestors.
    std::vector<const Tree*> above;
    for (const Tree* p = this; p; p = p->m_pParent)
        above.push_back(p);
    for (const Tree* n = node; n; n = n->m_pNextSibling) {
        if (std::find(above.begin(), above.end(), n) != above.end())
            return;
    }

    // The old parent keeps what stood before the chain.
    Tree* oldParent = node->m_pParent;
    if (oldParent && oldParent->m_pFirstChild == node) {
        oldParent->m_pFirstChild = nullptr;
        oldParent->m_pLastChild = nullptr;
    } else if (Tree* previous = node->m_pPrevSibling) {
        previous->m_pNextSibling = nullptr;
        node->m_pPrevSibling = nullptr;
        if (oldParent)
            oldParent->SetLastChild(previous);
    }
    AppendChain(node);
}

// Puts a chain of siblings that stands nowhere else after the last child.
void Tree::AppendChain(Tree* first)
{
    TreeChanges::Note();
    Tree* last = GetLastChild();
    if (last)
        last->m_pNextSibling = first;
    else
        m_pFirstChild = first;
    first->m_pPrevSibling = last;
    for (Tree* n = first; n; n = n->m_pNextSibling) {
        n->m_pParent = this;
        m_pLastChild = n;
    }
}

Tree* Tree::RelinkChildren()
{
    TreeChanges::Note();
    Tree* previous = nullptr;
    for (Tree* child = m_pFirstChild; child; child = child->m_pNextSibling) {
        child->m_pPrevSibling = previous;
        child->m_pParent = this;
        child->RelinkChildren();
        previous = child;
    }
    m_pLastChild = previous;
    return previous;
}

TreeConnection* Tree::Disconnect()
{
    auto* connection = new TreeConnection(this, false);
    connection->Disconnect();
    return connection;
}

bool Tree::HasAncestor(const Tree* node) const
{
    if (!node)
        return false;
    for (const Tree* p = m_pParent; p; p = p->m_pParent) {
        if (p == node)
            return true;
    }
    return false;
}

Tree* Tree::GetFirstSibling()
{
    return const_cast<Tree*>(std::as_const(*this).GetFirstSibling());
}

const Tree* Tree::GetFirstSibling() const
{
    if (m_pParent)
        return m_pParent->m_pFirstChild;
    const Tree* node = this;
    while (node->m_pPrevSibling)
        node = node->m_pPrevSibling;
    return node;
}

Tree* Tree::GetLastSibling()
{
    // Through the parent's own, which learns its last child on the way.
    if (m_pParent)
        return m_pParent->GetLastChild();
    return const_cast<Tree*>(std::as_const(*this).GetLastSibling());
}

Tree* Tree::GetLastChild()
{
    if (!m_pLastChild && m_pFirstChild) {
        Tree* last = FindLastChild();
        SetLastChild(last);
        return last;
    }
    return m_pLastChild;
}

const Tree* Tree::GetLastChild() const
{
    return m_pLastChild ? m_pLastChild : FindLastChild();
}

Tree* Tree::FindLastChild() const
{
    Tree* node = m_pFirstChild;
    while (node && node->m_pNextSibling)
        node = node->m_pNextSibling;
    return node;
}

// Kept only for a node that names this one as its parent, so that the node
// clears the link when it goes; anything else leaves it to be found again.
void Tree::SetLastChild(Tree* node)
{
    TreeChanges::Note();
    m_pLastChild = node && node->m_pParent == this ? node : nullptr;
}

const Tree* Tree::GetLastSibling() const
{
    // The const form only reads: readers on several threads write nothing.
    if (m_pParent)
        return std::as_const(*m_pParent).GetLastChild();
    const Tree* node = this;
    while (node->m_pNextSibling)
        node = node->m_pNextSibling;
    return node;
}

Tree* Tree::FindFirstOfClass(const CRuntimeClass* cls, bool testSelf)
{
    return FindFirstIn(this, cls, testSelf);
}

const Tree* Tree::FindFirstOfClass(const CRuntimeClass* cls, bool testSelf) const
{
    return FindFirstIn(this, cls, testSelf);
}

Tree* Tree::FindLastOfClass(const CRuntimeClass* cls, bool testSelf)
{
    return FindLastIn(this, cls, testSelf);
}

const Tree* Tree::FindLastOfClass(const CRuntimeClass* cls, bool testSelf) const
{
    return FindLastIn(this, cls, testSelf);
}

Tree* Tree::FindNextOfClass(const CRuntimeClass* cls, bool testSelf, bool descend)
{
    return FindNextIn(this, cls, testSelf, descend);
}

const Tree* Tree::FindNextOfClass(const CRuntimeClass* cls, bool testSelf, bool descend) const
{
    return FindNextIn(this, cls, testSelf, descend);
}

Tree* Tree::FindPreviousOfClass(const CRuntimeClass* cls, bool testSelf, bool descend)
{
    return FindPreviousIn(this, cls, testSelf, descend);
}

const Tree* Tree::FindPreviousOfClass(const CRuntimeClass* cls, bool testSelf, bool descend) const
{
    return FindPreviousIn(this, cls, testSelf, descend);
}

int Tree::WalkVisitor(Visitor* visitor, bool visitSelf)
{
    if (!visitor)
        return 2;
    if (visitSelf) {
        // The visit may have deleted this node: touch nothing after 1 or 2.
        const int result = visitor->VisitNode(this);
        if (result == 2)
            return 2;
        if (result == 1)
            return 0;
    }
    Tree* child = m_pFirstChild;
    while (child) {
        // Taken first: the visit may unlink or delete the child.
        Tree* next = child->m_pNextSibling;
        if (child->WalkVisitor(visitor, true) == 2)
            return 2;
        child = next;
    }
    return 0;
}

void Tree::DisconnectAndDelete()
{
    TreeConnection* connection = Disconnect();
    connection->DeleteNode();
    delete connection;
}

void Tree::RepairLinks()
{
    TreeChanges::Note();
    Tree* last = RepairChain();
    // The chain may have lost the node the parent held as its last child.
    if (m_pParent)
        m_pParent->SetLastChild(m_pParent->m_pFirstChild == this ? last : nullptr);
}

// Children recursively, the following siblings in a loop; returns the last
// node of the chain.
Tree* Tree::RepairChain()
{
    Tree* last = this;
    for (Tree* node = this; node; node = node->m_pNextSibling) {
        if (node->m_pFirstChild && node->m_pFirstChild->m_pParent != node)
            node->m_pFirstChild = nullptr;
        node->SetLastChild(node->m_pFirstChild ? node->m_pFirstChild->RepairChain() : nullptr);
        if (node->m_pNextSibling && node->m_pNextSibling->m_pPrevSibling != node)
            node->m_pNextSibling = nullptr;
        last = node;
    }
    return last;
}

namespace {

// A child that stands in text is its glyph's: the glyph stores it with the
// story. Listed with the text's children too, it came back twice.
bool StandsInText(const Tree* node)
{
    const auto* drawable = dynamic_cast<const DrawObject*>(node);
    return drawable && drawable->GetInlineAnchor();
}

} // namespace

void Tree::Serialize(CArchive& ar)
{
    // Any stored schema from 1 on is read in the list form.
    int schema = 1;
    VCFF::SerializeSchema(ar, schema);
    VCObject::Serialize(ar);

    if (ar.IsStoring()) {
        // Counted as the reader counts: what it would refuse is not written.
        const CArchiveNesting level(ar, RUNTIME_CLASS(Tree), kMaxArchiveDepth);
        for (const Tree* child = m_pFirstChild; child; child = child->m_pNextSibling)
            if (!StandsInText(child))
                ar.WriteObject(child);
        ar.WriteObject(nullptr);
        return;
    }

    if (schema < 0)
        throw CArchiveException(CArchiveException::badSchema);
    if (StackRunsLow())
        throw CArchiveException(CArchiveException::badIndex);
    ReadScope scope(this);
    if (schema >= 1)
        ReadChildrenSchema1(ar);
    else
        ReadChildrenSchema0(ar);
}

namespace {

// An object an archive hands back as a child must be a node that is not
// yet placed anywhere; a reference back to a node already in the tree (or
// to one still being read) would make a cycle or a second owner.
Tree* CheckedChild(CObject* object, const Tree* reader)
{
    auto* node = static_cast<Tree*>(object);
    if (node && (node == reader || node->GetParent() || node->GetPreviousSibling() || IsBeingRead(node)))
        throw CArchiveException(CArchiveException::badIndex);
    return node;
}

} // namespace

void Tree::ReadChildrenSchema1(CArchive& ar)
{
    const CArchiveNesting level(ar, RUNTIME_CLASS(Tree), kMaxArchiveDepth);
    // Attached at once, so that an error further on frees what was read.
    // A child in the old form may have brought siblings with it. A child
    // read earlier is taken only where a frame chain's layout read it ahead
    // of this place and holds it for it.
    while (true) {
        bool reference = false;
        CObject* object = ReadSharedObject(ar, RUNTIME_CLASS(Tree), &reference);
        if (reference && (IsBeingRead(static_cast<Tree*>(object)) ||
                          !IsFrameReadAheadOfItsPlace(static_cast<Tree*>(object))))
            throw CArchiveException(CArchiveException::badIndex);
        Tree* child = CheckedChild(object, this);
        if (!child)
            break;
        AppendChain(child);
    }
}

void Tree::ReadChildrenSchema0(CArchive& ar)
{
    // The first child's body brought its following siblings with it.
    Tree* first = nullptr;
    {
        const CArchiveNesting level(ar, RUNTIME_CLASS(Tree), kMaxArchiveDepth);
        first = CheckedChild(ar.ReadNewObject(RUNTIME_CLASS(Tree)), this);
    }
    if (first)
        AppendChain(first);
    // Then this node's own next sibling, which brings the rest of the chain.
    if (Tree* next = CheckedChild(ar.ReadNewObject(RUNTIME_CLASS(Tree)), this)) {
        m_pNextSibling = next;
        next->m_pPrevSibling = this;
        // Those siblings do not name a parent: a parent this node has finds
        // its last child again.
        if (m_pParent)
            m_pParent->m_pLastChild = nullptr;
    }
}

bool Tree::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        for (Tree* child = m_pFirstChild; child; child = child->m_pNextSibling)
            if (!StandsInText(child))
                WriteObjectProperty(node, u"_item", child, kWriteObjectAlways);
        return true;
    }
    // How deep a thread may read depends on the thread: a tree read apart
    // that runs low is read again where its list is read.
    if (StackRunsLow()) {
        if (OrderedParallelBuild::IsBuildingApart())
            OrderedParallelBuild::Decline();
        return false;
    }
    QVector<IClassProperty*> items;
    node->GetChildren(u"_item", items);

    // The list read replaces the current children.
    while (m_pFirstChild)
        delete m_pFirstChild;

    Tree* last = nullptr;
    for (IClassProperty* item : std::as_const(items)) {
        IPropHandler* object = nullptr;
        if (!item->TakeObject(object, RUNTIME_CLASS(Tree)) || !object)
            continue;
        auto* child = Kernel::RememberedCast<Tree>(object);
        if (!child) {
            item->DiscardObject(object);
            continue;
        }
        child->m_pParent = this;
        child->m_pPrevSibling = last;
        if (last)
            last->m_pNextSibling = child;
        else
            m_pFirstChild = child;
        last = child;
    }
    SetLastChild(last);
    return true;
}
