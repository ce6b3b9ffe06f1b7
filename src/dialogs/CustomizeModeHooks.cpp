#include "dialogs/CustomizeModeHooks.h"

namespace {

CustomizeModeHooks* s_pActive = nullptr;

} // namespace

CustomizeModeHooks::CustomizeModeHooks(HookEntry::Filter mouse, HookEntry::Filter keyboard, HookEntry::Filter window)
    : m_mouse(HookEntry::Mouse, std::move(mouse)), m_keyboard(HookEntry::Keyboard, std::move(keyboard)),
      m_callWindow(HookEntry::CallWindow, std::move(window))
{
    s_pActive = this;
}

CustomizeModeHooks::~CustomizeModeHooks()
{
    UnhookAll();
    if (s_pActive == this)
        s_pActive = nullptr;
}

CustomizeModeHooks* CustomizeModeHooks::GetActive()
{
    return s_pActive;
}

void CustomizeModeHooks::SetAll()
{
    m_mouse.Set();
    m_keyboard.Set();
    m_callWindow.Set();
}

void CustomizeModeHooks::UnhookAll()
{
    m_mouse.Unhook();
    m_keyboard.Unhook();
    m_callWindow.Unhook();
}

int CustomizeMouseHookProc(int code, QObject* receiver, QEvent* event)
{
    return s_pActive ? s_pActive->GetMouse().Dispatch(code, receiver, event) : 0;
}

int CustomizeKeyboardHookProc(int code, QObject* receiver, QEvent* event)
{
    return s_pActive ? s_pActive->GetKeyboard().Dispatch(code, receiver, event) : 0;
}

int CustomizeCallWndHookProc(int code, QObject* receiver, QEvent* event)
{
    return s_pActive ? s_pActive->GetCallWindow().Dispatch(code, receiver, event) : 0;
}
