#pragma once

#include "tools/table/TableEditTool.h"

class CalendarTableObject;

// The edit tool of a table calendar. Selected as an object, its context
// bar changes the calendar's month and year; inside the cells it edits as
// a table does.
class CalendarEditTool : public TableEditTool
{
    DECLARE_DYNCREATE(CalendarEditTool)

public:
    enum : UINT
    {
        ID_MONTH_LABEL = 34083,
        ID_MONTH = 31355,
        ID_YEAR_LABEL = 34085,
        ID_YEAR = 31356,
        ID_EDIT_CALENDAR = 34225,
        ID_CALENDAR_EVENTS = 35241,
        // A year the field refuses (the field's first keystroke).
        kRefusedYear = 1,
    };

    CalendarEditTool();

    void BuildContextToolbar() override;
    // The single selected calendar, or null.
    CalendarTableObject* GetCalendar() const;

    // The month (0-11) or year the boxes asked for, as one step that asks
    // whether to apply the format again; nothing for the calendar's own.
    void ChangeMonth(int month);
    void ChangeYear(int year);

private:
    void Change(int month, int year);
};
