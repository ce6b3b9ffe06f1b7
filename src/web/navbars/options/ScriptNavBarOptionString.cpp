#include "web/navbars/options/ScriptNavBarOptionString.h"

#include "model/PropertyFunctions.h"
#include "web/navbars/options/NavBarScriptText.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionString, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionString::ScriptNavBarOptionString(const CString& name, const CString& description, bool hidden,
                                                   bool exported, ScriptNavBarExportMethod method,
                                                   const CString& value)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_strValue(value)
{
}

void ScriptNavBarOptionString::Assign(const ScriptNavBarOptionString& other)
{
    ScriptNavBarOption::Assign(other);
    m_strValue = other.m_strValue;
}

bool ScriptNavBarOptionString::IsEqual(const ScriptNavBarOption& other) const
{
    return ScriptNavBarOption::IsEqual(other) &&
           m_strValue == static_cast<const ScriptNavBarOptionString&>(other).m_strValue;
}

CString ScriptNavBarOptionString::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    if (GetExportMethod() == ScriptNavBarExportMethod::FlashVars)
        return JsQuote(EscapeNavBarUrl(m_strValue));
    return JsQuote(m_strValue);
}

bool ScriptNavBarOptionString::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    Exchange(ex, u"Value", m_strValue);
    return true;
}
