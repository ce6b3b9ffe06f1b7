#pragma once

#include "tools/PlacementTool.h"

class Spread;

// Creates a calendar: the user clicks or drags out a rectangle, the
// calendar options wizard asks for its settings, and the calendar is built,
// inserted and selected as one undo step.
class CalendarCreateTool : public PlacementTool
{
    DECLARE_DYNCREATE(CalendarCreateTool)

public:
    // The wizard, then the calendar over the rectangle (at its default size
    // from the rectangle's corner for a click); nothing on Cancel.
    void CreateCalendarInRect(Spread* spread, const CRect& rect, bool click);

    bool KeepsTemporaryOverride() override { return true; }
    void GetPlacementName(CString& name) override;
    void OnDragEnd(UINT flags) override;
    bool GetCursor(QCursor& cursor) override;
};
