/*
 * Registers the class so that it can be created at run time.
 */
#include "tools/fill/TransEditTool.h"

IMPLEMENT_DYNCREATE(TransEditTool, BaseFillTransEditTool)
