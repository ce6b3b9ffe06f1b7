#pragma once

#include "platform/mfc/CString.h"

// The name tables of form actions: the field events, the viewer's menu
// commands and the submit export formats.
namespace FormActionTables {

constexpr int kEventCount = 10;
// The event keyword ("up" ... "calculate") and its label ("On MouseUp"
// ...); callers keep to 0-9, anything else gives an empty text.
CString EventName(int event);
CString EventDisplayName(int event);
// Mouse and focus events, 0 to 5: the ones the field's action list shows.
bool IsMouseEvent(int event);

CString MenuName(int value);
int MenuNameCount();

// Empty for a value outside 0 to 3.
CString ExportMethodName(int value);
// Exact comparison; -1 for a name not in the table.
int ExportMethodFromName(const CString& name);

} // namespace FormActionTables
