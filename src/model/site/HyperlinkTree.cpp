/*
 * Keeps links as a tree of entries: siblings form a list, and children sit below an entry. The
 * tree can be cloned, compared and stored in two forms, a counted binary archive and named
 * properties. In both forms the object the call is made on is itself the first entry of the list,
 * and further entries are made and appended while reading. Reading clears nothing beforehand, so
 * it needs a fresh object. The casts rely on every node of the tree being a HyperlinkTree.
 */
#include "model/site/HyperlinkTree.h"

#include <QVector>

#include "model/PropertyFunctions.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace {

constexpr const char16_t* kItemKey = u"_item";
constexpr const char16_t* kSiblingKey = u"Sibling";

// A count read from a file; what no archive of this size could hold is
// refused before anything is made for it.
DWORD ReadCount(CArchive& ar)
{
    DWORD count = 0;
    VCFF::Serialize(ar, count);
    if (count > static_cast<DWORD>(INT32_MAX))
        throw CArchiveException(CArchiveException::badIndex);
    return count;
}

} // namespace

// Copies the entry's own values only; its place in the tree and its children stay as they are.
void HyperlinkTree::AssignEntry(const HyperlinkTree& other)
{
    if (&other == this)
        return;
    m_Link = other.m_Link;
    m_bInNavigation = other.m_bInNavigation;
    m_bSeparatorBefore = other.m_bSeparatorBefore;
    m_bSeparatorAfter = other.m_bSeparatorAfter;
    m_strDescription = other.m_strDescription;
    m_bExternal = other.m_bExternal;
}

HyperlinkTree* HyperlinkTree::Clone() const
{
    auto* copy = new HyperlinkTree;
    copy->AssignEntry(*this);
    for (const Tree* child = GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* entry = static_cast<const HyperlinkTree*>(child);
        // A child is cloned alone: it has a parent, so its siblings stay.
        copy->AppendChild(entry->Clone());
    }
    // Only the first entry of a top-level list brings its siblings along. In a list of A with
    // child a1, then B, cloning A gives both entries with a1, while cloning B or a1 gives just
    // that one with its children.
    if (!GetParent() && !GetPreviousSibling()) {
        for (const Tree* next = GetNextSibling(); next; next = next->GetNextSibling()) {
            auto* entry = static_cast<const HyperlinkTree*>(next);
            auto* single = new HyperlinkTree;
            single->AssignEntry(*entry);
            for (const Tree* child = entry->GetFirstChild(); child; child = child->GetNextSibling())
                single->AppendChild(static_cast<const HyperlinkTree*>(child)->Clone());
            copy->AppendSibling(single);
        }
    }
    return copy;
}

bool HyperlinkTree::IsEqualList(const HyperlinkTree* other) const
{
    const Tree* a = this;
    const Tree* b = other;
    for (; a && b; a = a->GetNextSibling(), b = b->GetNextSibling()) {
        auto* x = static_cast<const HyperlinkTree*>(a);
        auto* y = static_cast<const HyperlinkTree*>(b);
        if (!x->m_Link.IsEqual(y->m_Link) || x->m_Link.m_strTitle != y->m_Link.m_strTitle ||
            x->m_bInNavigation != y->m_bInNavigation || x->m_bSeparatorBefore != y->m_bSeparatorBefore ||
            x->m_bSeparatorAfter != y->m_bSeparatorAfter || x->m_strDescription != y->m_strDescription ||
            x->m_bExternal != y->m_bExternal)
            return false;
        auto* xc = static_cast<const HyperlinkTree*>(x->GetFirstChild());
        auto* yc = static_cast<const HyperlinkTree*>(y->GetFirstChild());
        if ((xc == nullptr) != (yc == nullptr) || (xc && !xc->IsEqualList(yc)))
            return false;
        if (a == this && GetParent())
            return true; // a child compares alone
    }
    // A longer list leaves one pointer set and is unequal; so is a null other.
    return !a && !b;
}

void HyperlinkTree::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The count starts at this entry, so storing the whole list means calling this on its
        // first entry.
        DWORD count = 0;
        for (const Tree* node = this; node; node = node->GetNextSibling())
            ++count;
        VCFF::Serialize(ar, count);
        for (Tree* node = this; node; node = node->GetNextSibling())
            static_cast<HyperlinkTree*>(node)->SerializeEntry(ar);
        return;
    }
    const DWORD count = ReadCount(ar);
    // Storing writes at least 1, because this entry counts itself; with 0 there would be nothing
    // to read into this object. A count of three fills this one and appends two.
    if (count == 0)
        throw CArchiveException(CArchiveException::badIndex);
    SerializeEntry(ar);
    for (DWORD i = 1; i < count; ++i) {
        auto* entry = new HyperlinkTree;
        // Linked in before it is read, so that a throw on the way leaves it reachable from the
        // list.
        AppendSibling(entry);
        entry->SerializeEntry(ar);
    }
}

void HyperlinkTree::SerializeEntry(CArchive& ar)
{
    // Entries are read recursively as deep as the file says, so each level is held against
    // kMaxArchiveDepth while this call lasts.
    const CArchiveNesting level(ar, RUNTIME_CLASS(Tree), kMaxArchiveDepth);
    m_Link.Serialize(ar);
    if (ar.IsStoring()) {
        DWORD children = 0;
        for (const Tree* child = GetFirstChild(); child; child = child->GetNextSibling())
            ++children;
        VCFF::Serialize(ar, children);
        for (Tree* child = GetFirstChild(); child; child = child->GetNextSibling())
            static_cast<HyperlinkTree*>(child)->SerializeEntry(ar);
        return;
    }
    const DWORD children = ReadCount(ar);
    for (DWORD i = 0; i < children; ++i) {
        auto* child = new HyperlinkTree;
        AppendChild(child);
        child->SerializeEntry(ar);
    }
}

bool HyperlinkTree::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsLoading())
        return ReadList(node);
    if (!StoreEntry(node))
        return false;
    // This entry's values lie directly in the node, and each further sibling gets a child node of
    // its own. The entries below an entry use a different key, which lets ReadList tell the two
    // apart.
    for (Tree* next = GetNextSibling(); next; next = next->GetNextSibling()) {
        if (!static_cast<HyperlinkTree*>(next)->StoreEntry(node->AddChild(kSiblingKey)))
            return false;
    }
    return true;
}

bool HyperlinkTree::StoreEntry(IClassProperty* node)
{
    // GetProperties fills the node from the link; SetProperties in LoadEntry is the way back.
    if (!m_Link.GetProperties(node))
        return false;
    PropertyExchange ex(node, PropertyExchange::Store);
    ExchangeEntryKeys(ex);
    for (Tree* child = GetFirstChild(); child; child = child->GetNextSibling()) {
        if (!static_cast<HyperlinkTree*>(child)->StoreEntry(node->AddChild(kItemKey)))
            return false;
    }
    return true;
}

void HyperlinkTree::ExchangeEntryKeys(PropertyExchange& ex)
{
    // Serves both directions, so storing and loading use the same keys and defaults.
    Exchange(ex, u"SeparatorBefore", m_bSeparatorBefore, false);
    Exchange(ex, u"SeparatorAfter", m_bSeparatorAfter, false);
    Exchange(ex, u"NavDescription", m_strDescription, CString());
}

bool HyperlinkTree::ReadList(IClassProperty* node)
{
    if (!LoadEntry(node, 0))
        return false;
    QVector<IClassProperty*> siblings;
    node->GetChildren(kSiblingKey, siblings);
    for (IClassProperty* sibling : siblings) {
        auto* entry = new HyperlinkTree;
        AppendSibling(entry);
        // Siblings lie side by side and begin at depth 0 again. A failure leaves the entries read
        // so far in the list.
        if (!entry->LoadEntry(sibling, 0))
            return false;
    }
    return true;
}

bool HyperlinkTree::LoadEntry(IClassProperty* node, int depth)
{
    // Stops the recursion on deeply nested input. With a limit of 3, depths 0, 1 and 2 would load,
    // and an item at depth 3 would fail the whole read.
    if (depth >= kMaxArchiveDepth)
        return false;
    if (!m_Link.SetProperties(node))
        return false;
    PropertyExchange ex(node, PropertyExchange::Load);
    ExchangeEntryKeys(ex);
    QVector<IClassProperty*> items;
    node->GetChildren(kItemKey, items);
    for (IClassProperty* item : items) {
        auto* child = new HyperlinkTree;
        AppendChild(child);
        if (!child->LoadEntry(item, depth + 1))
            return false;
    }
    return true;
}
