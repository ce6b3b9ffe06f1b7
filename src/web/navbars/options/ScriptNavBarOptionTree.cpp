/*
 * Holds options in a tree of named groups and writes that tree out as a nested script object, or
 * as one flat object for Flash. Each node has its own option list, and its child nodes are its
 * groups, so searching, checking, exporting and comparing handle the own list first and then
 * recurse through the groups in order. The attribute rows cover a node's own fields only; groups
 * and the selection mark are handled by hand wherever a node is copied, compared or stored.
 */
#include "web/navbars/options/ScriptNavBarOptionTree.h"

#include <QVector>

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/forms/NameValueList.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOption.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionTree, Tree, VERSIONABLE_SCHEMA | 10)

namespace {
// Storing and loading share this key; with a different one, groups already stored would not be
// found.
constexpr const char16_t* kItemKey = u"_item";
// Groups nest no deeper than the stored form allows.
constexpr int kMaxGroupDepth = Tree::kMaxArchiveDepth;

// Counts the parent links above the node: 0 for the root, 1 for its groups.
int Depth(const Tree* node)
{
    int depth = 0;
    for (const Tree* up = node->GetParent(); up; up = up->GetParent())
        ++depth;
    return depth;
}
} // namespace

const AttributeTable<ScriptNavBarOptionTree>& ScriptNavBarOptionTree::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionTree;
    using ScriptNavBarRows::kOption;
    // There is no base table to chain to, hence the null. The selection mark has no row, so it is
    // neither stored nor compared, and Assign copies it separately.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionTree), nullptr,
        Field(&Self::m_strName, u"Name", String{}, CString(), kOption),
        Field(&Self::m_strDescription, u"Description", String{}, CString(), kOption),
        Field(&Self::m_bHidden, u"Hidden", Always<bool>{}, false, kOption),
        Field(&Self::m_OptionList, u"OptionList", ScriptNavBarRows::Options{}, ScriptNavBarOptionList(), kOption));
    return table;
}

bool GetTreeBoolOption(const ScriptNavBarOptionTree* tree, const CString& name, bool def)
{
    if (!tree)
        return def;
    // Only the first option of that name is looked at. If it is of another type the default is
    // returned, even when a later group has a Bool option of the same name.
    const auto* option = dynamic_cast<const ScriptNavBarOptionBool*>(tree->FindOption(name));
    return option ? option->GetValue() : def;
}

// The Tree base is default-constructed rather than copied, so the new node does not take over the
// other's links; Assign then clones the groups.
ScriptNavBarOptionTree::ScriptNavBarOptionTree(const ScriptNavBarOptionTree& other) : Tree()
{
    Assign(other);
}

ScriptNavBarOptionTree::~ScriptNavBarOptionTree() = default;

ScriptNavBarOptionTree* ScriptNavBarOptionTree::Clone() const
{
    return new ScriptNavBarOptionTree(*this);
}

Tree& ScriptNavBarOptionTree::Assign(const Tree& other)
{
    // Without this test, assigning a node to itself would delete its groups before they could be
    // cloned.
    if (&other == this)
        return *this;
    const auto* that = dynamic_cast<const ScriptNavBarOptionTree*>(&other);
    // A tree of another class is ignored and this node stays as it was.
    if (!that)
        return *this;
    Attributes::Copy(GetAttributeTable(), *this, *that);
    // The old groups go before the new ones are appended, so the source must not be a group below
    // this node.
    while (Tree* child = GetFirstChild())
        child->DisconnectAndDelete();
    for (const ScriptNavBarOptionTree* group = that->GetFirstGroup(); group; group = group->GetNextGroup())
        AppendChild(group->Clone());
    m_bSelected = that->m_bSelected;
    return *this;
}

ScriptNavBarOptionTree* ScriptNavBarOptionTree::GetFirstGroup() const
{
    // A child that is not an option group gives null, which ends a walk over the groups. The
    // const_cast lets const methods hand out groups that can be changed.
    return dynamic_cast<ScriptNavBarOptionTree*>(const_cast<Tree*>(GetFirstChild()));
}

ScriptNavBarOptionTree* ScriptNavBarOptionTree::GetNextGroup() const
{
    return dynamic_cast<ScriptNavBarOptionTree*>(const_cast<Tree*>(GetNextSibling()));
}

// Counts from 0. With three groups, index 2 takes two steps to the last one, and index 3 runs off
// the end and gives null.
ScriptNavBarOptionTree* ScriptNavBarOptionTree::GetGroupAt(int index) const
{
    if (index < 0)
        return nullptr;
    ScriptNavBarOptionTree* group = GetFirstGroup();
    for (int i = 0; group && i < index; ++i)
        group = group->GetNextGroup();
    return group;
}

int ScriptNavBarOptionTree::GetGroupCount() const
{
    int count = 0;
    for (const ScriptNavBarOptionTree* group = GetFirstGroup(); group; group = group->GetNextGroup())
        ++count;
    return count;
}

ScriptNavBarOption* ScriptNavBarOptionTree::FindOption(const CString& name) const
{
    if (ScriptNavBarOption* option = m_OptionList.Find(name))
        return option;
    for (const ScriptNavBarOptionTree* group = GetFirstGroup(); group; group = group->GetNextGroup()) {
        if (ScriptNavBarOption* option = group->FindOption(name))
            return option;
    }
    return nullptr;
}

bool ScriptNavBarOptionTree::ListHasOptions(bool includeHidden) const
{
    return m_OptionList.HasOptions(includeHidden);
}

bool ScriptNavBarOptionTree::GroupsHaveOptions(bool includeHidden) const
{
    for (const ScriptNavBarOptionTree* group = GetFirstGroup(); group; group = group->GetNextGroup()) {
        if (group->HasOptions(includeHidden))
            return true;
    }
    return false;
}

bool ScriptNavBarOptionTree::HasOptions(bool includeHidden) const
{
    // A hidden group hides its whole subtree: visible options below it do not count unless hidden
    // ones are included.
    if (!includeHidden && m_bHidden)
        return false;
    return ListHasOptions(includeHidden) || GroupsHaveOptions(includeHidden);
}

void ScriptNavBarOptionTree::SetSelectedGroup(const ScriptNavBarOptionTree* node)
{
    // The marks of all other nodes in the subtree are cleared in the same pass, so a null node
    // clears every mark.
    m_bSelected = node == this;
    for (ScriptNavBarOptionTree* group = GetFirstGroup(); group; group = group->GetNextGroup())
        group->SetSelectedGroup(node);
}

CString ScriptNavBarOptionTree::GetPath() const
{
    const auto* parent = dynamic_cast<const ScriptNavBarOptionTree*>(GetParent());
    // Group c in group b under a root named a gives "a.b.c". A root with an empty name still adds
    // its dot, as in ".b".
    return parent ? parent->GetPath() + u"." + m_strName : m_strName;
}

bool ScriptNavBarOptionTree::CheckExportConflicts(CString& messages) const
{
    bool clean = m_OptionList.CheckExportConflicts(GetPath(), messages);
    // The recursive call stands left of &&, so each group is checked and adds its messages even
    // after an earlier conflict.
    for (const ScriptNavBarOptionTree* group = GetFirstGroup(); group; group = group->GetNextGroup())
        clean = group->CheckExportConflicts(messages) && clean;
    return clean;
}

// The script text is built per node, while css and flashVars are handed down by reference, so one
// pass gathers them from the whole subtree.
void ScriptNavBarOptionTree::WriteExport(CString& script, CString& css, NameValueList& flashVars,
                                         INavBarExporter* exporter, bool flash, bool quoteMode,
                                         const WebEditCommand* command, const NameValueList* extraMembers) const
{
    CString text(u"{");
    // Stays true until a member is written. It decides whether a comma is needed before the next
    // member and whether the node is written at all.
    bool nothing = true;
    CString own;
    m_OptionList.WriteExport(own, css, flashVars, exporter, flash, quoteMode, command);
    if (!own.IsEmpty()) {
        text += own;
        nothing = false;
    }
    if (extraMembers) {
        CString members;
        // Names and values are joined as given. With own text a:1, extra members x=2 and y=3, and
        // a group g giving {b:4}, the non-Flash result is {a:1,x:2,y:3,g:{b:4}}, apart from line
        // breaks.
        for (const auto& [name, value] : extraMembers->GetPairs()) {
            if (!members.IsEmpty())
                members += u",\r\n";
            members += name + u":" + value;
        }
        if (!members.IsEmpty()) {
            if (!nothing)
                text += u",";
            text += members;
            nothing = false;
        }
    }
    for (const ScriptNavBarOptionTree* group = GetFirstGroup(); group; group = group->GetNextGroup()) {
        CString child;
        group->WriteExport(child, css, flashVars, exporter, flash, quoteMode, command, nullptr);
        if (child.IsEmpty())
            continue;
        if (flash) {
            // A Flash movie reads one flat object.
            child.Replace(u"{", u",");
            // With the opening brace turned into a comma, the child's members continue the
            // parent's: {a:1 followed by {b:2} becomes {a:1,b:2 and the group's name is dropped.
            child.Replace(u"}", u"");
            text += child;
        } else {
            if (!nothing)
                text += u",\r\n";
            // A name that is no identifier is quoted, so a stored group
            // name cannot break the script open.
            text += ScriptMemberName(group->m_strName) + u":" + child;
            nothing = false;
        }
    }
    // Replaces whatever script held. The empty result is what lets the parent's loop skip this
    // group.
    script = nothing ? CString() : text + u"}";
}

bool ScriptNavBarOptionTree::IsEqual(const ScriptNavBarOptionTree& other) const
{
    if (!Attributes::Equal(GetAttributeTable(), *this, other))
        return false;
    const ScriptNavBarOptionTree* mine = GetFirstGroup();
    const ScriptNavBarOptionTree* theirs = other.GetFirstGroup();
    // Groups are compared pairwise, so their order matters. If one side has two groups and the
    // other three, the loop ends with one pointer left over and the trees differ.
    for (; mine && theirs; mine = mine->GetNextGroup(), theirs = theirs->GetNextGroup()) {
        if (!mine->IsEqual(*theirs))
            return false;
    }
    return !mine && !theirs;
}

// Nothing passes through the archive here; the node's data travels through ExchangeProperties.
void ScriptNavBarOptionTree::Serialize(CArchive&)
{
}

bool ScriptNavBarOptionTree::ExchangeProperties(PropertyExchange& ex)
{
    // The groups are this node's children, stored under their own key.
    IClassProperty* node = ex.GetNode();
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    if (ex.IsStoring()) {
        for (ScriptNavBarOptionTree* group = GetFirstGroup(); group; group = group->GetNextGroup())
            group->GetProperties(node->AddChild(kItemKey));
        return true;
    }
    QVector<IClassProperty*> items;
    node->GetChildren(kItemKey, items);
    // A node without stored groups returns before the depth test, so a leaf at the deepest level
    // still loads successfully.
    if (items.isEmpty())
        return true;
    // A stored form nesting deeper than the archives allow is cut off.
    if (Depth(this) >= kMaxGroupDepth)
        return false;
    for (IClassProperty* item : items) {
        auto* group = new ScriptNavBarOptionTree;
        // The group is attached before its data is read, because Depth follows the parent links.
        // Read while detached, each group would count as a root and the depth limit would not take
        // hold.
        AppendChild(group);
        group->SetProperties(item);
    }
    return true;
}
