/*
 * Publishes one font name in one of two forms chosen by the export method: a CSS font-family value
 * or a quoted script string. The name lives in m_strFont, which the attribute table ties to the
 * stored attribute Font. Assign, IsEqual and ExchangeProperties each handle the base class part
 * first and then pass the same table to the matching Attributes function.
 */
#include "web/navbars/options/ScriptNavBarOptionFontCombo.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"
#include "web/navbars/values/ScriptNavBarTextStyle.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionFontCombo, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionFontCombo::ScriptNavBarOptionFontCombo(const CString& name, const CString& description,
                                                         bool hidden, bool exported,
                                                         ScriptNavBarExportMethod method, const CString& font)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_strFont(font)
{
}

const AttributeTable<ScriptNavBarOptionFontCombo>& ScriptNavBarOptionFontCombo::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionFontCombo;
    // The row's default is an empty name, whereas a default-constructed option starts with Arial
    // from the member initialiser; the two are set in separate places.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionFontCombo), &ScriptNavBarOption::GetAttributeTable(),
        Field(&Self::m_strFont, u"Font", String{}, CString(), ScriptNavBarRows::kOption));
    return table;
}

void ScriptNavBarOptionFontCombo::Assign(const ScriptNavBarOptionFontCombo& other)
{
    ScriptNavBarOption::Assign(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

bool ScriptNavBarOptionFontCombo::IsEqual(const ScriptNavBarOption& other) const
{
    return ScriptNavBarOption::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this,
                             static_cast<const ScriptNavBarOptionFontCombo&>(other));
}

CString ScriptNavBarOptionFontCombo::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    // No property name is put in front of the value in either form. CSS and CSSFile go through
    // MakeCssFontFamily; JS, Normal, Flash and FlashVars drop through to the quoted string.
    if (GetExportMethod() == ScriptNavBarExportMethod::CSS ||
        GetExportMethod() == ScriptNavBarExportMethod::CSSFile)
        return MakeCssFontFamily(m_strFont);
    return JsQuote(m_strFont);
}

bool ScriptNavBarOptionFontCombo::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    // One call serves both loading and saving; the direction comes from ex.
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
