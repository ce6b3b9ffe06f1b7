/*
 * Maps a calendar's type number to a newly made builder for that layout, which keeps a plain
 * pointer to the calendar, so the calendar has to outlive it.
 */
#include "tables/CalendarBuilderFactory.h"

#include "model/tables/CalendarTableObject.h"
#include "tables/CalendarBuilderMultiColumn.h"
#include "tables/CalendarBuilderSingleColumn.h"
#include "tables/CalendarBuilderSquareDaysLeft.h"
#include "tables/CalendarBuilderSquareDaysTop.h"

std::unique_ptr<ICalendarBuilder> MakeCalendarBuilder(CalendarTableObject& calendar, int type)
{
    switch (type) {
    case CalendarTableObject::SquareDaysTop:
        return std::make_unique<CalendarBuilderSquareDaysTop>(&calendar);
    case CalendarTableObject::SquareDaysLeft:
        return std::make_unique<CalendarBuilderSquareDaysLeft>(&calendar);
    case CalendarTableObject::SingleColumn:
        return std::make_unique<CalendarBuilderSingleColumn>(&calendar);
    case CalendarTableObject::TwoColumns:
    case CalendarTableObject::ThreeColumns:
    case CalendarTableObject::FourColumns:
        // The group count is the type's distance from TwoColumns plus 2, so ThreeColumns gives 3
        // as long as the three values stay consecutive.
        return std::make_unique<CalendarBuilderMultiColumn>(&calendar,
                                                            type - CalendarTableObject::TwoColumns + 2);
    default:
        // Callers get null for an unlisted type.
        return nullptr;
    }
}
