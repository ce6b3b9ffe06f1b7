#pragma once

#include <memory>

#include "document/DNProgress.h"
#include "model/visitors/Visitor.h"

class CmdTransaction;

// Moves every calendar of a document by the distance between two base
// years, so calendars of different years keep their distance, and rebuilds
// each. The re-apply question is asked once, for the first calendar.
class CalendarsSetYearVisitor : public Visitor
{
public:
    CalendarsSetYearVisitor(int oldBaseYear, int newBaseYear, bool askAutoFormat, bool autoFormatAnswer);
    ~CalendarsSetYearVisitor() override;

    int VisitDocument(IDornelDoc* document) override;
    int VisitCalendarTableObject(CalendarTableObject* calendar) override;

    bool GetAutoFormatAnswer() const { return m_bAutoFormatAnswer; }
    const DNProgress& GetProgress() const { return m_progress; }

private:
    int m_nOldBaseYear;
    int m_nNewBaseYear;
    bool m_bAskAutoFormat;
    bool m_bAutoFormatAnswer;
    DNProgress m_progress;
    std::unique_ptr<CmdTransaction> m_transaction;
};
