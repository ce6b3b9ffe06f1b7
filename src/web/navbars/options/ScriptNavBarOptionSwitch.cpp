/*
 * Lets one of several option groups stand in for the switch itself: an index picks a top-level
 * group of the held tree, and that group's option list is what gets exported. The tree and the
 * index are the two attribute rows, and copying, comparing and storing run over them. The tree's
 * row needs its own value kind, defined here, because a whole tree is exchanged as a child
 * property node. The index is not checked against the tree when set, so readers must expect no
 * chosen group.
 */
#include "web/navbars/options/ScriptNavBarOptionSwitch.h"

#include "model/AttributeRows.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionSwitch, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

namespace {

// The root's own properties in a child of the key, always written; a child
// that is there is read into the tree held.
struct Alternatives : Attr::PlainValue<ScriptNavBarOptionTreeRoot>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, ScriptNavBarOptionTreeRoot& value,
                  const ScriptNavBarOptionTreeRoot&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring())
            value.GetProperties(node->AddChild(key));
        else if (IClassProperty* tree = node->FindChild(key))
            value.SetProperties(tree);
        // A missing child also counts as success and leaves the value as it was passed in.
        return true;
    }
    bool Equal(const ScriptNavBarOptionTreeRoot& a, const ScriptNavBarOptionTreeRoot& b) const
    {
        return a.IsEqual(b);
    }
    // Yields a tree unlike the given one: a copy of it with one more top-level group, whose name
    // and single option depend on the seed. The option's release() gives up ownership, which
    // passes to the group's list.
    ScriptNavBarOptionTreeRoot Other(const ScriptNavBarOptionTreeRoot& def, int seed) const
    {
        ScriptNavBarOptionTreeRoot other(def);
        auto* group = new ScriptNavBarOptionTree;
        group->SetName(Attr::OtherText(CString(u"group"), seed));
        group->GetOptionList().Append(ScriptNavBarRows::Options::OtherOption(seed).release());
        other.AppendChild(group);
        return other;
    }
};

ScriptNavBarOptionTreeRoot GroupedRoot()
{
    // The row's default has the simple flag off, as the default constructor sets it, so both start
    // from the same kind of root.
    ScriptNavBarOptionTreeRoot root;
    root.SetSimple(false);
    return root;
}

} // namespace

const AttributeTable<ScriptNavBarOptionSwitch>& ScriptNavBarOptionSwitch::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionSwitch;
    using ScriptNavBarRows::kOption;
    // GetOptionTree has a const and a non-const overload. The typed pointer picks the const one;
    // the bare name would be ambiguous as a template argument to Accessor.
    const ScriptNavBarOptionTreeRoot& (Self::*getTree)() const = &Self::GetOptionTree;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionSwitch), &ScriptNavBarOption::GetAttributeTable(),
        Accessor(getTree, &Self::SetOptionTree, u"OptionTree", Alternatives{}, GroupedRoot(), kOption),
        Field(&Self::m_nIndex, u"Index", AlwaysInt{}, 0, kOption));
    return table;
}

ScriptNavBarOptionSwitch::ScriptNavBarOptionSwitch()
    : ScriptNavBarOption(CString(u"switch"), CString(), false, true, ScriptNavBarExportMethod::Normal)
{
    m_Tree.SetSimple(false);
}

// The index is stored as given. With two groups and index 5 the switch keeps 5, and GetChosenGroup
// returns null until the index or the tree changes.
ScriptNavBarOptionSwitch::ScriptNavBarOptionSwitch(const CString& name, const CString& description, bool hidden,
                                                   bool exported, const ScriptNavBarOptionTreeRoot& tree, int index)
    : ScriptNavBarOption(name, description, hidden, exported, ScriptNavBarExportMethod::Normal), m_nIndex(index)
{
    m_Tree.Assign(tree);
}

ScriptNavBarOptionSwitch::ScriptNavBarOptionSwitch(const ScriptNavBarOptionSwitch& other) : ScriptNavBarOption(other)
{
    // The base constructor has copied the base part, while the tree and index still hold their
    // initial values. The rows fill them in, so a field without a row would keep its initial value
    // in every copy and clone.
    Attributes::Copy(GetAttributeTable(), *this, other);
}

void ScriptNavBarOptionSwitch::Assign(const ScriptNavBarOptionSwitch& other)
{
    ScriptNavBarOption::Assign(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

bool ScriptNavBarOptionSwitch::IsEqual(const ScriptNavBarOption& other) const
{
    if (!ScriptNavBarOption::IsEqual(other))
        return false;
    return Attributes::Equal(GetAttributeTable(), *this, static_cast<const ScriptNavBarOptionSwitch&>(other));
}

CString ScriptNavBarOptionSwitch::GetValueText() const
{
    // Without a chosen group the text is empty, as it is for a group with an empty label.
    const ScriptNavBarOptionTree* group = GetChosenGroup();
    return group ? group->GetDescription() : CString();
}

void ScriptNavBarOptionSwitch::CollectExport(ScriptNavBarExportVariables& variables, INavBarExporter* exporter,
                                             bool flash, bool quoteMode, const WebEditCommand* command) const
{
    // Only the chosen group's own list is asked. With groups A and B and index 1, B's options are
    // collected and A's are left out; with index 2 nothing is added.
    if (const ScriptNavBarOptionTree* group = GetChosenGroup())
        group->GetOptionList().CollectExport(variables, exporter, flash, quoteMode, command);
}

bool ScriptNavBarOptionSwitch::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
