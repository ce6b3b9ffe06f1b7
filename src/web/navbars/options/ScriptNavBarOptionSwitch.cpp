#include "web/navbars/options/ScriptNavBarOptionSwitch.h"

#include "platform/kernel/IClassProperty.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionSwitch, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionSwitch::ScriptNavBarOptionSwitch()
    : ScriptNavBarOption(CString(u"switch"), CString(), false, true, ScriptNavBarExportMethod::Normal)
{
    m_Tree.SetSimple(false);
}

ScriptNavBarOptionSwitch::ScriptNavBarOptionSwitch(const CString& name, const CString& description, bool hidden,
                                                   bool exported, const ScriptNavBarOptionTreeRoot& tree, int index)
    : ScriptNavBarOption(name, description, hidden, exported, ScriptNavBarExportMethod::Normal), m_nIndex(index)
{
    m_Tree.Assign(tree);
}

ScriptNavBarOptionSwitch::ScriptNavBarOptionSwitch(const ScriptNavBarOptionSwitch& other)
    : ScriptNavBarOption(other), m_nIndex(other.m_nIndex)
{
    m_Tree.Assign(other.m_Tree);
}

void ScriptNavBarOptionSwitch::Assign(const ScriptNavBarOptionSwitch& other)
{
    ScriptNavBarOption::Assign(other);
    m_Tree.Assign(other.m_Tree);
    m_nIndex = other.m_nIndex;
}

bool ScriptNavBarOptionSwitch::IsEqual(const ScriptNavBarOption& other) const
{
    if (!ScriptNavBarOption::IsEqual(other))
        return false;
    const auto& that = static_cast<const ScriptNavBarOptionSwitch&>(other);
    return m_nIndex == that.m_nIndex && m_Tree.IsEqual(that.m_Tree);
}

CString ScriptNavBarOptionSwitch::GetValueText() const
{
    const ScriptNavBarOptionTree* group = GetChosenGroup();
    return group ? group->GetDescription() : CString();
}

void ScriptNavBarOptionSwitch::CollectExport(ScriptNavBarExportVariables& variables, INavBarExporter* exporter,
                                             bool flash, bool quoteMode, const WebEditCommand* command) const
{
    if (const ScriptNavBarOptionTree* group = GetChosenGroup())
        group->GetOptionList().CollectExport(variables, exporter, flash, quoteMode, command);
}

bool ScriptNavBarOptionSwitch::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring())
        m_Tree.GetProperties(node->AddChild(u"OptionTree"));
    else if (IClassProperty* tree = node->FindChild(u"OptionTree"))
        m_Tree.SetProperties(tree);
    ExchangeAlways(ex, u"Index", m_nIndex, 0);
    return true;
}
