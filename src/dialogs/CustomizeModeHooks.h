#pragma once

#include "dialogs/HookEntry.h"

// The three hooks of customize mode (mouse, keyboard, windows), one set at
// a time: the set in use while it lives.
class CustomizeModeHooks
{
public:
    CustomizeModeHooks(HookEntry::Filter mouse, HookEntry::Filter keyboard, HookEntry::Filter window);
    ~CustomizeModeHooks();
    CustomizeModeHooks(const CustomizeModeHooks&) = delete;
    CustomizeModeHooks& operator=(const CustomizeModeHooks&) = delete;

    static CustomizeModeHooks* GetActive();
    HookEntry& GetMouse() { return m_mouse; }
    HookEntry& GetKeyboard() { return m_keyboard; }
    HookEntry& GetCallWindow() { return m_callWindow; }
    // Sets the three, in that order.
    void SetAll();
    // Unhooks the three, in that order; nothing for those not set.
    void UnhookAll();

private:
    HookEntry m_mouse;
    HookEntry m_keyboard;
    HookEntry m_callWindow;
};

// The hook procedures: each hands the event to its entry of the active set;
// without one the event passes on (0).
int CustomizeMouseHookProc(int code, QObject* receiver, QEvent* event);
int CustomizeKeyboardHookProc(int code, QObject* receiver, QEvent* event);
int CustomizeCallWndHookProc(int code, QObject* receiver, QEvent* event);
