#include "model/tables/CalendarTableObject.h"
#include "tables/CalendarBuilderFactory.h"

// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references), and
// gives calendars their layout builders.
void RegisterTablesClasses()
{
    CalendarTableObject::SetBuilderFactory(&MakeCalendarBuilder);
}
