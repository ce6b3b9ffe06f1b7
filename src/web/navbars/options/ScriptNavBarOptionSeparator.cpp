/*
 * Implements an option that carries no data of its own: the constructor passes empty texts and
 * false flags to the base, and the table adds no rows to the base table.
 */
#include "web/navbars/options/ScriptNavBarOptionSeparator.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionSeparator, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionSeparator::ScriptNavBarOptionSeparator()
    : ScriptNavBarOption(CString(), CString(), false, false, ScriptNavBarExportMethod::Normal)
{
}

const AttributeTable<ScriptNavBarOptionSeparator>& ScriptNavBarOptionSeparator::GetAttributeTable()
{
    static const AttributeTable<ScriptNavBarOptionSeparator> table(RUNTIME_CLASS(ScriptNavBarOptionSeparator),
                                                                   &ScriptNavBarOption::GetAttributeTable());
    return table;
}

bool ScriptNavBarOptionSeparator::ExchangeProperties(PropertyExchange& ex)
{
    ScriptNavBarOption::ExchangeProperties(ex);
    // Runs after the common properties are exchanged. The two false values equal the flags the
    // constructor sets, so keep both places in step.
    StoreAgainstKindDefaults(ex, false, false);
    return true;
}
