/*
 * Shifts the year of each calendar in a document and rebuilds it through a CalendarTableCmd.
 * VisitDocument counts the calendars for the progress range and opens one transaction, in which
 * the commands of the whole walk run. VisitCalendarTableObject does nothing without that
 * transaction, so it has no effect when called before VisitDocument.
 */
#include "tables/CalendarsSetYearVisitor.h"

#include <algorithm>

#include "commands/tables/CalendarTableCmd.h"
#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/tables/CalendarTableObject.h"
#include "platform/common/ResourceStrings.h"
#include "tables/CalendarsGetYearVisitor.h"

namespace {
constexpr UINT kUpdatingCalendars = 5930;
// Bounds for the moved year. With bases 2024 and 2026 a calendar of 2025 goes to 2027; one whose
// sum comes to 10001 gets 9999 and loses its distance to the others.
constexpr int kFirstYear = 1800;
constexpr int kLastYear = 9999;
} // namespace

CalendarsSetYearVisitor::CalendarsSetYearVisitor(int oldBaseYear, int newBaseYear, bool askAutoFormat,
                                                 bool autoFormatAnswer)
    : m_nOldBaseYear(oldBaseYear), m_nNewBaseYear(newBaseYear), m_bAskAutoFormat(askAutoFormat),
      m_bAutoFormatAnswer(autoFormatAnswer)
{
}

CalendarsSetYearVisitor::~CalendarsSetYearVisitor() = default;

int CalendarsSetYearVisitor::VisitDocument(IDornelDoc* document)
{
    CalendarsGetYearVisitor counter;
    counter.VisitDocument(document);
    m_progress.SetRange(0, counter.GetCount(), 1);
    m_progress.SetStatusBar(LoadResString(kUpdatingCalendars));
    m_progress.Start();
    auto* doc = dynamic_cast<DornelDoc*>(document);
    // Held in a member because the calendar visits need it; it lives until the visitor is
    // destroyed or visits another document.
    if (doc)
        m_transaction = std::make_unique<CmdTransaction>(doc, CString());
    const int result = Visitor::VisitDocument(document);
    m_progress.Finish();
    return result;
}

int CalendarsSetYearVisitor::VisitCalendarTableObject(CalendarTableObject* calendar)
{
    auto* document = dynamic_cast<DornelDoc*>(calendar->GetDocument());
    if (!document || !m_transaction)
        return Continue;
    // The years a calendar can show; a move past them stops at the edge.
    const int year =
        std::clamp(m_nNewBaseYear + (calendar->GetYear() - m_nOldBaseYear), kFirstYear, kLastYear);
    Kernel::CPtr<CalendarTableCmd> command(new CalendarTableCmd(document));
    command->SetYear(year);
    Selection selection(document, calendar);
    // The call returns the answer to use from here on. Handing it to the next calendar is what
    // allows the question to be switched off after the first.
    m_bAutoFormatAnswer = CalendarTableCmd::ExecuteAndRebuild(command, &selection, *m_transaction,
                                                              m_bAskAutoFormat, m_bAutoFormatAnswer);
    m_bAskAutoFormat = false;
    m_progress.Step();
    return Continue;
}
