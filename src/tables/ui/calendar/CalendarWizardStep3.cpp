/*
 * Asks for the week's first day and the form of the day names, each as a group of radio buttons
 * built by AddChoices. The buttons' positions are the stored answers, so OnKillActive can copy the
 * checked ids straight back.
 */
#include "tables/ui/calendar/CalendarWizardStep3.h"

#include <QBoxLayout>
#include <QButtonGroup>

#include "tables/ui/calendar/CalendarWizard.h"

CalendarWizardStep3::CalendarWizardStep3(CalendarWizard* wizard)
    : CalendarWizardPage(IDD, wizard, PSWIZB_BACK | PSWIZB_NEXT)
{
}

BOOL CalendarWizardStep3::OnInitDialog()
{
    QBoxLayout* layout = GetContentLayout();
    const ICalendarWizard::Answers& answers = GetWizard()->Answers();
    // Sunday is 0 and Monday 1, by their order here.
    m_pWeekStart = AddChoices(this, layout, QStringLiteral("Which day should the week start on?"),
                              {{IDC_SUNDAY, "&Sunday"}, {IDC_MONDAY, "&Monday"}}, answers.weekStart);
    m_pDayNames = AddChoices(this, layout, QStringLiteral("How should the days be named?"),
                             {{IDC_INITIALS, "&Just initials"}, {IDC_ABBREVIATED, "&Abbreviated"},
                              {IDC_FULL_NAME, "&Full name"}},
                             answers.dayNames);
    layout->addStretch();
    return TRUE;
}

BOOL CalendarWizardStep3::OnKillActive()
{
    // An unbuilt group or one with nothing checked leaves its answer as it was.
    if (m_pWeekStart && m_pWeekStart->checkedId() >= 0)
        GetWizard()->Answers().weekStart = m_pWeekStart->checkedId();
    if (m_pDayNames && m_pDayNames->checkedId() >= 0)
        GetWizard()->Answers().dayNames = m_pDayNames->checkedId();
    return CalendarWizardPage::OnKillActive();
}
