/*
 * Registers the class so that it can be created at run time.
 */
#include "tools/fill/FillEditTool.h"

IMPLEMENT_DYNCREATE(FillEditTool, BaseFillTransEditTool)
