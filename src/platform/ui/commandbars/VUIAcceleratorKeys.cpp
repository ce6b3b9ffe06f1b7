/*
 * Connects one application-wide event filter to the shortcut contexts and translates between Qt
 * keys and virtual-key codes. InitAccelerators creates the filter, and the frame, exemption and
 * lookup functions forward to it, doing nothing or returning 0 while there is none. KeyOfEvent
 * turns a pressed key into the form the contexts are searched by, and SequenceOf goes the other
 * way for display in menus. ReleaseAccelerators takes the parts down again.
 */
#include "platform/ui/commandbars/VUIAcceleratorKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>

#include "platform/ui/commandbars/VUIAcceleratorFilter.h"

namespace VorelACC {

namespace {

// A guarded pointer: the filter is a child of the main window, so it may be deleted with the
// window, and this then reads null.
QPointer<VUIAcceleratorFilter>& Filter()
{
    static QPointer<VUIAcceleratorFilter> filter;
    return filter;
}

// The number row's shifted symbols on the usual layout, as their digits.
int DigitOfShifted(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Exclam:
        return '1';
    case Qt::Key_At:
        return '2';
    case Qt::Key_NumberSign:
        return '3';
    case Qt::Key_Dollar:
        return '4';
    case Qt::Key_Percent:
        return '5';
    case Qt::Key_AsciiCircum:
        return '6';
    case Qt::Key_Ampersand:
        return '7';
    case Qt::Key_Asterisk:
        return '8';
    case Qt::Key_ParenLeft:
        return '9';
    case Qt::Key_ParenRight:
        return '0';
    default:
        return 0;
    }
}

// Key_5 with the keypad modifier gives 0x65. Keys such as the keypad's Enter or Home give 0, and
// KeyOfEvent then looks them up as ordinary keys.
int KeypadKey(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return 0x60 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk:
        return 0x6A;
    case Qt::Key_Plus:
        return 0x6B;
    case Qt::Key_Minus:
        return 0x6D;
    case Qt::Key_Period:
        return 0x6E;
    case Qt::Key_Slash:
        return 0x6F;
    default:
        return 0;
    }
}

// Several Qt keys may share a code, and SequenceOf takes the first match, so order matters: 0x09
// shows as Tab rather than Backtab, and 0xBB as Equal rather than Plus.
constexpr std::pair<int, int> kNamedKeys[] = {
    {Qt::Key_Backspace, 0x08},  {Qt::Key_Tab, 0x09},    {Qt::Key_Backtab, 0x09}, {Qt::Key_Return, 0x0D},
    {Qt::Key_Enter, 0x0D},      {Qt::Key_Escape, 0x1B}, {Qt::Key_Space, 0x20},   {Qt::Key_PageUp, 0x21},
    {Qt::Key_PageDown, 0x22},   {Qt::Key_End, 0x23},    {Qt::Key_Home, 0x24},    {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},         {Qt::Key_Right, 0x27},  {Qt::Key_Down, 0x28},    {Qt::Key_Insert, 0x2D},
    {Qt::Key_Delete, 0x2E},     {Qt::Key_Equal, 0xBB},  {Qt::Key_Plus, 0xBB},    {Qt::Key_Minus, 0xBD},
    {Qt::Key_Underscore, 0xBD},
};

} // namespace

Key KeyOfEvent(const QKeyEvent& event)
{
    const int qtKey = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    Key key;
    if (modifiers & Qt::ShiftModifier)
        key.m_nModifiers |= kShift;
    if (modifiers & Qt::ControlModifier)
        key.m_nModifiers |= kControl;
    if (modifiers & Qt::AltModifier)
        key.m_nModifiers |= kAlt;
    if (modifiers & Qt::KeypadModifier)
        key.m_nKey = KeypadKey(qtKey);
    if (!key.m_nKey) {
        // Qt's codes for letters and digits equal their ASCII codes, which are also the
        // virtual-key codes, so they pass unchanged.
        if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
            key.m_nKey = qtKey;
        else if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
            key.m_nKey = 0x70 + (qtKey - Qt::Key_F1);
        else if (const int digit = (modifiers & Qt::ShiftModifier) ? DigitOfShifted(qtKey) : 0)
            key.m_nKey = digit;
        else
            for (const auto& [named, virtualKey] : kNamedKeys)
                if (named == qtKey)
                    key.m_nKey = virtualKey;
    }
    // Worked out from the final code, so it must follow all the mapping above.
    if (AcceleratorDef::IsExtended(key.m_nKey))
        key.m_nModifiers |= kExtended;
    return key;
}

QKeySequence SequenceOf(const Key& key)
{
    int qtKey = 0;
    Qt::KeyboardModifiers modifiers;
    if (key.m_nModifiers & kShift)
        modifiers |= Qt::ShiftModifier;
    if (key.m_nModifiers & kControl)
        modifiers |= Qt::ControlModifier;
    if (key.m_nModifiers & kAlt)
        modifiers |= Qt::AltModifier;
    const int vk = key.m_nKey;
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        qtKey = vk;
    else if (vk >= 0x70 && vk < 0x70 + 24)
        qtKey = Qt::Key_F1 + (vk - 0x70);
    else if (vk >= 0x60 && vk <= 0x69) {
        // The keypad modifier keeps 0x65 apart from the number row's '5'; without it KeyOfEvent
        // could not lead back to the same code.
        qtKey = Qt::Key_0 + (vk - 0x60);
        modifiers |= Qt::KeypadModifier;
    } else if (vk == 0x6B || vk == 0x6D || vk == 0x6A || vk == 0x6E || vk == 0x6F) {
        qtKey = vk == 0x6B   ? Qt::Key_Plus
                : vk == 0x6D ? Qt::Key_Minus
                : vk == 0x6A ? Qt::Key_Asterisk
                : vk == 0x6E ? Qt::Key_Period
                             : Qt::Key_Slash;
        modifiers |= Qt::KeypadModifier;
    } else {
        for (const auto& [named, virtualKey] : kNamedKeys)
            if (virtualKey == vk) {
                qtKey = named;
                break;
            }
    }
    // A code with no Qt key gives an empty sequence, which the menu code leaves out.
    if (!qtKey)
        return {};
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(qtKey)));
}

void InitAccelerators(Contexts& contexts, QMainWindow& window, CCmdTarget& target)
{
    SetContexts(&contexts);
    // A second call replaces the filter, since two on the application would both handle each key.
    // Frames and exemptions given to the old one go with it.
    if (Filter())
        delete Filter().data();
    auto* filter = new VUIAcceleratorFilter(window, target);
    Filter() = filter;
    qApp->installEventFilter(filter);
    filter->ShowKeysInMenus();
    // The handler asks Filter() on each refresh instead of capturing the pointer, so it does
    // nothing once the window has taken the filter with it.
    SetRefreshHandler([](ContextDef*) {
        if (Filter())
            Filter()->ShowKeysInMenus();
    });
}

void ReleaseAccelerators()
{
    // The handler and the filter go before the contexts, so neither is left to look up keys after
    // them.
    SetRefreshHandler({});
    if (Filter())
        delete Filter().data();
    SetContexts(nullptr);
}

void AddFrameWindow(QWidget* window, CCmdTarget& target, int menuContext)
{
    if (Filter() && window)
        Filter()->AddFrame(window, target, menuContext);
}

void RemoveFrameWindow(QWidget* window)
{
    if (Filter())
        Filter()->RemoveFrame(window);
}

void ExemptDialog(QWidget* window)
{
    if (Filter())
        Filter()->Exempt(window);
}

void UnexemptDialog(QWidget* window)
{
    if (Filter())
        Filter()->Unexempt(window);
}

int CommandForKey(QWidget* focus, const QKeyEvent& event)
{
    return Filter() ? Filter()->CommandFor(focus, event) : 0;
}

} // namespace VorelACC
