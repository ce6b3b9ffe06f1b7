#pragma once

#include "gallery/ui/slideshow/CGallerySlideTabBase.h"

// The navigation bar: whether and where it shows, its fill and colours,
// and which of its buttons it offers.
class CGallerySlideNavBar1Tab : public CGallerySlideTabBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20170,
    };

    CGallerySlideNavBar1Tab(DornelDoc* document, FlashSlideGalleryObject* gallery, CGalleryPreviewSlideShowDlg* page,
          QWidget* parent);
    ~CGallerySlideNavBar1Tab() override;

    void UpdateControlStates() override;

private:
    struct Controls;
    std::unique_ptr<Controls> m_pControls;
};
