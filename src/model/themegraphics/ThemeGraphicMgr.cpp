#include "model/themegraphics/ThemeGraphicMgr.h"

IMPLEMENT_SERIAL(ThemeGraphicMgr, Spread, VERSIONABLE_SCHEMA | 7)
