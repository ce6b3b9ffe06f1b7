/*
 * Edits the calendar options that matter to the square layouts. OnInitDialog builds the controls
 * from the sheet's options, OnSetActive greys them out when another layout is chosen, and
 * OnKillActive copies them back to the sheet. The page holds no values of its own, so an edit
 * lives in the controls until the page is left.
 */
#include "tables/ui/calendar/CalendarOptionsSquarePage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/tables/CalendarDates.h"
#include "tables/ui/calendar/CalendarOptionsSheet.h"

// The caption is picked once, here, so the sheet must already know whether it is a wizard when the
// page is built.
CalendarOptionsSquarePage::CalendarOptionsSquarePage(CalendarOptionsSheet* sheet)
    : CPropertyPage(IDD,
                    sheet->IsWizardSheet() ? UINT(CalendarOptionsSheet::IDS_CAPTION) : UINT(IDS_CAPTION)),
      m_pSheet(sheet)
{
    m_psp.dwFlags &= ~DWORD(PSP_HASHELP);
}

BOOL CalendarOptionsSquarePage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("&Which day do you want your weeks to begin on?"), this);
    layout->addWidget(label);
    m_pStartDay = new QComboBox(this);
    m_pStartDay->setObjectName(QString::number(IDC_START_DAY));
    // Names are added in weekday order, so a combo index is itself the weekday number kept in
    // startDay.
    for (int day = 0; day < CalendarDates::kWeekdayCount; ++day)
        m_pStartDay->addItem(CalendarDates::GetDayName(day).ToQString());
    m_pStartDay->setCurrentIndex(m_pSheet->Options().startDay);
    label->setBuddy(m_pStartDay);
    layout->addWidget(m_pStartDay);
    layout->addWidget(new QLabel(QStringLiteral("Do you want room to write in the date boxes?"), this));
    m_pRoomYes = new QRadioButton(QStringLiteral("&Yes"), this);
    m_pRoomYes->setObjectName(QString::number(IDC_ROOM_YES));
    m_pRoomNo = new QRadioButton(QStringLiteral("&No"), this);
    m_pRoomNo->setObjectName(QString::number(IDC_ROOM_NO));
    auto* room = new QButtonGroup(this);
    room->addButton(m_pRoomYes);
    room->addButton(m_pRoomNo);
    (m_pSheet->GetRoomToWriteChoice() == 0 ? m_pRoomYes : m_pRoomNo)->setChecked(true);
    layout->addWidget(m_pRoomYes);
    layout->addWidget(m_pRoomNo);
    m_pLimit = new QCheckBox(QStringLiteral("Limit weeks to &five rows"), this);
    m_pLimit->setObjectName(QString::number(IDC_FIVE_WEEKS));
    m_pLimit->setChecked(m_pSheet->Options().limitToFiveWeeks);
    layout->addWidget(m_pLimit);
    layout->addStretch();
    return TRUE;
}

BOOL CalendarOptionsSquarePage::OnSetActive()
{
    // Only the square layouts have these options.
    const bool square = m_pSheet->Options().calendarType <= 1;
    // The pointers are null until OnInitDialog has run, hence the test on each. Greyed controls
    // keep their values, and OnKillActive still stores them.
    for (QWidget* control : {static_cast<QWidget*>(m_pStartDay), static_cast<QWidget*>(m_pRoomYes),
                             static_cast<QWidget*>(m_pRoomNo), static_cast<QWidget*>(m_pLimit)})
        if (control)
            control->setEnabled(square);
    return CPropertyPage::OnSetActive();
}

BOOL CalendarOptionsSquarePage::OnKillActive()
{
    if (!m_pStartDay)
        return TRUE;
    // An empty selection gives index -1, which is stored as day 0.
    m_pSheet->Options().startDay = std::max(0, m_pStartDay->currentIndex());
    // Choice 0 means Yes and 1 means No, the same mapping OnInitDialog reads.
    m_pSheet->SetRoomToWriteChoice(m_pRoomYes->isChecked() ? 0 : 1);
    m_pSheet->Options().limitToFiveWeeks = m_pLimit->isChecked();
    return CPropertyPage::OnKillActive();
}
