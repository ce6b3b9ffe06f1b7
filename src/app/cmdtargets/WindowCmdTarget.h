#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

// The window command that closes every open site with one question; the
// other window commands are the frame's.
class WindowCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(WindowCmdTarget)

public:
    static constexpr UINT ID_WINDOW_CLOSEALL = 35384;

    WindowCmdTarget();

    // Asks once about every modified site: Yes saves them all (one failed
    // save keeps every window open), No drops the changes, Cancel keeps
    // everything. Then every document closes without asking again.
    void CloseAll();
};
