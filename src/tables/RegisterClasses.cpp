#include "model/tables/CalendarTableObject.h"
#include "platform/mfc/CObject.h"
#include "tables/CalendarBuilderFactory.h"
#include "tables/CalendarEvent.h"
#include "tables/CalendarEventManager.h"

// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references), and
// gives calendars their layout builders.
void RegisterTablesClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(CalendarEvent));
    CalendarEvent::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(CalendarEventManager));
    CalendarTableObject::SetBuilderFactory(&MakeCalendarBuilder);
}
