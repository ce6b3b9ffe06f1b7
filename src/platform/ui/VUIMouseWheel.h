#pragma once

#include <QPoint>

#include "platform/mfc/Types.h"

class QWidget;

// The program's wheel policy: the wheel turns what lies under the pointer,
// unless always-scroll says the focused view takes every turn.
class VUIMouseWheel
{
public:
    static VUIMouseWheel& Instance();

    bool IsAlwaysScroll() const { return m_bAlwaysScroll; }
    void SetAlwaysScroll(bool always) { m_bAlwaysScroll = always; }

    // Hands the turn to the window under the pointer (global position) as
    // a wheel event of its own; false when there is no such window.
    bool HandleMessage(UINT flags, short delta, const QPoint& global, QWidget* target, QWidget* from);

private:
    bool m_bAlwaysScroll = false;
};
