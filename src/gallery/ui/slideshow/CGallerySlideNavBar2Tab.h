#pragma once

#include "gallery/ui/slideshow/CGallerySlideTabBase.h"

// The navigation bar's links: thumbnails or numbers, their colours and
// sizes, and the preview shown while the pointer rests on a link.
class CGallerySlideNavBar2Tab : public CGallerySlideTabBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20171,
    };

    CGallerySlideNavBar2Tab(DornelDoc* document, FlashSlideGalleryObject* gallery, CGalleryPreviewSlideShowDlg* page,
          QWidget* parent);
    ~CGallerySlideNavBar2Tab() override;

    void UpdateControlStates() override;

private:
    struct Controls;
    std::unique_ptr<Controls> m_pControls;
};
