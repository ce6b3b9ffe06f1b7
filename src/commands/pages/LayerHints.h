#pragma once

#include "platform/mfc/Types.h"

// The view-update hints the layer commands send, beside the selection
// hints 6 and 7 and the area redraw 10.
namespace LayerHints {
constexpr LONG BeforeSelectionChange = 6;
constexpr LONG AfterSelectionChange = 7;
// Redraw one layer (the hint's object).
constexpr LONG RedrawLayer = 8;
// The layer's objects are about to become unusable: they leave the
// selection.
constexpr LONG LayerBecomesUnusable = 57;
constexpr LONG LayerListChanged = 58;
constexpr LONG LayerRemoved = 59;
constexpr LONG LayerOptionsChanged = 65;
// A layer's settings object is going away (the hint's object).
constexpr LONG LayerInfoGoing = 69;
} // namespace LayerHints
