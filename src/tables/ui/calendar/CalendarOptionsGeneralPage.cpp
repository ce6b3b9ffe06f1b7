/*
 * Edits what the calendar's title shows and how day names and dates are written. Two local helpers
 * in OnInitDialog build the check boxes and radio groups, and a button's id within its group is
 * its position in the list. These positions are the choice numbers that the sheet's Get and
 * Set...Choice methods translate to and from the stored options, so the order of the entries
 * matters. OnKillActive stores everything when the page is left.
 */
#include "tables/ui/calendar/CalendarOptionsGeneralPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "tables/ui/calendar/CalendarOptionsSheet.h"
#include "tables/ui/calendar/CalendarOptionsStylePage.h"

CalendarOptionsGeneralPage::CalendarOptionsGeneralPage(CalendarOptionsSheet* sheet)
    : CPropertyPage(IDD,
                    sheet->IsWizardSheet() ? UINT(CalendarOptionsSheet::IDS_CAPTION) : UINT(IDS_CAPTION)),
      m_pSheet(sheet)
{
    m_psp.dwFlags &= ~DWORD(PSP_HASHELP);
}

BOOL CalendarOptionsGeneralPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto check = [&](UINT id, const char* text, bool on) {
        auto* box = new QCheckBox(QString::fromLatin1(text), this);
        box->setObjectName(QString::number(id));
        box->setChecked(on);
        layout->addWidget(box);
        return box;
    };
    m_pMonthName = check(IDC_MONTH_NAME, "Display the &month name", m_pSheet->Options().showMonthName);
    m_pYear = check(IDC_SHOW_YEAR, "Display the &year", m_pSheet->Options().showYear);
    auto group = [&](const char* title, std::initializer_list<std::pair<UINT, const char*>> entries,
                     int chosen) {
        auto* box = new QGroupBox(QString::fromLatin1(title), this);
        auto* boxLayout = new QVBoxLayout(box);
        auto* buttons = new QButtonGroup(this);
        int index = 0;
        for (const auto& [id, text] : entries) {
            auto* button = new QRadioButton(QString::fromLatin1(text), box);
            button->setObjectName(QString::number(id));
            buttons->addButton(button, index++);
            boxLayout->addWidget(button);
        }
        // button() returns null for a number outside the group, which leaves the group with
        // nothing checked.
        if (QAbstractButton* button = buttons->button(chosen))
            button->setChecked(true);
        layout->addWidget(box);
        return buttons;
    };
    // The order must match GetDayNameChoice: a dayLen of 3 gives choice 1 and checks
    // "Abbreviated", a dayLen of 0 gives choice 2 and checks "Full name". Moving an entry would
    // store the wrong length.
    m_pDayNames = group(
        "Day names",
        {{IDC_INITIALS, "Just &Initials"}, {IDC_ABBREVIATED, "&Abbreviated"}, {IDC_FULL_NAME, "&Full name"}},
        m_pSheet->GetDayNameChoice());
    m_pDates = group(
        "Dates",
        {{IDC_CARDINAL, "As &cardinal numbers 1, 2, 3"}, {IDC_ORDINAL, "As &ordinal numbers 1st, 2nd, 3rd"}},
        m_pSheet->GetDateChoice());
    layout->addStretch();
    return TRUE;
}

BOOL CalendarOptionsGeneralPage::OnSetActive()
{
    if (m_pSheet->IsWizardSheet())
        m_pSheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}

BOOL CalendarOptionsGeneralPage::OnKillActive()
{
    if (!m_pMonthName)
        return TRUE;
    m_pSheet->Options().showMonthName = m_pMonthName->isChecked();
    m_pSheet->Options().showYear = m_pYear->isChecked();
    // With nothing checked the id is -1, which SetDayNameChoice would turn into initials, so the
    // stored value is left untouched instead.
    if (m_pDayNames->checkedId() >= 0)
        m_pSheet->SetDayNameChoice(m_pDayNames->checkedId());
    if (m_pDates->checkedId() >= 0)
        m_pSheet->SetDateChoice(m_pDates->checkedId());
    return CPropertyPage::OnKillActive();
}

LRESULT CalendarOptionsGeneralPage::OnWizardBack()
{
    // From calendarType 2 up, Back jumps to the style page and skips the square page that lies
    // between. For lower types 0 means the page just before this one, so type 1 goes back to the
    // square page.
    return m_pSheet->Options().calendarType >= 2 ? LRESULT(CalendarOptionsStylePage::IDD) : 0;
}
