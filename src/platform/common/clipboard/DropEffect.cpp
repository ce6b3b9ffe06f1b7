/*
 * Translates between DROPEFFECT bits and Qt's drop actions, and packs Qt's modifiers and buttons
 * into MK_ bits. Bits without a counterpart are ignored, and no state is kept. FromAction goes
 * through FromActions, so single and combined actions follow the same mapping.
 */
#include "platform/common/clipboard/DropEffect.h"

// A single effect: the move wins over the copy and the copy over the link,
// as a target that allows several means the strongest.
Qt::DropAction DropEffect::ToAction(DROPEFFECT effect)
{
    if (effect & DROPEFFECT_MOVE)
        return Qt::MoveAction;
    if (effect & DROPEFFECT_COPY)
        return Qt::CopyAction;
    if (effect & DROPEFFECT_LINK)
        return Qt::LinkAction;
    // Reached for DROPEFFECT_NONE and for the scroll bit alone; copy and move together, 1 | 2 = 3,
    // end at MoveAction above.
    return Qt::IgnoreAction;
}

Qt::DropActions DropEffect::ToActions(DROPEFFECT effects)
{
    Qt::DropActions actions;
    if (effects & DROPEFFECT_COPY)
        actions |= Qt::CopyAction;
    if (effects & DROPEFFECT_MOVE)
        actions |= Qt::MoveAction;
    if (effects & DROPEFFECT_LINK)
        actions |= Qt::LinkAction;
    return actions;
}

DROPEFFECT DropEffect::FromAction(Qt::DropAction action)
{
    return FromActions(Qt::DropActions(action));
}

DROPEFFECT DropEffect::FromActions(Qt::DropActions actions)
{
    DROPEFFECT effects = DROPEFFECT_NONE;
    if (actions & Qt::CopyAction)
        effects |= DROPEFFECT_COPY;
    if (actions & Qt::MoveAction)
        effects |= DROPEFFECT_MOVE;
    if (actions & Qt::LinkAction)
        effects |= DROPEFFECT_LINK;
    return effects;
}

DWORD DropEffect::KeyState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    // The two numberings differ, so a cast would not do: Qt::MiddleButton is 4, which is MK_SHIFT
    // here, while MK_MBUTTON is 0x0010.
    DWORD state = 0;
    if (buttons & Qt::LeftButton)
        state |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        state |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        state |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        state |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        state |= MK_CONTROL;
    if (modifiers & Qt::AltModifier)
        state |= MK_ALT;
    return state;
}
