/*
 * Registers the class for run-time creation; SelectTool supplies the behaviour.
 */
#include "tools/forms/FormObjectTool.h"

IMPLEMENT_DYNCREATE(FormObjectTool, SelectTool)

FormObjectTool::FormObjectTool() = default;
FormObjectTool::~FormObjectTool() = default;
