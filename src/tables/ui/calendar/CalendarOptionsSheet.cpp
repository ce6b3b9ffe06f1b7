/*
 * Owns the six pages and the values they share, and runs them as a wizard or as tabs. DoModal
 * creates the pages on its first call, and each page reads and writes the sheet's options through
 * the pointer it is given.
 */
#include "tables/ui/calendar/CalendarOptionsSheet.h"

#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/table/TableFormat.h"
#include "platform/table/TableFormats.h"
#include "tables/ui/calendar/CalendarOptionsDatePage.h"
#include "tables/ui/calendar/CalendarOptionsEventsPage.h"
#include "tables/ui/calendar/CalendarOptionsFormatPage.h"
#include "tables/ui/calendar/CalendarOptionsGeneralPage.h"
#include "tables/ui/calendar/CalendarOptionsSquarePage.h"
#include "tables/ui/calendar/CalendarOptionsStylePage.h"

CalendarOptionsSheet::CalendarOptionsSheet(DornelDoc* document, bool wizard, QWidget* parent)
    : CPropertySheet(UINT(IDS_CAPTION), parent, 0), m_pDocument(document), m_bWizard(wizard)
{
    setObjectName(QStringLiteral("CalendarOptionsSheet"));
}

CalendarOptionsSheet::~CalendarOptionsSheet()
{
    // The base class holds plain pointers to the pages, so they are taken out before m_pages
    // deletes them.
    for (const auto& page : m_pages)
        RemovePage(page.get());
}

int CalendarOptionsSheet::GetDayNameChoice() const
{
    // Lengths other than 0 and 3 count as initials: a dayLen of 2 shows as choice 0 and is written
    // back as 1.
    return m_options.dayLen == 0 ? 2 : m_options.dayLen == 3 ? 1 : 0;
}

void CalendarOptionsSheet::SetDayNameChoice(int choice)
{
    m_options.dayLen = choice == 2 ? 0 : choice == 1 ? 3 : 1;
}

void CalendarOptionsSheet::SetTableFormat(const Table::TableFormat* format)
{
    if (!format && m_pDocument && m_pDocument->GetTableFormats())
        format = m_pDocument->GetTableFormats()->GetDefaultFormat(true);
    // Stays null when there is no format and no document default to clone. The clone is made
    // before the old format is deleted, so the sheet's own format may be passed in.
    m_pFormat.reset(format ? format->Clone() : nullptr);
}

INT_PTR CalendarOptionsSheet::DoModal()
{
    if (!m_bWizard)
        SetTitle(LoadResString(IDS_PROPERTIES));
    // A second DoModal reuses the pages; adding them again would double them. The order here is
    // the order of the wizard's steps.
    if (m_pages.empty()) {
        m_pages.push_back(std::make_unique<CalendarOptionsDatePage>(this));
        m_pages.push_back(std::make_unique<CalendarOptionsStylePage>(this));
        m_pages.push_back(std::make_unique<CalendarOptionsSquarePage>(this));
        m_pages.push_back(std::make_unique<CalendarOptionsGeneralPage>(this));
        m_pages.push_back(std::make_unique<CalendarOptionsEventsPage>(this));
        m_pages.push_back(std::make_unique<CalendarOptionsFormatPage>(this));
        for (const auto& page : m_pages)
            AddPage(page.get());
    }
    if (!m_pFormat)
        SetTableFormat(nullptr);
    if (m_bWizard)
        SetWizardMode();
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~DWORD(PSH_HASHELP);
    return CPropertySheet::DoModal();
}
