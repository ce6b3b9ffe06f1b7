#pragma once

#include <QByteArray>

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

// A window's placement as it is stored: 44 bytes, eleven little-endian
// 32-bit fields in this order.
struct WINDOWPLACEMENT
{
    UINT length = 44;
    UINT flags = 0;
    UINT showCmd = 1;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};

// Remembers a window's placement in the user registry under a value name
// of the window's choosing, and gives it back only while its normal
// rectangle is still on a screen.
class WindowPlacement
{
public:
    static constexpr int kSize = 44;

    explicit WindowPlacement(const CString& valueName);
    virtual ~WindowPlacement();

    int Save(const WINDOWPLACEMENT& placement);
    bool Load(WINDOWPLACEMENT& placement);

    static QByteArray ToBytes(const WINDOWPLACEMENT& placement);
    // False, the record untouched, unless there are exactly 44 bytes.
    static bool FromBytes(const QByteArray& bytes, WINDOWPLACEMENT& placement);
    // Whether any part of the rectangle lies on one of the screens.
    static bool RectVisible(const RECT& rect);

private:
    CString m_strValueName;
};
