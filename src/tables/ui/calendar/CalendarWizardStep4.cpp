/*
 * Asks whether the calendar needs room to write, and carries a second question on the month name
 * that is built but hidden. Both groups start from the wizard's answers and are written back when
 * the step is left.
 */
#include "tables/ui/calendar/CalendarWizardStep4.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QWidget>

#include "tables/ui/calendar/CalendarWizard.h"

CalendarWizardStep4::CalendarWizardStep4(CalendarWizard* wizard)
    : CalendarWizardPage(IDD, wizard, PSWIZB_BACK | PSWIZB_NEXT)
{
}

BOOL CalendarWizardStep4::OnInitDialog()
{
    QBoxLayout* layout = GetContentLayout();
    const ICalendarWizard::Answers& answers = GetWizard()->Answers();
    // Yes comes first, so a roomToWrite of 0 means yes and 1 means no.
    m_pRoom = AddChoices(this, layout, QStringLiteral("Do you want room to write in your calendar?"),
                         {{IDC_ROOM_YES, "&Yes"}, {IDC_ROOM_NO, "&No"}}, answers.roomToWrite);
    // The question has a widget of its own, so that hiding this one hides its label and buttons
    // together.
    m_pMonthQuestion = new QWidget(this);
    m_pMonthQuestion->setObjectName(QString::number(IDC_MONTH_QUESTION));
    auto* question = new QVBoxLayout(m_pMonthQuestion);
    question->setContentsMargins(0, 0, 0, 0);
    m_pMonthName = AddChoices(m_pMonthQuestion, question, QStringLiteral("Do you want the month name to be displayed?"),
                              {{IDC_MONTH_YES, "Ye&s"}, {IDC_MONTH_NO, "N&o"}}, answers.monthName);
    layout->addWidget(m_pMonthQuestion);
    layout->addStretch();
    return TRUE;
}

BOOL CalendarWizardStep4::OnSetActive()
{
    // Only room to write is asked.
    if (m_pMonthQuestion)
        m_pMonthQuestion->hide();
    return CalendarWizardPage::OnSetActive();
}

BOOL CalendarWizardStep4::OnKillActive()
{
    if (m_pRoom && m_pRoom->checkedId() >= 0)
        GetWizard()->Answers().roomToWrite = m_pRoom->checkedId();
    // The hidden group still has its initial button checked, so this writes back the value it was
    // built from.
    if (m_pMonthName && m_pMonthName->checkedId() >= 0)
        GetWizard()->Answers().monthName = m_pMonthName->checkedId();
    return CalendarWizardPage::OnKillActive();
}
