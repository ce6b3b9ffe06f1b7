/*
 * Stores an integer with its minimum and maximum and writes it out as decimal text. The range is
 * descriptive here: it appears in the type name and in the stored attributes, while construction
 * and export take the value as given. Assign, IsEqual and ExchangeProperties handle the base class
 * part first and then work from the same three-row table.
 */
#include "web/navbars/options/ScriptNavBarOptionInt.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionInt, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionInt::ScriptNavBarOptionInt(const CString& name, const CString& description, bool hidden,
                                             bool exported, ScriptNavBarExportMethod method, int value,
                                             int minimum, int maximum)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_nValue(value), m_nMin(minimum),
      m_nMax(maximum)
{
}

const AttributeTable<ScriptNavBarOptionInt>& ScriptNavBarOptionInt::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionInt;
    // The bounds have rows of their own beside the value, so they are copied and saved with it.
    // The defaults 0, 100 and 50 belong to the rows; a default-constructed option has 0 in all
    // three members.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionInt), &ScriptNavBarOption::GetAttributeTable(),
        Field(&Self::m_nMin, u"IntMin", Int{}, 0, ScriptNavBarRows::kOption),
        Field(&Self::m_nMax, u"IntMax", Int{}, 100, ScriptNavBarRows::kOption),
        Field(&Self::m_nValue, u"Value", Int{}, 50, ScriptNavBarRows::kOption));
    return table;
}

void ScriptNavBarOptionInt::Assign(const ScriptNavBarOptionInt& other)
{
    ScriptNavBarOption::Assign(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

bool ScriptNavBarOptionInt::IsEqual(const ScriptNavBarOption& other) const
{
    return ScriptNavBarOption::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const ScriptNavBarOptionInt&>(other));
}

CString ScriptNavBarOptionInt::GetTypeName() const
{
    // The name describes the range and not the value: bounds of 0 and 100 give "Int(0 to 100)".
    return FormatNavBarText(u"Int(%d to %d)", m_nMin, m_nMax);
}

CString ScriptNavBarOptionInt::GetValueText() const
{
    return FormatNavBarText(u"%d", m_nValue);
}

CString ScriptNavBarOptionInt::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    const CString number = FormatNavBarText(u"%d", m_nValue);
    // A value of 50 goes out as bare digits, without a unit, for every method but FlashVars, which
    // gets the same digits as a quoted string.
    return GetExportMethod() == ScriptNavBarExportMethod::FlashVars ? JsQuote(number) : number;
}

bool ScriptNavBarOptionInt::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
