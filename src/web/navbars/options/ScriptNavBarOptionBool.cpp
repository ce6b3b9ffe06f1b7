/*
 * Implements a true/false option whose one stored value is described by an attribute table. That
 * table drives assignment, comparison and property exchange, each of which also calls the base
 * class for the shared settings. Display text comes from string resources, while the exported text
 * is fixed in code.
 */
#include "web/navbars/options/ScriptNavBarOptionBool.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "platform/common/ResourceStrings.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionBool, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionBool::ScriptNavBarOptionBool(const CString& name, const CString& description, bool hidden,
                                               bool exported, ScriptNavBarExportMethod method, bool value)
    : ScriptNavBarOption(name, description, hidden, exported, method), m_bValue(value)
{
}

const AttributeTable<ScriptNavBarOptionBool>& ScriptNavBarOptionBool::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarOptionBool;
    // Built on the first call and shared afterwards. The default false matches the member's
    // initialiser; a new member needs a row here to be assigned, compared and exchanged.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarOptionBool), &ScriptNavBarOption::GetAttributeTable(),
        Field(&Self::m_bValue, u"Value", Bool{}, false, ScriptNavBarRows::kOption));
    return table;
}

void ScriptNavBarOptionBool::Assign(const ScriptNavBarOptionBool& other)
{
    ScriptNavBarOption::Assign(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

bool ScriptNavBarOptionBool::IsEqual(const ScriptNavBarOption& other) const
{
    // The cast is unchecked, so it stays behind the base comparison: && skips it when that fails.
    return ScriptNavBarOption::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const ScriptNavBarOptionBool&>(other));
}

CString ScriptNavBarOptionBool::GetValueText() const
{
    return LoadResString(m_bValue ? 5911 : 2396);
}

CString ScriptNavBarOptionBool::GetExportValue(INavBarExporter*, bool, const WebEditCommand*) const
{
    // FlashVars gets a quoted digit, so true gives '1' with its quotes; other methods, Flash
    // included, get the bare word true.
    if (GetExportMethod() == ScriptNavBarExportMethod::FlashVars)
        return CString(m_bValue ? u"'1'" : u"'0'");
    return CString(m_bValue ? u"true" : u"false");
}

bool ScriptNavBarOptionBool::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
