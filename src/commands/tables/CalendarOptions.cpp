/*
 * Moves calendar settings between a plain options structure and a table calendar. ReadFrom takes a
 * snapshot, and edited options go back either straight through WriteTo or as a CalendarTableCmd
 * that holds just the differences. MakeEditCommand uses ReadFrom for its comparison, so a setting
 * added to one of these methods has to be added to the others too.
 */
#include "commands/tables/CalendarOptions.h"

#include <QDate>

#include "commands/tables/CalendarTableCmd.h"
#include "model/tables/CalendarTableObject.h"
#include "platform/table/TableFormat.h"

CalendarOptions CalendarOptions::CreationDefaults()
{
    CalendarOptions options;
    const QDate today = QDate::currentDate();
    options.year = today.year();
    // QDate counts months from 1, the calendar from 0: June is 6 there and 5 here.
    options.month = today.month() - 1;
    options.showMonthName = true;
    options.showYear = true;
    return options;
}

CalendarOptions CalendarOptions::ReadFrom(const CalendarTableObject& calendar)
{
    CalendarOptions options;
    options.lcid = calendar.GetLcid();
    options.publicHolidays = calendar.GetPublicHolidays();
    options.personalEvents = calendar.GetPersonalEvents();
    options.calendarType = calendar.GetCalendarType();
    options.year = calendar.GetYear();
    options.month = calendar.GetMonth();
    options.startDay = calendar.GetStartDay();
    options.roomForText = calendar.GetRoomForText();
    options.limitToFiveWeeks = calendar.GetLimitToFiveWeeks();
    options.showMonthName = calendar.GetShowMonthName();
    options.showYear = calendar.GetShowYear();
    options.dayLen = calendar.GetDayLen();
    options.showOrdinals = calendar.GetShowOrdinals();
    return options;
}

// Writes every setting without keeping the old values, so nothing here can be undone; changes that
// need Undo go through MakeEditCommand.
void CalendarOptions::WriteTo(CalendarTableObject& calendar) const
{
    calendar.SetLcid(lcid);
    calendar.SetPublicHolidays(publicHolidays);
    calendar.SetPersonalEvents(personalEvents);
    calendar.SetCalendarType(calendarType);
    calendar.SetYear(year);
    calendar.SetMonth(month);
    calendar.SetStartDay(startDay);
    calendar.SetRoomForText(roomForText);
    calendar.SetLimitToFiveWeeks(limitToFiveWeeks);
    calendar.SetShowMonthName(showMonthName);
    calendar.SetShowYear(showYear);
    calendar.SetDayLen(dayLen);
    calendar.SetShowOrdinals(showOrdinals);
}

// Compares with the calendar as it is now, so call it before writing any new value there. With no
// difference the command comes back untouched, not null, and its stage of -1 still asks for a full
// rebuild.
Kernel::CPtr<CalendarTableCmd> CalendarOptions::MakeEditCommand(const CalendarTableObject& calendar,
                                                                const Table::TableFormat* format,
                                                                DornelDoc* document) const
{
    Kernel::CPtr<CalendarTableCmd> command(new CalendarTableCmd(document));
    const CalendarOptions was = ReadFrom(calendar);
    // A change of one records all three: moving lcid from 2057 to 1033 also records both switches,
    // even when they stay off.
    if (lcid != was.lcid || publicHolidays != was.publicHolidays || personalEvents != was.personalEvents) {
        command->SetLcid(lcid);
        command->SetPublicHolidays(publicHolidays);
        command->SetPersonalEvents(personalEvents);
    }
    if (calendarType != was.calendarType)
        command->SetCalendarType(calendarType);
    if (year != was.year)
        command->SetYear(year);
    if (month != was.month)
        command->SetMonth(month);
    if (startDay != was.startDay)
        command->SetStartDay(startDay);
    if (dayLen != was.dayLen)
        command->SetDayLen(dayLen);
    if (roomForText != was.roomForText)
        command->SetRoomForText(roomForText);
    if (showMonthName != was.showMonthName)
        command->SetShowMonthName(showMonthName);
    if (showYear != was.showYear)
        command->SetShowYear(showYear);
    if (showOrdinals != was.showOrdinals)
        command->SetShowOrdinals(showOrdinals);
    if (limitToFiveWeeks != was.limitToFiveWeeks)
        command->SetLimitToFiveWeeks(limitToFiveWeeks);
    // Formats are told apart by GUID alone, and a null format means no change rather than removal.
    const Table::TableFormat* current = calendar.GetTableFormat();
    if (format && (!current || !current->MatchesGuid(format->GetGuid())))
        command->SetAutoFormat(format);
    return command;
}
