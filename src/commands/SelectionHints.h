#pragma once

#include "platform/mfc/Types.h"

// The view-update hints selection commands send around their changes.
namespace SelectionHint {
// Objects were added or put back: the views select the hint's objects.
constexpr LONG Select = 4;
// Objects are about to go: the views deselect them.
constexpr LONG Deselect = 5;
// Before a change: tools hide their feedback, the areas are invalidated.
constexpr LONG BeforeChange = 6;
// After a change: feedback back, areas redrawn, export cache refreshed.
constexpr LONG AfterChange = 7;
// The change can alter text wrap around the objects (kept by the document).
constexpr LONG TextWrap = 17;
// Objects moved: each goes into the spread and layer under it.
constexpr LONG Moved = 18;
} // namespace SelectionHint
