#pragma once

#include "platform/mfc/Types.h"

class QWidget;

namespace VorelGDI {
class CFill;
}

// What a swatch grid's code carries to the command families: the header
// of a control notification (no window, the grid's id, the code) and the
// cell's fill, which stays the grid's.
struct SwatchNotify
{
    QWidget* m_pWindow;
    UINT m_nId;
    int m_nCode;
    const VorelGDI::CFill* m_pFill;
};
