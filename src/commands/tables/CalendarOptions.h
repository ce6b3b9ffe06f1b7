#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/mfc/Types.h"

class CalendarTableCmd;
class CalendarTableObject;
class DornelDoc;
namespace Table {
class TableFormat;
}

// The settings of a table calendar as its options sheet edits them.
struct CalendarOptions
{
    DWORD lcid = 2057;
    bool publicHolidays = false;
    bool personalEvents = false;
    int calendarType = 0;
    int year = 2000;
    int month = 0;
    int startDay = 0;
    bool roomForText = true;
    bool limitToFiveWeeks = false;
    bool showMonthName = false;
    bool showYear = false;
    int dayLen = 1;
    bool showOrdinals = false;

    // What a new calendar is offered: this month, weekdays across the top,
    // room to write, month name and year shown.
    static CalendarOptions CreationDefaults();
    static CalendarOptions ReadFrom(const CalendarTableObject& calendar);
    void WriteTo(CalendarTableObject& calendar) const;
    // The edit command of the settings that differ from the calendar's (the
    // locale and both event switches together), and the format when the
    // calendar has none or another.
    Kernel::CPtr<CalendarTableCmd> MakeEditCommand(const CalendarTableObject& calendar,
                                                   const Table::TableFormat* format,
                                                   DornelDoc* document) const;
};
