#pragma once

#include <deque>
#include <vector>

#include "platform/mfc/CString.h"
#include "web/navbars/options/ScriptNavBarExportMethod.h"

// One published variable: the method of the first option that used the
// name, and one value per contributing option in order.
struct ScriptNavBarExportVariable
{
    CString Name;
    ScriptNavBarExportMethod ExportMethod = ScriptNavBarExportMethod::Normal;
    std::vector<CString> Values;
};

// The variables of one publishing call in order of first use. A deque, so
// that a record found stays where it is while others are appended.
using ScriptNavBarExportVariables = std::deque<ScriptNavBarExportVariable>;

// The record of the name (compared exactly), appended with the method when
// there is none.
ScriptNavBarExportVariable& FindExportVariable(ScriptNavBarExportVariables& variables, const CString& name,
                                               ScriptNavBarExportMethod method);
