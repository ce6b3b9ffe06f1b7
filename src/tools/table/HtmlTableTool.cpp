#include "tools/table/HtmlTableTool.h"

IMPLEMENT_DYNCREATE(HtmlTableTool, TableTool)
