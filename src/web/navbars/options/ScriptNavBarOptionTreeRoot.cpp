/*
 * Adds two flags, flat and inline CSS, to the root of an option tree and carries them through
 * copying, comparing, storing and the test for options. The static table names the two members,
 * and copying, equality and property exchange all run over it, so a row added there takes part in
 * the three at once. Each of these also calls the base class for the rest of the tree.
 */
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"

#include "model/AttributeRows.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/PropertyExchange.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionTreeRoot, ScriptNavBarOptionTree, VERSIONABLE_SCHEMA | 10)

const AttributeTable<ScriptNavBarOptionTreeRoot>& ScriptNavBarOptionTreeRoot::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionTreeRoot;
    using ScriptNavBarRows::kOption;
    static const AttributeTable<Self> table(RUNTIME_CLASS(ScriptNavBarOptionTreeRoot),
                                            &ScriptNavBarOptionTree::GetAttributeTable(),
                                            Field(&Self::m_bSimple, u"Simple", Always<bool>{}, true, kOption),
                                            Field(&Self::m_bInlineCss, u"InlineCss", Always<bool>{}, false, kOption));
    return table;
}

ScriptNavBarOptionTreeRoot::ScriptNavBarOptionTreeRoot(const ScriptNavBarOptionTreeRoot& other)
{
    // The base is default-constructed here, so Assign has to bring over the tree's contents as
    // well as the flags.
    Assign(other);
}

ScriptNavBarOptionTree* ScriptNavBarOptionTreeRoot::Clone() const
{
    return new ScriptNavBarOptionTreeRoot(*this);
}

Tree& ScriptNavBarOptionTreeRoot::Assign(const Tree& other)
{
    // Another kind of tree has no such flags: assigning one leaves this root's flags alone and
    // takes over only the base part.
    if (const auto* root = dynamic_cast<const ScriptNavBarOptionTreeRoot*>(&other))
        Attributes::Copy(GetAttributeTable(), *this, *root);
    return ScriptNavBarOptionTree::Assign(other);
}

bool ScriptNavBarOptionTreeRoot::HasOptions(bool includeHidden) const
{
    return m_bSimple ? ListHasOptions(includeHidden) : GroupsHaveOptions(includeHidden);
}

bool ScriptNavBarOptionTreeRoot::IsEqual(const ScriptNavBarOptionTreeRoot& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other) && ScriptNavBarOptionTree::IsEqual(other);
}

bool ScriptNavBarOptionTreeRoot::ExchangeProperties(PropertyExchange& ex)
{
    // The root's keys are read even when its groups are refused.
    const bool read = ScriptNavBarOptionTree::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return read;
}
