/*
 * Lets the user pick one of six calendar layouts and, in wizard mode, steers the path that
 * follows. The radio buttons are numbered from 0 in table order, and that number is the
 * calendarType kept in the sheet's options. Leaving the page stores it, and OnWizardNext reads it
 * back to choose the next page.
 */
#include "tables/ui/calendar/CalendarOptionsStylePage.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include "tables/ui/calendar/CalendarOptionsGeneralPage.h"
#include "tables/ui/calendar/CalendarOptionsSheet.h"

CalendarOptionsStylePage::CalendarOptionsStylePage(CalendarOptionsSheet* sheet)
    : CPropertyPage(IDD,
                    sheet->IsWizardSheet() ? UINT(CalendarOptionsSheet::IDS_CAPTION) : UINT(IDS_CAPTION)),
      m_pSheet(sheet)
{
    m_psp.dwFlags &= ~DWORD(PSP_HASHELP);
}

BOOL CalendarOptionsStylePage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    m_pTypes = new QButtonGroup(this);
    const struct
    {
        UINT id;
        const char* text;
    } types[] = {{IDC_DAYS_TOP, "Square, with days along the &top"},
                 {IDC_DAYS_SIDE, "Square, with days do&wn the side"},
                 {IDC_SINGLE, "As a &single column"},
                 {IDC_DOUBLE, "As &double columns"},
                 {IDC_TREBLE, "As &treble columns"},
                 {IDC_QUADRUPLE, "As &quadruple columns"}};
    int type = 0;
    // The group id is the position in the table, not the IDC value, so reordering the entries
    // would change what a stored calendarType means.
    for (const auto& entry : types) {
        auto* button = new QRadioButton(QString::fromLatin1(entry.text), this);
        button->setObjectName(QString::number(entry.id));
        m_pTypes->addButton(button, type++);
        layout->addWidget(button);
    }
    if (QAbstractButton* chosen = m_pTypes->button(m_pSheet->Options().calendarType))
        chosen->setChecked(true);
    layout->addStretch();
    return TRUE;
}

BOOL CalendarOptionsStylePage::OnSetActive()
{
    if (m_pSheet->IsWizardSheet())
        m_pSheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}

BOOL CalendarOptionsStylePage::OnKillActive()
{
    // checkedId is -1 when no button is checked; the stored type then stays as it was.
    if (m_pTypes && m_pTypes->checkedId() >= 0)
        m_pSheet->Options().calendarType = m_pTypes->checkedId();
    return CPropertyPage::OnKillActive();
}

LRESULT CalendarOptionsStylePage::OnWizardNext()
{
    // The day lists have no square options.
    OnKillActive();
    // The choice has to be stored first, as the test reads the sheet. Type 2, the single column,
    // jumps to the general page by its id; type 1 returns 0, which moves on to the next page in
    // order.
    return m_pSheet->Options().calendarType >= 2 ? LRESULT(CalendarOptionsGeneralPage::IDD) : 0;
}
