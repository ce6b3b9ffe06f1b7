/*
 * Moves calendars through a CalendarsSetYearVisitor and keeps the year fields in step. The move
 * happens once, guarded by m_bMoved, while the fields are rewritten on every Redo and Undo.
 */
#include "tables/UpdateCalendarsYearsCmd.h"

#include "document/DornelDoc.h"
#include "model/text/fields/ReplaceWizardFieldGlyph.h"
#include "platform/common/ResourceStrings.h"
#include "tables/CalendarsGetYearVisitor.h"
#include "tables/CalendarsSetYearVisitor.h"

namespace {
constexpr UINT kDescription = 1410;
const char16_t* const kYearField = u"Calendar Year";
} // namespace

UpdateCalendarsYearsCmd::UpdateCalendarsYearsCmd(DornelDoc* document, int year, bool ask, bool reapply)
    : m_pDocument(document), m_nNewYear(year), m_bAsk(ask), m_bReapply(reapply)
{
}

CString UpdateCalendarsYearsCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

void UpdateCalendarsYearsCmd::SetYearFields(int year)
{
    if (m_pDocument)
        ReplaceWizardFieldGlyph().ReplaceAll(*m_pDocument, CString(kYearField), CString(QString::number(year)));
}

void UpdateCalendarsYearsCmd::Redo()
{
    if (!m_pDocument)
        return;
    if (!m_bMoved) {
        CalendarsGetYearVisitor years;
        years.VisitDocument(m_pDocument);
        // Must be read before the move, which changes the years it is counted from. It is both the
        // base of the move and the year Undo writes back: calendars of 2024, 2024 and 2025 give
        // 2024, and a new year of 2026 takes them to 2026, 2026 and 2027.
        m_nOldYear = years.GetMostCommonYear();
        if (years.GetCount() > 0) {
            CalendarsSetYearVisitor move(m_nOldYear, m_nNewYear, m_bAsk, m_bReapply);
            move.VisitDocument(m_pDocument);
        }
        m_bMoved = true;
    }
    SetYearFields(m_nNewYear);
}

void UpdateCalendarsYearsCmd::Undo()
{
    SetYearFields(m_nOldYear);
}
