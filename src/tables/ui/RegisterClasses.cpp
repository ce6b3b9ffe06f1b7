/*
 * Enters the library's dialog classes in the run-time class registry, so that callers can create
 * them by name without including their headers. It has to run before the first such lookup.
 */
#include "tables/ui/calendar/CalendarEventsRequest.h"
#include "tables/ui/calendar/CalendarOptionsRequest.h"
#include "tables/ui/calendar/CalendarWizardRequest.h"
#include "tables/ui/calendar/CalendarDetailsYearRequest.h"
#include "tables/ui/CreateTableRequest.h"
#include "tables/ui/TableAutoFormatRequest.h"
#include "tables/ui/TableCellPropertiesRequest.h"
#include "tables/ui/TableDimensionRequest.h"
#include "tables/ui/TableFormatsRequest.h"
#include "tables/ui/TableInsertRequest.h"
#include "tables/ui/NumberFormatRequest.h"
#include "tables/ui/TableSortSheet.h"

// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
void RegisterTablesUiClasses()
{
    // RUNTIME_CLASS names the class's static descriptor, which needs the full class declaration
    // and makes the linker keep the object file defining it. A new class therefore needs both its
    // include above and a line here.
    CRuntimeClass::Register(RUNTIME_CLASS(CreateTableRequest));
    CRuntimeClass::Register(RUNTIME_CLASS(CalendarOptionsRequest));
    CRuntimeClass::Register(RUNTIME_CLASS(CalendarWizardRequest));
    CRuntimeClass::Register(RUNTIME_CLASS(CalendarDetailsYearRequest));
    CRuntimeClass::Register(RUNTIME_CLASS(CalendarEventsRequest));
    CRuntimeClass::Register(RUNTIME_CLASS(TableInsertRequest));
    CRuntimeClass::Register(RUNTIME_CLASS(TableAutoFormatRequest));
    CRuntimeClass::Register(RUNTIME_CLASS(TableCellPropertiesRequest));
    CRuntimeClass::Register(RUNTIME_CLASS(TableDimensionRequest));
    CRuntimeClass::Register(RUNTIME_CLASS(TableFormatsRequest));
    CRuntimeClass::Register(RUNTIME_CLASS(NumberFormatRequest));
    CRuntimeClass::Register(RUNTIME_CLASS(TableSortSheet));
}
