#include "web/navbars/options/ScriptNavBarOptionBool.h"

#include "model/PropertyFunctions.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionBool, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionBool::ScriptNavBarOptionBool(const CString& name, const CString& description, bool hidden,
                                               bool exported, ScriptNavBarExportMethod method, bool value)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_bValue(value)
{
}

void ScriptNavBarOptionBool::Assign(const ScriptNavBarOptionBool& other)
{
    ScriptNavBarOption::Assign(other);
    m_bValue = other.m_bValue;
}

bool ScriptNavBarOptionBool::IsEqual(const ScriptNavBarOption& other) const
{
    return ScriptNavBarOption::IsEqual(other) &&
           m_bValue == static_cast<const ScriptNavBarOptionBool&>(other).m_bValue;
}

CString ScriptNavBarOptionBool::GetValueText() const
{
    return LoadResString(m_bValue ? 5911 : 2396);
}

CString ScriptNavBarOptionBool::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    if (GetExportMethod() == ScriptNavBarExportMethod::FlashVars)
        return CString(m_bValue ? u"'1'" : u"'0'");
    return CString(m_bValue ? u"true" : u"false");
}

bool ScriptNavBarOptionBool::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    Exchange(ex, u"Value", m_bValue, false);
    return true;
}
