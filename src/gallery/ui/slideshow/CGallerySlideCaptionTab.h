#pragma once

#include "gallery/ui/slideshow/CGallerySlideTabBase.h"

// The captions over or beside each image: whether and where they show, what
// they hold, their colours, size and transparency.
class CGallerySlideCaptionTab : public CGallerySlideTabBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20165,
    };

    CGallerySlideCaptionTab(DornelDoc* document, FlashSlideGalleryObject* gallery, CGalleryPreviewSlideShowDlg* page,
          QWidget* parent);
    ~CGallerySlideCaptionTab() override;

    void UpdateControlStates() override;

private:
    struct Controls;
    std::unique_ptr<Controls> m_pControls;
};
