#pragma once

#include "gallery/ui/slideshow/CGallerySlideTabBase.h"

// The slide show's own area: what it starts with, how it places and orders
// its images, and the colours and padding around them.
class CGallerySlideGalleryTab : public CGallerySlideTabBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20167,
    };

    CGallerySlideGalleryTab(DornelDoc* document, FlashSlideGalleryObject* gallery, CGalleryPreviewSlideShowDlg* page,
          QWidget* parent);
    ~CGallerySlideGalleryTab() override;

    void UpdateControlStates() override;

private:
    struct Controls;
    std::unique_ptr<Controls> m_pControls;
};
