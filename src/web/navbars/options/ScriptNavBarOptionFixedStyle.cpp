/*
 * Turns a stored list of CSS declarations into text in the form the option's export method asks
 * for. GetValueText and GetExportValue make the same FormatStyleProperties call, so the text shown
 * and the text published agree. Copying, comparing and saving each handle the base class first and
 * then the attribute table, whose single row covers m_Styles.
 */
#include "web/navbars/options/ScriptNavBarOptionFixedStyle.h"

#include "model/AttributeRows.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"
#include "platform/kernel/IClassProperty.h"
#include "web/navbars/options/NavBarScriptText.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionFixedStyle, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionFixedStyle::ScriptNavBarOptionFixedStyle()
    : ScriptNavBarOption(CString(), CString(), true, true, ScriptNavBarExportMethod::CSS)
{
}

ScriptNavBarOptionFixedStyle::ScriptNavBarOptionFixedStyle(const CString& name, const CString& description,
                                                           bool hidden, bool exported,
                                                           ScriptNavBarExportMethod method,
                                                           const NameValueList& styles)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_Styles(styles)
{
}

const AttributeTable<ScriptNavBarOptionFixedStyle>& ScriptNavBarOptionFixedStyle::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionFixedStyle;
    // Built once, on the first call, and shared by Assign, IsEqual and ExchangeProperties. A new
    // member needs a row here to take part in all three.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionFixedStyle), &ScriptNavBarOption::GetAttributeTable(),
        Field(&Self::m_Styles, u"Styles", ScriptNavBarRows::NameValues{}, NameValueList(), ScriptNavBarRows::kOption));
    return table;
}

void ScriptNavBarOptionFixedStyle::Assign(const ScriptNavBarOptionFixedStyle& other)
{
    ScriptNavBarOption::Assign(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

bool ScriptNavBarOptionFixedStyle::IsEqual(const ScriptNavBarOption& other) const
{
    // The base comparison comes first, and the cast is reached only when it succeeds.
    return ScriptNavBarOption::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const ScriptNavBarOptionFixedStyle&>(other));
}

CString ScriptNavBarOptionFixedStyle::GetValueText() const
{
    return FormatStyleProperties(GetExportMethod(), m_Styles);
}

CString ScriptNavBarOptionFixedStyle::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    // The exporter, the flash flag and the command play no part; the text depends on the method
    // and the list alone.
    return FormatStyleProperties(GetExportMethod(), m_Styles);
}

bool ScriptNavBarOptionFixedStyle::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    // Runs after the base exchange and before this class's own row. The two flags equal the hidden
    // and exported values that the default constructor passes to the base.
    StoreAgainstKindDefaults(ex, true, true);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
