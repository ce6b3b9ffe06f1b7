/*
 * Keeps one level of the category tree, with the searches, edits and stored forms that recurse
 * into the levels below. Children are matched by id, except in FindParentOf, which compares
 * pointers. Path searches append on the way back up, so the innermost id comes first. Both readers
 * share a nesting count per thread: past the limit the archive reader throws, while the property
 * reader returns false. NestingFits lets a caller test the same limit before putting a category
 * in.
 */
#include "model/styles/ObStyleCategoryParent.h"

#include <algorithm>

#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/DocumentLimits.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(ObStyleCategoryParent, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kSchema = 1;
constexpr const char16_t* kCategoryKey = u"category";
// Deeper trees than this are not read: a damaged or hostile file must not
// exhaust the stack.
constexpr int kMaxReadDepth = static_cast<int>(Kernel::MaxOf(Kernel::DocumentLimit::StyleCategoryDepth));
thread_local int t_readDepth = 0;

struct DepthGuard
{
    DepthGuard()
    {
        if (++t_readDepth > kMaxReadDepth) {
            // A constructor that throws gets no destructor call, so the count is taken back here.
            // Otherwise later reads on this thread would start one level too deep.
            --t_readDepth;
            throw CArchiveException(CArchiveException::badIndex);
        }
    }
    ~DepthGuard() { --t_readDepth; }
};
} // namespace

ObStyleCategoryParent::ObStyleCategoryParent() = default;

ObStyleCategoryParent::~ObStyleCategoryParent() = default;

void ObStyleCategoryParent::AddCategory(ObStyleCategory* category)
{
    if (category)
        m_Children.append(ObStyleCategoryPtr(category));
}

void ObStyleCategoryParent::InsertCategory(int index, ObStyleCategory* category)
{
    if (!category)
        return;
    if (index < 0 || index > m_Children.size())
        index = static_cast<int>(m_Children.size());
    m_Children.insert(index, ObStyleCategoryPtr(category));
}

int ObStyleCategoryParent::LevelsBelow() const
{
    int levels = 0;
    // A child that itself holds one childless category gives 2; a childless child gives 1. The
    // deepest branch wins.
    for (const ObStyleCategoryPtr& child : m_Children)
        levels = std::max(levels, 1 + child->LevelsBelow());
    return levels;
}

bool ObStyleCategoryParent::NestingFits(ObStyleSheet& sheet, ObStyleCategoryParent& holder,
                                        const ObStyleCategory& category)
{
    // The reader counts the sheet as the first level.
    int depth = 1;
    // Climbs from holder to the sheet, adding one per step. The cast holds because a level other
    // than the sheet is a category. For a holder directly under the sheet depth ends at 2, so a
    // category with one level below it needs 2 + 1 + 1 = 4 levels.
    for (ObStyleCategoryParent* level = &holder; level && level != &sheet; ++depth)
        level = sheet.FindParentOf(static_cast<ObStyleCategory*>(level));
    return depth + 1 + category.LevelsBelow() <= kMaxReadDepth;
}

ObStyleCategoryParent* ObStyleCategoryParent::FindParentOf(const ObStyleCategory* category)
{
    if (!category)
        return nullptr;
    // All direct children are compared before any branch is entered. Since pointers are compared,
    // another category with the same id does not count as a match.
    for (const ObStyleCategoryPtr& child : m_Children) {
        if (child.get() == category)
            return this;
    }
    for (const ObStyleCategoryPtr& child : m_Children) {
        if (ObStyleCategoryParent* found = child->FindParentOf(category))
            return found;
    }
    return nullptr;
}

int ObStyleCategoryParent::IndexOf(const VCCryptoID& id) const
{
    for (int i = 0; i < m_Children.size(); ++i) {
        if (m_Children[i]->GetId() == id)
            return i;
    }
    return -1;
}

void ObStyleCategoryParent::ReplaceOrAppend(ObStyleCategory* category)
{
    // The category must not be null. A replaced child goes as a whole: its styles and
    // sub-categories are not merged into the new one.
    const int index = IndexOf(category->GetId());
    if (index >= 0)
        m_Children[index] = category;
    else
        AddCategory(category);
}

bool ObStyleCategoryParent::RemoveCategory(ObStyleCategory* category, bool force)
{
    if (!category)
        return false;
    const int index = IndexOf(category->GetId());
    if (index < 0)
        return false;
    const ObStyleCategory* child = m_Children[index].get();
    // Looks at the child held here, not at the argument, since the two are matched by id and may
    // be different objects.
    if (!force && (child->GetStyleCount() > 0 || child->GetCategoryCount() > 0))
        return false;
    m_Children.removeAt(index);
    return true;
}

ObStyleCategory* ObStyleCategoryParent::FindCategory(const VCCryptoID& id) const
{
    const int index = IndexOf(id);
    return index >= 0 ? m_Children[index].get() : nullptr;
}

ObStyleCategory* ObStyleCategoryParent::FindCategoryDeep(const VCCryptoID& id) const
{
    if (ObStyleCategory* child = FindCategory(id))
        return child;
    for (const ObStyleCategoryPtr& child : m_Children) {
        if (ObStyleCategory* found = child->FindCategoryDeep(id))
            return found;
    }
    return nullptr;
}

ObStyleCategory* ObStyleCategoryParent::FindCategoryByPath(const QVector<VCCryptoID>& path,
                                                           const ObStyleCategoryParent** parent) const
{
    const ObStyleCategoryParent* level = this;
    const ObStyleCategoryParent* above = nullptr;
    ObStyleCategory* found = nullptr;
    // Ids run from the outermost level inwards, the reverse of what FindStyleCategory and
    // BuildCategoryPath produce. An empty path returns null and sets parent to null; a missing
    // level returns null and leaves parent untouched.
    for (const VCCryptoID& id : path) {
        found = level->FindCategory(id);
        if (!found)
            return nullptr;
        above = level;
        level = found;
    }
    if (parent)
        *parent = above;
    return found;
}

bool ObStyleCategoryParent::FindStyleCategory(const VCCryptoID& styleId, QVector<VCCryptoID>& path) const
{
    for (const ObStyleCategoryPtr& child : m_Children) {
        if (child->IsLoaded() && child->ContainsStyle(styleId)) {
            path.append(child->GetId());
            return true;
        }
        // The id is appended after the deeper search has succeeded. For a style in B, itself
        // inside A, the path receives B and then A. Nothing is added on failure, and entries
        // already in path are kept.
        if (child->FindStyleCategory(styleId, path)) {
            path.append(child->GetId());
            return true;
        }
    }
    return false;
}

bool ObStyleCategoryParent::BuildCategoryPath(const VCCryptoID& categoryId, QVector<VCCryptoID>& path) const
{
    for (const ObStyleCategoryPtr& child : m_Children) {
        // A match on the child's own id ends the search without descending, so that id becomes the
        // first one appended.
        if (child->GetId() == categoryId || child->BuildCategoryPath(categoryId, path)) {
            path.append(child->GetId());
            return true;
        }
    }
    return false;
}

ObStyle* ObStyleCategoryParent::FindStyle(const VCCryptoID& styleId) const
{
    for (const ObStyleCategoryPtr& child : m_Children) {
        // A category that is not loaded is passed over for its own styles, but its sub-categories
        // are still searched.
        if (child->IsLoaded()) {
            if (ObStyle* style = child->FindStyleHere(styleId))
                return style;
        }
        if (ObStyle* style = child->FindStyle(styleId))
            return style;
    }
    return nullptr;
}

void ObStyleCategoryParent::ClearUsedFlags()
{
    for (const ObStyleCategoryPtr& child : m_Children) {
        // A category writes styles that are edited or used, so after this unedited ones are left
        // out until they are marked as used again.
        for (const ObStylePtr& style : child->GetStyles())
            style->SetUsed(false);
        child->ClearUsedFlags();
    }
}

void ObStyleCategoryParent::MergeCategories(ObStyleCategoryParent& destination,
                                            ObStyleSheet& destinationSheet) const
{
    for (const ObStyleCategoryPtr& child : m_Children) {
        ObStyleCategory* target = destination.FindCategory(child->GetId());
        if (!target) {
            // Hiding is tested only for a category the destination lacks, and it skips the whole
            // subtree. One that is already there is descended into even if hidden.
            if (destinationSheet.IsCategoryHidden(child->GetId()))
                continue;
            target = new ObStyleCategory(CString(), child->GetId(), true);
            // Adding comes before the recursion because the destination's list holds the share
            // that keeps target alive. Styles are not copied, only the categories.
            destination.AddCategory(target);
            // If a later merge no longer finds this category in the destination, the hidden id
            // keeps it from being created again.
            destinationSheet.HideCategory(child->GetId());
        }
        child->MergeCategories(*target, destinationSheet);
    }
}

ObStyleCategory* ObStyleCategoryParent::GetCategory(int index) const
{
    return index >= 0 && index < m_Children.size() ? m_Children[index].get() : nullptr;
}

const AttributeTable<ObStyleCategoryParent>& ObStyleCategoryParent::GetAttributeTable()
{
    using Self = ObStyleCategoryParent;
    // The property form's children are written by hand.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ObStyleCategoryParent), nullptr,
        Attr::Step<Self>(kCategoryKey, kSchema,
                         [](CArchive& ar, Self& parent, int) { parent.SerializeChildren(ar); }));
    return table;
}

void ObStyleCategoryParent::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, kSchema, kSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

void ObStyleCategoryParent::SerializeChildren(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<DWORD>(m_Children.size());
        for (const ObStyleCategoryPtr& child : m_Children)
            child->Serialize(ar);
        return;
    }
    // Stays in scope while the children are read, so the count follows the nesting, and it drops
    // again when an exception passes through.
    DepthGuard depth;
    DWORD count = 0;
    ar >> count;
    m_Children.clear();
    const bool document = ar.m_pDocument != nullptr;
    // Child by child: a damaged count ends at the end of the archive.
    for (DWORD i = 0; i < count; ++i) {
        ObStyleCategoryPtr child(new ObStyleCategory(document));
        // The child is appended after it has been read, so one that throws does not enter the
        // list; those before it remain.
        child->Serialize(ar);
        m_Children.append(child);
    }
}

bool ObStyleCategoryParent::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        // Sorts the live list, so storing can change the index of a child. Equal orders keep their
        // sequence, which matters as new categories share -1: orders 2, -1, -1 become -1, -1, 2
        // with the two equal ones unswapped.
        std::stable_sort(m_Children.begin(), m_Children.end(),
                         [](const ObStyleCategoryPtr& a, const ObStyleCategoryPtr& b) {
                             return a->GetOrder() < b->GetOrder();
                         });
        for (const ObStyleCategoryPtr& child : m_Children)
            child->GetProperties(node->AddChild(kCategoryKey));
        return true;
    }
    // Tested before counting up, which allows the same depth as DepthGuard. A category ignores
    // this result from its base, so one nested too deeply is kept without its sub-categories
    // instead of failing the whole read.
    if (t_readDepth >= kMaxReadDepth)
        return false;
    ++t_readDepth;
    QVector<IClassProperty*> items;
    node->GetChildren(kCategoryKey, items);
    m_Children.clear();
    // A category that does not read is left out; the others are kept.
    for (IClassProperty* item : items) {
        // Starts as not loaded; the child sets the flag itself when its node belongs to a
        // document.
        ObStyleCategoryPtr child(new ObStyleCategory(false));
        if (child->SetProperties(item))
            m_Children.append(child);
    }
    --t_readDepth;
    return true;
}
