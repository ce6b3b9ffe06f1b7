/*
 * Publishes one free text as a quoted script string and keeps it as a navigation bar option. A
 * single attribute row describes the text; assigning, comparing and storing run over that row
 * after the base class has handled its own part. A new field therefore needs a row too, or those
 * three operations pass it by.
 */
#include "web/navbars/options/ScriptNavBarOptionString.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionString, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionString::ScriptNavBarOptionString(const CString& name, const CString& description,
                                                   bool hidden, bool exported,
                                                   ScriptNavBarExportMethod method, const CString& value)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_strValue(value)
{
}

const AttributeTable<ScriptNavBarOptionString>& ScriptNavBarOptionString::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionString;
    // Built on the first call and shared by all objects. The row's default is an empty text, the
    // same state a default-constructed option has.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionString), &ScriptNavBarOption::GetAttributeTable(),
        Field(&Self::m_strValue, u"Value", String{}, CString(), ScriptNavBarRows::kOption));
    return table;
}

void ScriptNavBarOptionString::Assign(const ScriptNavBarOptionString& other)
{
    ScriptNavBarOption::Assign(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

bool ScriptNavBarOptionString::IsEqual(const ScriptNavBarOption& other) const
{
    // The base comparison runs first, so the cast is reached only once that has succeeded.
    return ScriptNavBarOption::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const ScriptNavBarOptionString&>(other));
}

CString ScriptNavBarOptionString::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    // Escaping comes before quoting, so the quote marks that JsQuote adds are not themselves
    // escaped.
    if (GetExportMethod() == ScriptNavBarExportMethod::FlashVars)
        return JsQuote(EscapeNavBarUrl(m_strValue));
    return JsQuote(m_strValue);
}

bool ScriptNavBarOptionString::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
