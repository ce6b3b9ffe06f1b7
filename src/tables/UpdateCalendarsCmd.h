#pragma once

#include "commands/DocumentCmd.h"
#include "tables/UpdateCalendarsEventsCmd.h"
#include "tables/UpdateCalendarsYearsCmd.h"

// A year update, then an events update, of every calendar of a document.
class UpdateCalendarsCmd : public DocumentCmd
{
public:
    UpdateCalendarsCmd(DornelDoc* document, int year, bool showHolidays, bool showPersonalEvents, int region,
                       bool ask, bool reapply);

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    void Do() override { Redo(); }

    const UpdateCalendarsYearsCmd& GetYearsCmd() const { return m_years; }

private:
    UpdateCalendarsYearsCmd m_years;
    UpdateCalendarsEventsCmd m_events;
};
