/*
 * Answers both key-state calls alike from one set of modifiers: the scripted set if there is one,
 * otherwise what Qt reports at that moment.
 */
#include "platform/ui/services/KeyState.h"

#include <QGuiApplication>

namespace {

std::optional<Qt::KeyboardModifiers> g_scripted;

Qt::KeyboardModifiers HeldModifiers()
{
    // A scripted Qt::NoModifier still counts as set and means no key is held.
    if (g_scripted)
        return *g_scripted;
    return QGuiApplication::queryKeyboardModifiers();
}

short StateOf(int virtualKey)
{
    Qt::KeyboardModifier modifier = Qt::NoModifier;
    switch (virtualKey) {
    case VK_SHIFT:
        modifier = Qt::ShiftModifier;
        break;
    case VK_CONTROL:
        modifier = Qt::ControlModifier;
        break;
    case VK_MENU:
        modifier = Qt::AltModifier;
        break;
    default:
        return 0;
    }
    // short(0x8000) is -32768, hence the negative answer; the low bit stays 0.
    return (HeldModifiers() & modifier) ? short(0x8000) : short(0);
}

} // namespace

short GetKeyState(int virtualKey)
{
    return StateOf(virtualKey);
}

short GetAsyncKeyState(int virtualKey)
{
    return StateOf(virtualKey);
}

void SetScriptedModifiers(std::optional<Qt::KeyboardModifiers> modifiers)
{
    g_scripted = modifiers;
}
