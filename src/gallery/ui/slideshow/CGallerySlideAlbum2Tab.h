#pragma once

#include "gallery/ui/slideshow/CGallerySlideTabBase.h"

// The album screen's grid of albums, each album's preview picture and the
// page navigation between screens of albums.
class CGallerySlideAlbum2Tab : public CGallerySlideTabBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20163,
    };

    CGallerySlideAlbum2Tab(DornelDoc* document, FlashSlideGalleryObject* gallery, CGalleryPreviewSlideShowDlg* page,
          QWidget* parent);
    ~CGallerySlideAlbum2Tab() override;

    void UpdateControlStates() override;

protected:
    bool OpensGallery() const override { return true; }

private:
    struct Controls;
    std::unique_ptr<Controls> m_pControls;
};
