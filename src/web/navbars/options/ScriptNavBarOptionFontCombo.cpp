#include "web/navbars/options/ScriptNavBarOptionFontCombo.h"

#include "model/PropertyFunctions.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/values/ScriptNavBarTextStyle.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionFontCombo, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionFontCombo::ScriptNavBarOptionFontCombo(const CString& name, const CString& description,
                                                         bool hidden, bool exported, ScriptNavBarExportMethod method,
                                                         const CString& font)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_strFont(font)
{
}

void ScriptNavBarOptionFontCombo::Assign(const ScriptNavBarOptionFontCombo& other)
{
    ScriptNavBarOption::Assign(other);
    m_strFont = other.m_strFont;
}

bool ScriptNavBarOptionFontCombo::IsEqual(const ScriptNavBarOption& other) const
{
    return ScriptNavBarOption::IsEqual(other) &&
           m_strFont == static_cast<const ScriptNavBarOptionFontCombo&>(other).m_strFont;
}

CString ScriptNavBarOptionFontCombo::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    if (GetExportMethod() == ScriptNavBarExportMethod::CSS || GetExportMethod() == ScriptNavBarExportMethod::CSSFile)
        return MakeCssFontFamily(m_strFont);
    return JsQuote(m_strFont);
}

bool ScriptNavBarOptionFontCombo::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    Exchange(ex, u"Font", m_strFont);
    return true;
}
