/*
 * Assembles the slide show's property sheet and keeps its pages in step. The constructor makes two
 * pages of its own and takes three from the publishing sheet, all over one settings object, so a
 * change made through one page can be shown by the others after RefreshPages.
 */
#include "pdf/ui/PublishPdfSlideshowPropertySheet.h"

#include "pdf/ui/PublishPdfPropertySheet.h"
#include "pdf/ui/PublishPdfSlideshowDlgGeneral.h"
#include "pdf/ui/PublishPdfSlideshowDlgPages.h"
#include "platform/common/ResourceStrings.h"

PublishPdfSlideshowPropertySheet::PublishPdfSlideshowPropertySheet(DornelDoc* document, PublishPDFSettings& settings,
                                                                   QWidget* parent)
    : VUIPropSheet(LoadResString(kCaption), parent, 0), m_rSettings(settings)
{
    setObjectName(QStringLiteral("PublishPdfSlideshowPropertySheet"));
    m_Pages.push_back(std::make_unique<PublishPdfSlideshowDlgGeneral>(*this, document, settings));
    m_Pages.push_back(std::make_unique<PublishPdfSlideshowDlgPages>(document, settings));
    m_Pages.push_back(PublishPdfPropertySheet::CreateCompressionPage(settings));
    m_Pages.push_back(PublishPdfPropertySheet::CreateSecurityPage(settings));
    m_Pages.push_back(PublishPdfPropertySheet::CreateAdvancedPage(settings));
    for (const auto& page : m_Pages)
        AddPage(page.get());
    HideButtons(false, true, false);
    RememberActivePage(&GetActivePageMemory());
}

PublishPdfSlideshowPropertySheet::~PublishPdfSlideshowPropertySheet()
{
    // The pages are taken out while they still exist: m_Pages is destroyed before the base class,
    // which would otherwise be left holding deleted pages. Removing index 0 works until the count
    // reaches 0.
    while (GetPageCount() > 0)
        RemovePage(0);
}

VUIPropSheet::ActivePageMemory& PublishPdfSlideshowPropertySheet::GetActivePageMemory()
{
    // One memory shared by all sheets of this class, so it outlasts each of them.
    static ActivePageMemory memory;
    return memory;
}

void PublishPdfSlideshowPropertySheet::RefreshPages(bool saving)
{
    if (saving)
        return;
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* page = GetPage(i);
        // A page not yet initialised has no controls to refill, and the active page is passed
        // over.
        if (page->IsInitialised() && page != GetActivePage())
            page->OnSetActive();
    }
}
