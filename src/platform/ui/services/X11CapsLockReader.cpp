#include "platform/ui/services/X11CapsLockReader.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace {

Display* ProgramDisplay()
{
    auto* application = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return application ? application->display() : nullptr;
}

} // namespace

bool X11CapsLockReader::IsOn() const
{
    Display* display = ProgramDisplay();
    if (!display)
        return false;
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success)
        return false;
    return (state.locked_mods & LockMask) != 0;
}

void X11CapsLockReader::Toggle()
{
    Display* display = ProgramDisplay();
    if (!display)
        return;
    // Locking or unlocking the modifier is what a press and release of the
    // key does, and it reaches the server before the next typed key.
    const bool on = IsOn();
    XkbLockModifiers(display, XkbUseCoreKbd, LockMask, on ? 0 : LockMask);
    XSync(display, False);
}
