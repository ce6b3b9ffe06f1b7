/*
 * Translates Qt mouse state and key codes into Windows message flags and virtual key codes.
 * VirtualKey first handles the ranges it can compute, then searches a table from the front, and
 * gives 0 when nothing matches.
 */
#include "app/view/ViewInput.h"

#include <array>
#include <utility>

#include "platform/common/clipboard/DropEffect.h"

UINT ViewInput::MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // Mouse messages carry no Alt flag; a drag's key state does.
    return DropEffect::KeyState(modifiers, buttons) & ~::MK_ALT;
}

UINT ViewInput::VirtualKey(int qtKey)
{
    // Letters and digits are their upper-case characters.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return UINT(qtKey);
    // The function keys are consecutive in both sets of codes: F5 gives 0x70 + 4 = 0x74.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 0x70 + UINT(qtKey - Qt::Key_F1);
    // Several Qt keys share a code, such as Plus and Equal with 0xBB or Return and Enter with
    // 0x0D, so the mapping cannot be reversed. The size is spelled out: an entry added without
    // raising 40 does not compile.
    static constexpr std::array<std::pair<int, UINT>, 40> kKeys{{
        {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},      {Qt::Key_Backtab, 0x09},   {Qt::Key_Clear, 0x0C},
        {Qt::Key_Return, 0x0D},    {Qt::Key_Enter, 0x0D},    {Qt::Key_Shift, 0x10},     {Qt::Key_Control, 0x11},
        {Qt::Key_Alt, 0x12},       {Qt::Key_Pause, 0x13},    {Qt::Key_CapsLock, 0x14},  {Qt::Key_Escape, 0x1B},
        {Qt::Key_Space, 0x20},     {Qt::Key_PageUp, 0x21},   {Qt::Key_PageDown, 0x22},  {Qt::Key_End, 0x23},
        {Qt::Key_Home, 0x24},      {Qt::Key_Left, 0x25},     {Qt::Key_Up, 0x26},        {Qt::Key_Right, 0x27},
        {Qt::Key_Down, 0x28},      {Qt::Key_Print, 0x2C},    {Qt::Key_Insert, 0x2D},    {Qt::Key_Delete, 0x2E},
        {Qt::Key_Help, 0x2F},      {Qt::Key_Meta, 0x5B},     {Qt::Key_Menu, 0x5D},      {Qt::Key_NumLock, 0x90},
        {Qt::Key_ScrollLock, 0x91}, {Qt::Key_Asterisk, 0x6A}, {Qt::Key_Plus, 0xBB},     {Qt::Key_Minus, 0xBD},
        {Qt::Key_Comma, 0xBC},     {Qt::Key_Period, 0xBE},   {Qt::Key_Slash, 0xBF},     {Qt::Key_Semicolon, 0xBA},
        {Qt::Key_Equal, 0xBB},     {Qt::Key_BracketLeft, 0xDB}, {Qt::Key_BracketRight, 0xDD}, {Qt::Key_Backslash, 0xDC},
    }};
    for (const auto& [key, virtualKey] : kKeys)
        if (key == qtKey)
            return virtualKey;
    return 0;
}
