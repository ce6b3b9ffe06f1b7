// The scanner commands of the Insert menu (a part of InsertCmdTarget).
#include "app/cmdtargets/InsertCmdTarget.h"

#include "app/CMainFrame.h"

namespace {

constexpr UINT ID_INSERT_PICTURE_SELECT = 34676;
constexpr UINT ID_INSERT_PICTURE_ACQUIRE = 34673;

} // namespace

void InsertCmdTarget::MapScanCommands()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_INSERT_PICTURE_SELECT, [this] {
        if (CMainFrame* frame = GetMainFrame())
            frame->SelectSource();
    });
    // The pictures come back through the frame, which hands each to the
    // placing tool.
    map.OnCommand(ID_INSERT_PICTURE_ACQUIRE, [this] {
        if (CMainFrame* frame = GetMainFrame())
            frame->Acquire(1);
    });
}
