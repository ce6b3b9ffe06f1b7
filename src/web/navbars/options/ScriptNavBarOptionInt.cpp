#include "web/navbars/options/ScriptNavBarOptionInt.h"

#include "model/PropertyFunctions.h"
#include "web/navbars/options/NavBarScriptText.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionInt, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionInt::ScriptNavBarOptionInt(const CString& name, const CString& description, bool hidden,
                                             bool exported, ScriptNavBarExportMethod method, int value, int minimum,
                                             int maximum)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_nValue(value), m_nMin(minimum),
      m_nMax(maximum)
{
}

void ScriptNavBarOptionInt::Assign(const ScriptNavBarOptionInt& other)
{
    ScriptNavBarOption::Assign(other);
    m_nValue = other.m_nValue;
    m_nMin = other.m_nMin;
    m_nMax = other.m_nMax;
}

bool ScriptNavBarOptionInt::IsEqual(const ScriptNavBarOption& other) const
{
    if (!ScriptNavBarOption::IsEqual(other))
        return false;
    const auto& that = static_cast<const ScriptNavBarOptionInt&>(other);
    return m_nMin == that.m_nMin && m_nMax == that.m_nMax && m_nValue == that.m_nValue;
}

CString ScriptNavBarOptionInt::GetTypeName() const
{
    return FormatNavBarText(u"Int(%d to %d)", m_nMin, m_nMax);
}

CString ScriptNavBarOptionInt::GetValueText() const
{
    return FormatNavBarText(u"%d", m_nValue);
}

CString ScriptNavBarOptionInt::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    const CString number = FormatNavBarText(u"%d", m_nValue);
    return GetExportMethod() == ScriptNavBarExportMethod::FlashVars ? JsQuote(number) : number;
}

bool ScriptNavBarOptionInt::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    Exchange(ex, u"IntMin", m_nMin, 0);
    Exchange(ex, u"IntMax", m_nMax, 100);
    Exchange(ex, u"Value", m_nValue, 50);
    return true;
}
