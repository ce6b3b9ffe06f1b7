#pragma once

#include "tools/SelectTool.h"

// The tool of a calendar selected as an object: Enter, or a double click
// on it, opens the calendar's options ("Edit Calendar").
class CalendarObjectTool : public SelectTool
{
    DECLARE_DYNCREATE(CalendarObjectTool)

public:
    enum : UINT
    {
        ID_EDIT_CALENDAR = 34225,
        kEnter = 13,
    };

    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnDoubleClick(UINT flags, int x, int y) override;

private:
    static void PostEditCalendar();
};
