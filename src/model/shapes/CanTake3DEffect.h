#pragma once

#include "model/shapes/CanApply3D.h"

// The 3-D dialog's and command's name for the same test.
inline bool CanTake3DEffect(DrawObject& object, bool topLevel, CString* refusal = nullptr)
{
    return CanApply3D(object, topLevel, refusal);
}
