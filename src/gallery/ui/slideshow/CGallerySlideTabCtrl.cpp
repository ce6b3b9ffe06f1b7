/*
 * Hosts the slide show's settings pages behind a tab bar and shows one of them at a time. After
 * construction CreateTabs has to run: it makes and initialises the pages and inserts the first set
 * of tabs, and until then there is nothing to show or load. RebuildTabs later changes how many
 * tabs are offered, and ShowCurrentTab lays out the selected page when the selection, the tab set
 * or the size changes. Page value, position in m_pages and tab index are one numbering, which the
 * lookups here rely on.
 */
#include "gallery/ui/slideshow/CGallerySlideTabCtrl.h"

#include <QFontDatabase>
#include <QTabBar>

#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/ui/slideshow/CGalleryPreviewSlideShowDlg.h"
#include "gallery/ui/slideshow/CGallerySlideAlbum1Tab.h"
#include "gallery/ui/slideshow/CGallerySlideAlbum2Tab.h"
#include "gallery/ui/slideshow/CGallerySlideAudioTab.h"
#include "gallery/ui/slideshow/CGallerySlideCaptionTab.h"
#include "gallery/ui/slideshow/CGallerySlideExportTab.h"
#include "gallery/ui/slideshow/CGallerySlideGalleryTab.h"
#include "gallery/ui/slideshow/CGallerySlideHyperlinkTab.h"
#include "gallery/ui/slideshow/CGallerySlideMediaBarTab.h"
#include "gallery/ui/slideshow/CGallerySlideNavBar1Tab.h"
#include "gallery/ui/slideshow/CGallerySlideNavBar2Tab.h"
#include "gallery/ui/slideshow/CGallerySlideTextTab.h"
#include "gallery/ui/slideshow/CGallerySlideTimerTab.h"
#include "gallery/ui/slideshow/CGallerySlideTransitTab.h"
#include "platform/common/ResourceStrings.h"

namespace {

// String resource ids of the tab labels, indexed by Page: entry 0 labels Gallery, entry 12
// AudioBar. Moving a page in the enum means moving it here and in CreateTabs as well.
constexpr UINT kTabTexts[CGallerySlideTabCtrl::PageCount] = {2798, 2796, 2801, 2802, 2793, 2794, 2799,
                                                             2805, 2804, 2803, 2797, 2795, 2800};

} // namespace

// The gallery must not be null, since its gallery object is fetched here.
CGallerySlideTabCtrl::CGallerySlideTabCtrl(DornelDoc* document, FlashSlideGalleryObject* gallery,
                                           CGalleryPreviewSlideShowDlg* page, QWidget* parent)
    : QWidget(parent), m_pDocument(document), m_pGallery(gallery), m_pPage(page),
      m_pImageSet(gallery->GetGalleryObject()), m_pBar(new QTabBar(this))
{
    setObjectName(QStringLiteral("CGallerySlideTabCtrl"));
    m_pBar->setExpanding(false);
    // Multi-line: every tab stays in sight.
    m_pBar->setUsesScrollButtons(false);
    m_pBar->setElideMode(Qt::ElideNone);
    // Selection changes count only once CreateTabs has finished. RebuildTabs silences this signal
    // and calls ShowCurrentTab itself.
    connect(m_pBar, &QTabBar::currentChanged, this, [this] {
        if (m_bCreated)
            ShowCurrentTab();
    });
}

CGallerySlideTabCtrl::~CGallerySlideTabCtrl() = default;

void CGallerySlideTabCtrl::CreateTabs()
{
    if (m_bCreated)
        return;
    // The order has to follow the Page enum, because GetPage and the tab index both look pages up
    // by position.
    m_pages = {new CGallerySlideGalleryTab(m_pDocument, m_pGallery, m_pPage, this),
               new CGallerySlideCaptionTab(m_pDocument, m_pGallery, m_pPage, this),
               new CGallerySlideNavBar1Tab(m_pDocument, m_pGallery, m_pPage, this),
               new CGallerySlideNavBar2Tab(m_pDocument, m_pGallery, m_pPage, this),
               new CGallerySlideAlbum1Tab(m_pDocument, m_pGallery, m_pPage, this),
               new CGallerySlideAlbum2Tab(m_pDocument, m_pGallery, m_pPage, this),
               new CGallerySlideHyperlinkTab(m_pDocument, m_pGallery, m_pPage, this),
               new CGallerySlideTransitTab(m_pDocument, m_pGallery, m_pPage, this),
               new CGallerySlideTimerTab(m_pDocument, m_pGallery, m_pPage, this),
               new CGallerySlideTextTab(m_pDocument, m_pGallery, m_pPage, this),
               new CGallerySlideExportTab(m_pDocument, m_pGallery, m_pPage, this),
               new CGallerySlideAudioTab(m_pDocument, m_pGallery, m_pPage, this),
               new CGallerySlideMediaBarTab(m_pDocument, m_pGallery, m_pPage, this)};
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    setFont(font);
    for (CGallerySlideTabBase* page : m_pages) {
        page->hide();
        page->InitDialog();
    }
    // Forced, because no tab is inserted yet even if the stored flags already match. Having at
    // least one used album is what counts as audio here.
    RebuildTabs(true, m_pImageSet->CountUsedAlbums() > 0, CGalleryPreviewSlideShowDlg::GetShowAdvancedSlideOptions());
    m_bCreated = true;
    ShowCurrentTab();
}

void CGallerySlideTabCtrl::RebuildTabs(bool force, bool hasAudio, bool showAdvanced)
{
    if (!force && hasAudio == CGalleryPreviewSlideShowDlg::HasAudio() &&
        showAdvanced == CGalleryPreviewSlideShowDlg::GetShowAdvancedSlideOptions())
        return;
    // Stored so that the next unforced call has the current state to compare with.
    CGalleryPreviewSlideShowDlg::SetProgramFlags(showAdvanced, hasAudio);
    {
        // Otherwise the bar would report a new current tab while it is half rebuilt, and a page
        // would be laid out for each such step.
        const QSignalBlocker quiet(m_pBar);
        // From the last tab to the first, so that a removal does not shift the indexes still to be
        // visited.
        for (int index = PageCount - 1; index >= 0; --index) {
            CGallerySlideTabBase* page = m_pages[std::size_t(index)];
            if (page && page->IsInserted()) {
                m_pBar->removeTab(index);
                page->SetInserted(false);
            }
        }
        // Audio counts only together with the advanced options: without them 7 tabs are offered
        // even if there is music, with them 11, or 13 with audio.
        const int offered = !showAdvanced ? kAlwaysOffered : hasAudio ? int(PageCount) : kWithAdvanced;
        for (int index = 0; index < offered; ++index) {
            m_pBar->insertTab(index, LoadResString(kTabTexts[index]).ToQString());
            if (m_pages[std::size_t(index)])
                m_pages[std::size_t(index)]->SetInserted(true);
        }
    }
    // The bar was emptied and refilled, so the selection is back on the first tab.
    ShowCurrentTab();
}

int CGallerySlideTabCtrl::GetTabCount() const
{
    return m_pBar->count();
}

void CGallerySlideTabCtrl::ShowCurrentTab()
{
    const int current = m_pBar->currentIndex();
    // The pages are created all at once, so testing the first tells whether any exist.
    if (current < 0 || !m_pages[0])
        return;
    m_pBar->setGeometry(0, 0, width(), m_pBar->sizeHint().height());
    // QRect::bottom() is the last row inside the bar: a bar 24 high ends at row 23 and the page
    // starts at 24. The height below is held at 0 when the control is shorter than the bar.
    const int top = m_pBar->geometry().bottom() + 1;
    const QRect area(0, top, width(), std::max(0, height() - top));
    for (CGallerySlideTabBase* page : m_pages) {
        page->hide();
        page->setGeometry(area);
    }
    CGallerySlideTabBase* shown = m_pages[std::size_t(current)];
    shown->setGeometry(area);
    shown->show();
    shown->raise();
}

void CGallerySlideTabCtrl::LoadAllTabs()
{
    // Pages whose tab is not offered are skipped, and so are the null entries before CreateTabs.
    for (CGallerySlideTabBase* page : m_pages)
        if (page && page->IsInserted())
            page->LoadFromParameters();
}

void CGallerySlideTabCtrl::UpdateAllTabStates()
{
    for (CGallerySlideTabBase* page : m_pages)
        if (page && page->IsInserted())
            page->UpdateControlStates();
}

void CGallerySlideTabCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_bCreated)
        ShowCurrentTab();
}
