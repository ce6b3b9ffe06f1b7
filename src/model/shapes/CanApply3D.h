#pragma once

#include "platform/mfc/CString.h"

class DrawObject;

// Whether an Instant 3D effect can be put on the object: the 3-D command and
// the 3-D style attribute act only when every selected object passes. A
// group is tested member by member (as not top level), so a 3-D object
// inside a group refuses it. On refusal the reason, as the user is told it,
// goes to refusal when given.
bool CanApply3D(DrawObject& object, bool topLevel, CString* refusal = nullptr);
