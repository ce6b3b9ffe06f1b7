/*
 * Edits the event choices of a calendar: personal events, public holidays and the holiday region.
 * The widgets are built from the sheet's options in OnInitDialog and written back in OnKillActive,
 * so the sheet holds the state shared with other pages.
 */
#include "tables/ui/CalendarOptionsEventsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/common/LocaleLanguageName.h"
#include "tables/ui/CalendarOptionsSheet.h"

namespace {
// The region the holidays fall back on.
constexpr DWORD kDefaultRegion = 2057;
} // namespace

// The sheet is read at once and kept as a pointer, so it must not be null and must outlive the
// page.
CalendarOptionsEventsPage::CalendarOptionsEventsPage(CalendarOptionsSheet* sheet)
    : CPropertyPage(IDD,
                    sheet->IsWizardSheet() ? UINT(CalendarOptionsSheet::IDS_CAPTION) : UINT(IDS_CAPTION)),
      m_pSheet(sheet)
{
    m_psp.dwFlags &= ~DWORD(PSP_HASHELP);
}

BOOL CalendarOptionsEventsPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    m_pPersonal = new QCheckBox(QStringLiteral("Add personal &events"), this);
    m_pPersonal->setObjectName(QString::number(IDC_PERSONAL));
    m_pPersonal->setChecked(m_pSheet->Options().personalEvents);
    layout->addWidget(m_pPersonal);
    m_pHolidays = new QCheckBox(QStringLiteral("Add public &holidays"), this);
    m_pHolidays->setObjectName(QString::number(IDC_HOLIDAYS));
    m_pHolidays->setChecked(m_pSheet->Options().publicHolidays);
    layout->addWidget(m_pHolidays);
    auto* label = new QLabel(QStringLiteral("&Region:"), this);
    layout->addWidget(label);
    m_pRegion = new QComboBox(this);
    m_pRegion->setObjectName(QString::number(IDC_REGION));
    label->setBuddy(m_pRegion);
    // The regions the holiday table names; until it is read, the default
    // region and the calendar's own locale.
    for (DWORD code : {kDefaultRegion, m_pSheet->Options().lcid}) {
        const CString name = GetLocaleLanguageName(int(code));
        if (!name.IsEmpty() && m_pRegion->findData(uint(code)) < 0)
            m_pRegion->addItem(name.ToQString(), uint(code));
    }
    // Prefers the calendar's locale, then the default region. If neither was added the index is -1
    // and nothing is selected.
    int chosen = m_pRegion->findData(uint(m_pSheet->Options().lcid));
    if (chosen < 0)
        chosen = m_pRegion->findData(uint(kDefaultRegion));
    m_pRegion->setCurrentIndex(chosen);
    // toggled fires on changes only, so the starting state is set by hand.
    m_pRegion->setEnabled(m_pHolidays->isChecked());
    connect(m_pHolidays, &QCheckBox::toggled, m_pRegion, &QWidget::setEnabled);
    layout->addWidget(m_pRegion);
    layout->addStretch();
    return TRUE;
}

BOOL CalendarOptionsEventsPage::OnSetActive()
{
    if (m_pSheet->IsWizardSheet())
        m_pSheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}

BOOL CalendarOptionsEventsPage::OnKillActive()
{
    // The widgets are created in OnInitDialog; without them there is nothing to read and the
    // options stay as they are.
    if (!m_pPersonal)
        return TRUE;
    m_pSheet->Options().personalEvents = m_pPersonal->isChecked();
    m_pSheet->Options().publicHolidays = m_pHolidays->isChecked();
    // With no region selected the stored locale is kept. Otherwise it is written even when
    // holidays are off.
    if (m_pRegion->currentIndex() >= 0)
        m_pSheet->Options().lcid = DWORD(m_pRegion->currentData().toUInt());
    return CPropertyPage::OnKillActive();
}
