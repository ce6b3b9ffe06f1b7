#pragma once

#include "gallery/ui/slideshow/CGallerySlideTabBase.h"

// How one image gives way to the next, and how long each stays.
class CGallerySlideTransitTab : public CGallerySlideTabBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20176,
    };

    CGallerySlideTransitTab(DornelDoc* document, FlashSlideGalleryObject* gallery, CGalleryPreviewSlideShowDlg* page,
          QWidget* parent);
    ~CGallerySlideTransitTab() override;

    void UpdateControlStates() override;

private:
    struct Controls;
    std::unique_ptr<Controls> m_pControls;
};
