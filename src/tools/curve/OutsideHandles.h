#pragma once

#include <array>

#include "platform/mfc/CRect.h"

// The eight resize handles of an object whose own nodes lie on its box:
// placed outside the box with a gap of one handle size, so that a node on
// the box stays reachable. Order: top-left, top-middle, top-right,
// middle-right, bottom-right, bottom-middle, bottom-left, middle-left.
void PlaceHandlesOutside(const CRect& bounds, const CSize& handle, std::array<CRect, 8>& handles);
