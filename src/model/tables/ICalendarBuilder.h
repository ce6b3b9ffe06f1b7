#pragma once

class IDornelDoc;
namespace Table {
class TableFormat;
}

// The steps that give a calendar table its grid, texts, sizes and cell
// designations for one layout. The builders run table commands, which live
// above the model, so the calendar reaches them through this face.
class ICalendarBuilder
{
public:
    virtual ~ICalendarBuilder() = default;
    // The calendar type the builder serves (0 to 5).
    virtual int GetCalendarType() const = 0;
    virtual void Build(IDornelDoc* document) = 0;
    virtual void Restructure(bool resetColumnWidths) = 0;
    virtual void WriteText() = 0;
    virtual void FitText() = 0;
    virtual void ApplyDesignations() = 0;
    virtual void ApplyTableFormat(const Table::TableFormat* format, bool reapply) = 0;
    // The holidays and personal events of the region written into the days.
    virtual void WriteEvents(bool holidays, bool personal, int region) = 0;
    virtual int GetRowCount() const = 0;
    virtual int GetColumnCount() const = 0;
};
