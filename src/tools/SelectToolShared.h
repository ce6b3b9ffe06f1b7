#pragma once

// What the pointer tool's hit testing, drawing and presses share.

#include "platform/geom/V2DLtGeneral.h"
#include "platform/ui/services/KeyState.h"

namespace SelectToolShared {

// The move button's size in pixels.
constexpr int kMoveButtonWidth = 16;
constexpr int kMoveButtonHeight = 15;

inline bool AltHeld()
{
    return GetAsyncKeyState(VK_MENU) < 0;
}

inline CPoint Mapped(const V2DLtGeneral& transform, CPoint point)
{
    transform.ApplyTo(static_cast<POINT&>(point));
    return point;
}

} // namespace SelectToolShared
