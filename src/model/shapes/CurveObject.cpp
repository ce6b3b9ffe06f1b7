#include "model/shapes/CurveObject.h"

IMPLEMENT_SERIAL(CurveObject, PolyCurveObject, VERSIONABLE_SCHEMA | 10)
