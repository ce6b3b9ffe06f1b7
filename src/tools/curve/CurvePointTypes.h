#pragma once

#include "platform/mfc/Types.h"

class V2DCurve;

// Changes the smoothness bits of one point's type word, its kind kept (the
// curve class offers no setter for the type of a single point).
void SetPointSmoothness(V2DCurve& curve, int index, WORD smoothness);
