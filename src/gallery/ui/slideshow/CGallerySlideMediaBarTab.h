#pragma once

#include "gallery/ui/slideshow/CGallerySlideTabBase.h"

// The bar that controls the albums' music: where it shows, its size and
// its colours.
class CGallerySlideMediaBarTab : public CGallerySlideTabBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20169,
    };

    CGallerySlideMediaBarTab(DornelDoc* document, FlashSlideGalleryObject* gallery, CGalleryPreviewSlideShowDlg* page,
          QWidget* parent);
    ~CGallerySlideMediaBarTab() override;

    void UpdateControlStates() override;

private:
    struct Controls;
    std::unique_ptr<Controls> m_pControls;
};
