#pragma once

#include "platform/mfc/Types.h"

namespace Story {
class CLogPos;
}

// Clears the site-check warning bits (all of them for 0) of the object
// the main window's active view shows the position's story in, as its
// own undoable step; nothing without such a view or object.
void ClearTextObjectWebErrorAction(const Story::CLogPos& position, DWORD bits);
