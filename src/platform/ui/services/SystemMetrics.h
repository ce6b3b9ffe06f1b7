#pragma once

#include "platform/mfc/Types.h"

// The pointer distances and times windows use to tell clicks, double
// clicks and drags apart, from the desktop's own settings.
enum : int
{
    SM_CXDOUBLECLK = 36,
    SM_CYDOUBLECLK = 37,
    SM_CXDRAG = 68,
    SM_CYDRAG = 69,
};

int GetSystemMetrics(int index);
UINT GetDoubleClickTime();
