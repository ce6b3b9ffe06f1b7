#pragma once

#include "commands/DocumentCmd.h"

class DornelDoc;

// Writes the holidays and personal events of a region into every calendar
// of a document from the event store. The day cells' changes run inside
// the transaction that runs this command and undo and redo with it.
class UpdateCalendarsEventsCmd : public DocumentCmd
{
public:
    UpdateCalendarsEventsCmd(DornelDoc* document, bool showHolidays, bool showPersonalEvents, int region);

    CString GetDescription(int maxLength) const override;
    void Undo() override {}
    // The first time the events are written.
    void Redo() override;
    void Do() override { Redo(); }

private:
    DornelDoc* m_pDocument;
    bool m_bShowHolidays;
    bool m_bShowPersonalEvents;
    int m_nRegion;
    bool m_bWritten = false;
};
