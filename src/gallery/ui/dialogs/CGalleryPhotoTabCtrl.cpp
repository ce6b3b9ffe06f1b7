/*
 * Hosts the settings pages and shows one of them under a tab bar. The constructor makes just the
 * bar; Create makes and loads the pages and must run before a tab can be shown. SetTabSet picks
 * the gallery's family, marks its pages as in use and shows the first, and ShowTab turns a tab
 * number into a page index. LoadAll and UpdateAll then refresh only the pages in use.
 */
#include "gallery/ui/dialogs/CGalleryPhotoTabCtrl.h"

#include <QFontDatabase>
#include <QTabBar>

#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/ui/dialogs/CGalleryPhotoCaptionTab.h"
#include "gallery/ui/dialogs/CGalleryPhotoGeneralTab.h"
#include "gallery/ui/dialogs/CGalleryPhotoNavBarTab.h"
#include "gallery/ui/dialogs/CGalleryPhotoPositionTab.h"
#include "gallery/ui/dialogs/CGalleryPhotoThumbGridPositionTab.h"
#include "gallery/ui/dialogs/CGalleryPhotoThumbTab.h"

CGalleryPhotoTabCtrl::CGalleryPhotoTabCtrl(DornelDoc* document, PhotoGalleryObject* gallery,
                                           CGalleryPreviewPhotoDlg* preview, PhotoGallery_Standard* standard,
                                           PhotoGallery_ThumbGrid* grid, QWidget* parent)
    : QWidget(parent), m_pDocument(document), m_pGallery(gallery), m_pPreview(preview), m_pStandard(standard),
      m_pGrid(grid), m_pBar(new QTabBar(this))
{
    setObjectName(QStringLiteral("CGalleryPhotoTabCtrl"));
    m_pBar->setExpanding(false);
    m_pBar->setUsesScrollButtons(false);
    connect(m_pBar, &QTabBar::currentChanged, this, [this](int item) {
        if (m_bInitialised && item >= 0)
            ShowTab(item);
    });
}

CGalleryPhotoTabCtrl::~CGalleryPhotoTabCtrl() = default;

void CGalleryPhotoTabCtrl::Create()
{
    if (m_bInitialised)
        return;
    // The order has to match the Page enum, because pages are found by index. The five slideshow
    // pages come first, which is what the offset in ShowTab counts on.
    m_pages = {new CGalleryPhotoPositionTab(m_pDocument, m_pGallery, m_pPreview, m_pStandard, m_pGrid, this),
               new CGalleryPhotoThumbTab(m_pDocument, m_pGallery, m_pPreview, m_pStandard, m_pGrid, this),
               new CGalleryPhotoNavBarTab(m_pDocument, m_pGallery, m_pPreview, m_pStandard, m_pGrid, this),
               new CGalleryPhotoCaptionTab(m_pDocument, m_pGallery, m_pPreview, m_pStandard, m_pGrid, this),
               new CGalleryPhotoGeneralTab(m_pDocument, m_pGallery, m_pPreview, m_pStandard, m_pGrid, this),
               new CGalleryPhotoThumbGridPositionTab(m_pDocument, m_pGallery, m_pPreview, m_pStandard, m_pGrid,
                                                     this)};
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    for (CGalleryPhotoTabBase* page : m_pages) {
        page->SetTabCtrl(this);
        page->setFont(font);
        page->hide();
        // Pages outside the gallery's family are loaded as well, so a later switch of family finds
        // them ready.
        page->InitDialog();
    }
    // Set before SetTabSet, since ShowTab does nothing until it is true. Without a gallery the
    // slideshow set is used.
    m_bInitialised = true;
    SetTabSet(true, !m_pGallery || PhotoGalleryObject::IsSlideshowType(m_pGallery->GetGalleryType()));
}

void CGalleryPhotoTabCtrl::SetTabSet(bool force, bool slideshow)
{
    if (!force && m_bHasSet && slideshow == m_bSlideshow)
        return;
    m_bSlideshow = slideshow;
    m_bHasSet = true;
    {
        // Removing and adding tabs changes the current index, and each such signal would show a
        // page from a half-built set.
        const QSignalBlocker quiet(m_pBar);
        while (m_pBar->count() > 0)
            m_pBar->removeTab(0);
        if (slideshow)
            for (const char* name : {"Position", "Thumbnails", "Nav Bar", "Caption", "General"})
                m_pBar->addTab(QLatin1String(name));
        else
            m_pBar->addTab(QStringLiteral("Position"));
        // A slideshow uses pages 0 to 4, a grid only page 5.
        for (int i = 0; i < PageCount; ++i)
            m_pages[std::size_t(i)]->SetInUse(slideshow ? i < kSlideshowTabs : i == GridPosition);
        m_pBar->setCurrentIndex(0);
    }
    // Called directly because the blocked bar could not announce tab 0.
    ShowTab(0);
}

QRect CGalleryPhotoTabCtrl::DisplayRect() const
{
    const int top = m_pBar->sizeHint().height();
    // A bar 24 high in a control 300 high leaves 276 for the page; a control lower than its bar
    // gives 0 and not a negative height.
    return QRect(0, top, width(), std::max(0, height() - top));
}

void CGalleryPhotoTabCtrl::ShowTab(int item)
{
    if (!m_bInitialised || item < 0)
        return;
    // Tab 0 of a grid becomes page 5. Tab 1 would become 6, past the last page, and is dropped
    // below.
    const int index = item + (m_bSlideshow ? 0 : kSlideshowTabs);
    if (index >= PageCount)
        return;
    m_pBar->setGeometry(0, 0, width(), m_pBar->sizeHint().height());
    const QRect place = DisplayRect();
    for (CGalleryPhotoTabBase* page : m_pages) {
        page->hide();
        page->setGeometry(place);
    }
    m_pCurrent = m_pages[std::size_t(index)];
    // Another page may have changed the style since this one was last shown, such as the caption
    // setting that the nav bar page depends on.
    m_pCurrent->UpdateEnabling();
    m_pCurrent->show();
}

void CGalleryPhotoTabCtrl::LoadAll()
{
    for (CGalleryPhotoTabBase* page : m_pages)
        if (page && page->IsInUse())
            page->LoadControls();
}

void CGalleryPhotoTabCtrl::UpdateAll()
{
    for (CGalleryPhotoTabBase* page : m_pages)
        if (page && page->IsInUse())
            page->UpdateEnabling();
}

void CGalleryPhotoTabCtrl::ReloadSizePages()
{
    // Goes by existence and not by use. The position page is left out because it reloads itself in
    // SizeChanged.
    for (Page page : {Thumbnails, NavBar})
        if (m_pages[page]) {
            m_pages[page]->LoadControls();
            m_pages[page]->UpdateEnabling();
        }
}

void CGalleryPhotoTabCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Showing the present tab again refits the bar and the pages to the new size. Before Create
    // there is no current page to fit.
    if (m_pCurrent)
        ShowTab(m_pBar->currentIndex());
}
