/*
 * Builds the settings sheet from four pages that edit one shared PublishPDFSettings, which must
 * outlive the sheet. The three static factories let another sheet take the same pages over its own
 * settings.
 */
#include "pdf/ui/PublishPdfPropertySheet.h"

#include "pdf/ui/PdfAdvancedPage.h"
#include "pdf/ui/PdfCompressionPage.h"
#include "pdf/ui/PdfGeneralPage.h"
#include "pdf/ui/PdfSecurityPage.h"

PublishPdfPropertySheet::PublishPdfPropertySheet(PublishPDFSettings& settings, QWidget* parent, bool pageRanges)
    : VUIPropSheet(CString(u"PDF Settings"), parent)
{
    setObjectName(QStringLiteral("PublishPdfPropertySheet"));
    m_Pages.push_back(std::make_unique<PdfGeneralPage>(settings, pageRanges));
    m_Pages.push_back(CreateCompressionPage(settings));
    m_Pages.push_back(CreateSecurityPage(settings));
    m_Pages.push_back(CreateAdvancedPage(settings));
    // The sheet gets plain pointers while m_Pages keeps ownership; the order of the vector is the
    // order of the tabs.
    for (const auto& page : m_Pages)
        AddPage(page.get());
    HideButtons(false, true, true);
}

// Members are destroyed before the base class, so without this loop VUIPropSheet would still hold
// pointers to deleted pages during its own destruction.
PublishPdfPropertySheet::~PublishPdfPropertySheet()
{
    // The pages leave before they go.
    while (GetPageCount() > 0)
        RemovePage(0);
}

std::unique_ptr<CPropertyPage> PublishPdfPropertySheet::CreateCompressionPage(PublishPDFSettings& settings)
{
    return std::make_unique<PdfCompressionPage>(settings);
}

std::unique_ptr<CPropertyPage> PublishPdfPropertySheet::CreateSecurityPage(PublishPDFSettings& settings)
{
    return std::make_unique<PdfSecurityPage>(settings);
}

std::unique_ptr<CPropertyPage> PublishPdfPropertySheet::CreateAdvancedPage(PublishPDFSettings& settings)
{
    return std::make_unique<PdfAdvancedPage>(settings);
}
