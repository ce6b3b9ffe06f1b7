#pragma once

#include "commands/tables/CalendarOptions.h"

class DornelDoc;
namespace Table {
class TableFormat;
}

// The calendar options sheet ("CalendarOptionsSheet"): in wizard mode it
// makes a calendar (Finish answers ID_WIZFINISH), otherwise it edits one
// (OK answers IDOK). The caller fills it before running it.
class ICalendarOptionsSheet
{
public:
    virtual ~ICalendarOptionsSheet() = default;

    virtual void SetDocument(DornelDoc* document, bool wizard) = 0;
    virtual void SetOptions(const CalendarOptions& options) = 0;
    virtual const CalendarOptions& GetOptions() const = 0;
    // Keeps a clone; null takes the document's default calendar format.
    virtual void SetTableFormat(const Table::TableFormat* format) = 0;
    virtual const Table::TableFormat* GetTableFormat() const = 0;
    // ID_WIZFINISH, IDOK or IDCANCEL.
    virtual int Run() = 0;
};
