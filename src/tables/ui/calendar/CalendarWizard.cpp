/*
 * Runs the six wizard steps as one modal sheet around a shared set of answers and one preview
 * calendar. DoModal builds the pages on its first call and adds them in step order; the steps then
 * read and write the answers through the wizard.
 */
#include "tables/ui/calendar/CalendarWizard.h"

#include "model/pictures/CalendarObject.h"
#include "platform/mfc/CRect.h"
#include "tables/ui/calendar/CalendarWizardStep1.h"
#include "tables/ui/calendar/CalendarWizardStep2.h"
#include "tables/ui/calendar/CalendarWizardStep3.h"
#include "tables/ui/calendar/CalendarWizardStep4.h"
#include "tables/ui/calendar/CalendarWizardStep5.h"
#include "tables/ui/calendar/CalendarWizardStep6.h"

namespace {
constexpr int kPreviewSide = 1000;
} // namespace

CalendarWizard::CalendarWizard(DornelDoc* document, QWidget* parent)
    : CPropertySheet(UINT(IDS_CAPTION), parent, 0), m_pDocument(document), m_pPreview(new CalendarObject)
{
    setObjectName(QStringLiteral("CalendarWizard"));
    m_pPreview->FitToRect(CRect(0, 0, kPreviewSide, kPreviewSide), false);
}

CalendarWizard::~CalendarWizard()
{
    // The pages belong to m_pages, which is destroyed after this body but before the base sheet,
    // so the sheet has to let go of them here.
    for (const auto& page : m_pages)
        RemovePage(page.get());
}

void CalendarWizard::ApplyPreviewStyle(const CalendarData& style)
{
    m_pPreview->ApplyStyle(style);
}

INT_PTR CalendarWizard::DoModal()
{
    // A second DoModal reuses the pages; adding them again would show each step twice.
    if (m_pages.empty()) {
        m_pages.push_back(std::make_unique<CalendarWizardStep1>(this));
        m_pages.push_back(std::make_unique<CalendarWizardStep2>(this));
        m_pages.push_back(std::make_unique<CalendarWizardStep3>(this));
        m_pages.push_back(std::make_unique<CalendarWizardStep4>(this));
        m_pages.push_back(std::make_unique<CalendarWizardStep5>(this));
        m_pages.push_back(std::make_unique<CalendarWizardStep6>(this));
        for (const auto& page : m_pages)
            AddPage(page.get());
    }
    SetWizardMode();
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~DWORD(PSH_HASHELP);
    return CPropertySheet::DoModal();
}
