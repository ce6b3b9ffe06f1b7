#pragma once

#include <array>

#include <QWidget>

class CGalleryPhotoTabBase;
class CGalleryPreviewPhotoDlg;
class DornelDoc;
class PhotoGalleryObject;
class PhotoGallery_Standard;
class PhotoGallery_ThumbGrid;
class QTabBar;

// The settings of a JavaScript gallery in tabs: five pages for a
// slideshow, one for a thumbnail grid. All six pages exist from the
// start; the tabs name those of the gallery's family.
class CGalleryPhotoTabCtrl : public QWidget
{
    Q_OBJECT

public:
    enum Page
    {
        Position,
        Thumbnails,
        NavBar,
        Caption,
        General,
        GridPosition,
        PageCount
    };
    static constexpr int kSlideshowTabs = 5;

    CGalleryPhotoTabCtrl(DornelDoc* document, PhotoGalleryObject* gallery, CGalleryPreviewPhotoDlg* preview,
                         PhotoGallery_Standard* standard, PhotoGallery_ThumbGrid* grid, QWidget* parent = nullptr);
    ~CGalleryPhotoTabCtrl() override;

    // Makes the pages and the tabs of the gallery's family.
    void Create();
    // The tabs of a family, remade only when it changes (or forced); the
    // first is shown.
    void SetTabSet(bool force, bool slideshow);
    bool IsSlideshowSet() const { return m_bSlideshow; }
    void ShowTab(int item);
    void LoadAll();
    void UpdateAll();
    // The pages measured against the gallery's size show their values again.
    void ReloadSizePages();

    QTabBar* GetTabBar() const { return m_pBar; }
    CGalleryPhotoTabBase* GetPage(Page page) const { return m_pages[std::size_t(page)]; }
    CGalleryPhotoTabBase* GetCurrentPage() const { return m_pCurrent; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect DisplayRect() const;

    DornelDoc* m_pDocument;
    PhotoGalleryObject* m_pGallery;
    CGalleryPreviewPhotoDlg* m_pPreview;
    PhotoGallery_Standard* m_pStandard;
    PhotoGallery_ThumbGrid* m_pGrid;
    QTabBar* m_pBar;
    std::array<CGalleryPhotoTabBase*, PageCount> m_pages{};
    CGalleryPhotoTabBase* m_pCurrent = nullptr;
    bool m_bSlideshow = true;
    bool m_bHasSet = false;
    bool m_bInitialised = false;
};
