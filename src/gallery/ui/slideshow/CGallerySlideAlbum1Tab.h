/*
 * A settings tab whose controls depend on the gallery's albums being enabled, and whose dialog can
 * change other tabs as well as this one.
 */
#pragma once

#include "gallery/ui/slideshow/CGallerySlideTabBase.h"

// The album screen's colours and text size, and the albums themselves.
class CGallerySlideAlbum1Tab : public CGallerySlideTabBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20162,
    };

    CGallerySlideAlbum1Tab(DornelDoc* document, FlashSlideGalleryObject* gallery, CGalleryPreviewSlideShowDlg* page,
          QWidget* parent);
    // Defined in the source file, where Controls is complete, as unique_ptr needs to delete it.
    ~CGallerySlideAlbum1Tab() override;

    void UpdateControlStates() override;
    void OnAlbumSettings();

protected:
    bool OpensGallery() const override { return true; }

private:
    struct Controls;
    std::unique_ptr<Controls> m_pControls;
};
