/*
 * Shows the two event switches and the region list, filled from the sheet's options, and stores
 * them again when the page is left. PopulateListBox keeps each region's code as item data, and
 * OnKillActive reads the choice back from there rather than from the row number. The region list
 * follows the holidays box: it is enabled only while that box is checked.
 */
#include "tables/ui/calendar/CalendarOptionsEventsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "tables/CalendarEventManager.h"
#include "tables/ui/calendar/CalendarOptionsSheet.h"

void CalendarOptionsEventsPage::PopulateListBox(QComboBox& list, const CalendarEventManager& events, int locale,
                                                int documentLanguage)
{
    list.clear();
    for (int i = 0; i < events.GetRegionCount(); ++i) {
        const int code = events.GetRegionAt(i);
        const CString name = CalendarEventManager::GetRegionName(code);
        // Regions without a name are left out, so a row number need not equal the index in the
        // event manager.
        if (!name.IsEmpty())
            list.addItem(name.ToQString(), code);
    }
    int region = CalendarEventManager::GetDefaultRegion();
    if (events.HasRegion(locale))
        region = locale;
    else if (events.HasRegion(documentLanguage))
        region = documentLanguage;
    // findData() gives -1 when the chosen region was left out above; the list then has no
    // selection, and OnKillActive leaves the stored region alone.
    list.setCurrentIndex(list.findData(region));
}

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
    const DornelDoc* document = m_pSheet->GetDocument();
    // Without a document the default region stands in for the document's language, so the choice
    // falls to the default unless the stored lcid has a region of its own.
    PopulateListBox(*m_pRegion, GetCalendarEventManager(), int(m_pSheet->Options().lcid),
                    document ? document->GetDefaultLanguageId() : CalendarEventManager::GetDefaultRegion());
    // Set once by hand because toggled fires only on later changes; a page opened with holidays
    // off would otherwise show an enabled list.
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
    // The controls exist only after OnInitDialog; before that there is nothing to store.
    if (!m_pPersonal)
        return TRUE;
    m_pSheet->Options().personalEvents = m_pPersonal->isChecked();
    m_pSheet->Options().publicHolidays = m_pHolidays->isChecked();
    // The region is stored even when holidays are off, so the choice is still there if they are
    // switched on later.
    if (m_pRegion->currentIndex() >= 0)
        m_pSheet->Options().lcid = DWORD(m_pRegion->currentData().toInt());
    return CPropertyPage::OnKillActive();
}
