#pragma once

#include <Qt>

#include "platform/mfc/Types.h"

using DROPEFFECT = DWORD;

inline constexpr DROPEFFECT DROPEFFECT_NONE = 0;
inline constexpr DROPEFFECT DROPEFFECT_COPY = 1;
inline constexpr DROPEFFECT DROPEFFECT_MOVE = 2;
inline constexpr DROPEFFECT DROPEFFECT_LINK = 4;
inline constexpr DROPEFFECT DROPEFFECT_SCROLL = 0x80000000u;

// The key and button state a drag reports with each move.
inline constexpr DWORD MK_LBUTTON = 0x0001;
inline constexpr DWORD MK_RBUTTON = 0x0002;
inline constexpr DWORD MK_SHIFT = 0x0004;
inline constexpr DWORD MK_CONTROL = 0x0008;
inline constexpr DWORD MK_MBUTTON = 0x0010;
inline constexpr DWORD MK_ALT = 0x0020;

// Drop effects and Qt's drop actions, both ways; the scroll bit has no
// action and is dropped.
class DropEffect
{
public:
    static Qt::DropAction ToAction(DROPEFFECT effect);
    static Qt::DropActions ToActions(DROPEFFECT effects);
    static DROPEFFECT FromAction(Qt::DropAction action);
    static DROPEFFECT FromActions(Qt::DropActions actions);
    static DWORD KeyState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
};
