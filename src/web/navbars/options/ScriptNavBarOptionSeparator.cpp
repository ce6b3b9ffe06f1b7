#include "web/navbars/options/ScriptNavBarOptionSeparator.h"

IMPLEMENT_SERIAL(ScriptNavBarOptionSeparator, ScriptNavBarOption, VERSIONABLE_SCHEMA | 10)

ScriptNavBarOptionSeparator::ScriptNavBarOptionSeparator()
    : ScriptNavBarOption(CString(), CString(), false, false, ScriptNavBarExportMethod::Normal)
{
}
