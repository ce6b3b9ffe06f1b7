/*
 * Declares an object that callers fill with a document, options and a format, then run, then read
 * back through the getters.
 */
#pragma once

#include <memory>

#include "commands/tables/ICalendarOptionsSheet.h"
#include "platform/mfc/CObject.h"

// The calendar options sheet as the calendar tools ask for it by name.
class CalendarOptionsRequest : public CObject, public ICalendarOptionsSheet
{
    // Dynamic creation uses the default constructor, so the document and the mode arrive through
    // SetDocument, which has to come before Run.
    DECLARE_DYNCREATE(CalendarOptionsRequest)

public:
    CalendarOptionsRequest();
    ~CalendarOptionsRequest() override;

    void SetDocument(DornelDoc* document, bool wizard) override;
    void SetOptions(const CalendarOptions& options) override { m_options = options; }
    const CalendarOptions& GetOptions() const override { return m_options; }
    void SetTableFormat(const Table::TableFormat* format) override;
    // The pointer belongs to this object and ends with the next SetTableFormat or confirmed Run.
    const Table::TableFormat* GetTableFormat() const override { return m_pFormat.get(); }
    int Run() override;

private:
    DornelDoc* m_pDocument = nullptr;
    bool m_bWizard = false;
    CalendarOptions m_options;
    std::unique_ptr<Table::TableFormat> m_pFormat;
};
