#pragma once

#include "commands/DocumentCmd.h"

class DornelDoc;

// Moves every calendar of a document to another year, keeping the years
// between calendars, and writes the year into the document's "Calendar
// Year" wizard fields. The calendars' rebuilds run inside the transaction
// that runs this command and undo and redo with it; Undo and Redo here
// give the wizard fields their year.
class UpdateCalendarsYearsCmd : public DocumentCmd
{
public:
    UpdateCalendarsYearsCmd(DornelDoc* document, int year, bool ask, bool reapply);

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    // The first time the calendars move; afterwards only the fields.
    void Redo() override;
    void Do() override { Redo(); }

    // The year most calendars showed when the command ran (0 without).
    int GetOldYear() const { return m_nOldYear; }

private:
    void SetYearFields(int year);

    DornelDoc* m_pDocument;
    int m_nNewYear;
    bool m_bAsk;
    bool m_bReapply;
    int m_nOldYear = 0;
    bool m_bMoved = false;
};
