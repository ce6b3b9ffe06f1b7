/*
 * Finds a variable by linear search or appends it without values; the method passed in counts only
 * when a record is appended.
 */
#include "web/navbars/options/ScriptNavBarExportVariable.h"

ScriptNavBarExportVariable& FindExportVariable(ScriptNavBarExportVariables& variables, const CString& name,
                                               ScriptNavBarExportMethod method)
{
    for (ScriptNavBarExportVariable& variable : variables) {
        if (variable.Name == name)
            return variable;
    }
    variables.push_back({name, method, {}});
    return variables.back();
}
