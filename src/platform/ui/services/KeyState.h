#pragma once

#include <optional>

#include <Qt>

#include "platform/mfc/Types.h"

// The state of the modifier keys as windows ask for it by virtual key:
// the high bit (the answer is negative) while the key is down.
enum : int
{
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
};

short GetKeyState(int virtualKey);
short GetAsyncKeyState(int virtualKey);

// Tests set the keys held down instead of asking the window system;
// nullopt asks it again.
void SetScriptedModifiers(std::optional<Qt::KeyboardModifiers> modifiers);
