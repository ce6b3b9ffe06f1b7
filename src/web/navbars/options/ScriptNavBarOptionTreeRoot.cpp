#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"

#include "model/PropertyFunctions.h"
#include "platform/kernel/PropertyExchange.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionTreeRoot, ScriptNavBarOptionTree, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionTreeRoot::ScriptNavBarOptionTreeRoot(const ScriptNavBarOptionTreeRoot& other)
{
    Assign(other);
}

ScriptNavBarOptionTree* ScriptNavBarOptionTreeRoot::Clone() const
{
    return new ScriptNavBarOptionTreeRoot(*this);
}

Tree& ScriptNavBarOptionTreeRoot::Assign(const Tree& other)
{
    if (const auto* root = dynamic_cast<const ScriptNavBarOptionTreeRoot*>(&other)) {
        m_bSimple = root->m_bSimple;
        m_bInlineCss = root->m_bInlineCss;
    }
    return ScriptNavBarOptionTree::Assign(other);
}

bool ScriptNavBarOptionTreeRoot::HasOptions(bool includeHidden) const
{
    return m_bSimple ? ListHasOptions(includeHidden) : GroupsHaveOptions(includeHidden);
}

bool ScriptNavBarOptionTreeRoot::IsEqual(const ScriptNavBarOptionTreeRoot& other) const
{
    return m_bSimple == other.m_bSimple && m_bInlineCss == other.m_bInlineCss &&
           ScriptNavBarOptionTree::IsEqual(other);
}

bool ScriptNavBarOptionTreeRoot::ExchangeProperties(PropertyExchange& ex)
{
    // The root's keys are read even when its groups are refused.
    const bool read = ScriptNavBarOptionTree::ExchangeProperties(ex);
    if (ex.IsStoring()) {
        ExchangeAlways(ex, u"Simple", m_bSimple, true);
        ExchangeAlways(ex, u"InlineCss", m_bInlineCss, false);
        return true;
    }
    Exchange(ex, u"Simple", m_bSimple, true);
    Exchange(ex, u"InlineCss", m_bInlineCss, false);
    return read;
}
