/*
 * Builds the year box and the month buttons from the sheet's options and writes them back when the
 * page is left. OnInitDialog creates the controls, so both control pointers are null before it has
 * run. OnKillActive is the gate: a year outside 1800 to 9999 keeps the user on the page, and
 * neither year nor month is stored until the year passes.
 */
#include "tables/ui/calendar/CalendarOptionsDatePage.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/tables/CalendarDates.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "tables/ui/calendar/CalendarOptionsSheet.h"

CalendarOptionsDatePage::CalendarOptionsDatePage(CalendarOptionsSheet* sheet)
    : CPropertyPage(IDD,
                    sheet->IsWizardSheet() ? UINT(CalendarOptionsSheet::IDS_CAPTION) : UINT(IDS_CAPTION)),
      m_pSheet(sheet)
{
    m_psp.dwFlags &= ~DWORD(PSP_HASHELP);
}

BOOL CalendarOptionsDatePage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Please type the year you want:"), this));
    m_pYear = new QSpinBox(this);
    m_pYear->setObjectName(QString::number(IDC_YEAR));
    // No thousands separators in a year.
    m_pYear->setGroupSeparatorShown(false);
    // The upper limit is 9999 * 10 + 9 = 99999, wider than the accepted years, so a wrong year
    // such as 1750 or 12000 can be typed and reaches the message in OnKillActive. With 1800 to
    // 9999 here the spin box itself would hold the value inside the limits.
    m_pYear->setRange(0, kLastYear * 10 + 9);
    m_pYear->setValue(m_pSheet->Options().year);
    layout->addWidget(m_pYear);
    m_pMonths = new QButtonGroup(this);
    auto* grid = new QGridLayout;
    for (int month = 0; month < CalendarDates::kMonthCount; ++month) {
        auto* button =
            new QRadioButton(QStringLiteral("&") + CalendarDates::GetMonthName(month).ToQString(), this);
        button->setObjectName(month == 0    ? QString::number(IDC_JANUARY)
                              : month == 11 ? QString::number(IDC_DECEMBER)
                                            : QStringLiteral("month%1").arg(month));
        m_pMonths->addButton(button, month);
        // Fills two columns of six from the top down: month 7 (August) goes to row 1, column 1.
        grid->addWidget(button, month % 6, month / 6);
    }
    if (QAbstractButton* chosen = m_pMonths->button(m_pSheet->Options().month))
        chosen->setChecked(true);
    layout->addLayout(grid);
    layout->addStretch();
    return TRUE;
}

BOOL CalendarOptionsDatePage::OnSetActive()
{
    if (m_pSheet->IsWizardSheet())
        m_pSheet->SetWizardButtons(PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}

BOOL CalendarOptionsDatePage::OnKillActive()
{
    if (!m_pYear)
        return TRUE;
    // Turns text still being typed into the value, so the check below sees what is on screen.
    m_pYear->interpretText();
    const int year = m_pYear->value();
    if (year < kFirstYear || year > kLastYear) {
        if (CWinApp* app = CWinApp::Get())
            app->DoMessageBox(LoadResString(IDS_BAD_YEAR), MB_OK, IDS_BAD_YEAR);
        m_pYear->selectAll();
        m_pYear->setFocus();
        return FALSE;
    }
    m_pSheet->Options().year = year;
    // checkedId() is -1 when no button is checked; the sheet then keeps its month.
    if (m_pMonths->checkedId() >= 0)
        m_pSheet->Options().month = m_pMonths->checkedId();
    return CPropertyPage::OnKillActive();
}
