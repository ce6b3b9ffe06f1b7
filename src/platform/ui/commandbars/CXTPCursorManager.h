#pragma once

#include <QCursor>

#include "platform/mfc/Types.h"

// The program's own cursors: PNG pictures under ":/cursors/<id>.png", each
// with its hot spot in the picture's "HotSpot" text ("x,y"; the centre
// when absent). An id without a picture gives the arrow.
class CXTPCursorManager
{
public:
    static QCursor LoadCursorW(UINT id);
};
