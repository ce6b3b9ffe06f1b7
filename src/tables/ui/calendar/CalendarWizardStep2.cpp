/*
 * Asks for the calendar's year and month. OnInitDialog fills the controls from the wizard's
 * answers, and OnKillActive checks the year before it writes either answer back, so a refused year
 * leaves both unchanged.
 */
#include "tables/ui/calendar/CalendarWizardStep2.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "model/tables/CalendarDates.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "tables/ui/calendar/CalendarWizard.h"

CalendarWizardStep2::CalendarWizardStep2(CalendarWizard* wizard)
    : CalendarWizardPage(IDD, wizard, PSWIZB_BACK | PSWIZB_NEXT)
{
}

BOOL CalendarWizardStep2::OnInitDialog()
{
    QBoxLayout* layout = GetContentLayout();
    layout->addWidget(new QLabel(QStringLiteral("Type the year you want."), this));
    m_pYear = new QLineEdit(QString::number(GetWizard()->Answers().year), this);
    m_pYear->setObjectName(QString::number(IDC_YEAR));
    layout->addWidget(m_pYear);
    layout->addWidget(new QLabel(QStringLiteral("Select the month you want."), this));
    m_pMonths = new QButtonGroup(this);
    auto* grid = new QGridLayout;
    for (int month = 0; month < CalendarDates::kMonthCount; ++month) {
        auto* button = new QRadioButton(QStringLiteral("&") + CalendarDates::GetMonthName(month).ToQString(), this);
        button->setObjectName(month == 0    ? QString::number(IDC_JANUARY)
                              : month == 11 ? QString::number(IDC_DECEMBER)
                                            : QStringLiteral("month%1").arg(month));
        // The button id is the month counted from 0, the same number the answers hold.
        m_pMonths->addButton(button, month);
        // Months run down two columns of six: month 7, August, lands in row 1 of column 1.
        grid->addWidget(button, month % 6, month / 6);
    }
    if (QAbstractButton* chosen = m_pMonths->button(GetWizard()->Answers().month))
        chosen->setChecked(true);
    layout->addLayout(grid);
    layout->addStretch();
    return TRUE;
}

BOOL CalendarWizardStep2::OnKillActive()
{
    // Without controls there is nothing to check or store.
    if (!m_pYear)
        return TRUE;
    bool integer = false;
    // Spaces around the number are accepted, so " 1999 " gives 1999; empty text or "19a" fails.
    const int year = m_pYear->text().trimmed().toInt(&integer);
    if (!integer) {
        // Without an application object no message appears, but the step is still kept.
        if (CWinApp* app = CWinApp::Get())
            app->DoMessageBox(LoadResString(IDS_NOT_AN_INTEGER), MB_OK | MB_ICONWARNING, IDS_NOT_AN_INTEGER);
        m_pYear->selectAll();
        m_pYear->setFocus();
        // FALSE keeps the step active, with the text selected for retyping.
        return FALSE;
    }
    GetWizard()->Answers().year = year;
    if (m_pMonths->checkedId() >= 0)
        GetWizard()->Answers().month = m_pMonths->checkedId();
    return CalendarWizardPage::OnKillActive();
}
