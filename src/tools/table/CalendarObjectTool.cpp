#include "tools/table/CalendarObjectTool.h"

#include <QTimer>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "model/Selection.h"

IMPLEMENT_DYNCREATE(CalendarObjectTool, SelectTool)

void CalendarObjectTool::PostEditCalendar()
{
    const DornelApp* app = DornelApp::Get();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    if (!frame)
        return;
    // Posted: the command runs after the key or click is done with.
    QTimer::singleShot(0, frame->GetWidget(), [frame] { frame->OnCmdMsg(ID_EDIT_CALENDAR, CN_COMMAND); });
}

void CalendarObjectTool::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (key == kEnter) {
        PostEditCalendar();
        return;
    }
    SelectTool::OnKeyDown(key, repeat, flags);
}

void CalendarObjectTool::OnDoubleClick(UINT flags, int x, int y)
{
    Selection* selection = GetSelection();
    DrawObject* object = selection ? selection->GetSingleObject() : nullptr;
    if (object && HitObjectBounds(object, CPoint(x, y)))
        PostEditCalendar();
}
