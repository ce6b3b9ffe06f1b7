#include "model/LogoSpread.h"

IMPLEMENT_SERIAL(LogoSpread, Spread, VERSIONABLE_SCHEMA | 7)
