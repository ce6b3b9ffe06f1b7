#pragma once

#include <Qt>

#include "platform/mfc/Types.h"

// The one place where Qt's input becomes the key-state flags, virtual key
// codes and wheel amounts the tools work with.
class ViewInput
{
public:
    enum : UINT
    {
        MK_LBUTTON = 0x0001,
        MK_RBUTTON = 0x0002,
        MK_SHIFT = 0x0004,
        MK_CONTROL = 0x0008,
        MK_MBUTTON = 0x0010,
    };
    // A wheel notch, in the units OnMouseWheelDelta counts.
    static constexpr int kWheelDelta = 120;

    static UINT MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    // The virtual key of a Qt key; 0 for a key without one.
    static UINT VirtualKey(int qtKey);
    // Qt gives eighths of a degree, 120 to the usual notch.
    static int WheelDelta(int angleDelta) { return angleDelta; }
};
