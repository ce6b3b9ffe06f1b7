#pragma once

#include "gallery/ui/dialogs/CGalleryPhotoTabBase.h"
#include "platform/mfc/CRect.h"

// The slideshow's size and the place of its main image within it.
class CGalleryPhotoPositionTab : public CGalleryPhotoTabBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20753
    };
    static constexpr int kMinGallery = 100;
    static constexpr int kMaxGallery = 3000;
    static constexpr int kMinImage = 200;

    CGalleryPhotoPositionTab(DornelDoc* document, PhotoGalleryObject* gallery, CGalleryPreviewPhotoDlg* preview,
                             PhotoGallery_Standard* standard, PhotoGallery_ThumbGrid* grid, QWidget* parent);

    void LoadControls() override;

    void OnPosition();
    void OnWidth();
    void OnHeight();
    void OnImageWidth();
    void OnImageHeight();
    void OnLeft();
    void OnTop();

private:
    // The thumbnails and the nav bar follow the gallery's growth.
    void FollowWidth(int oldWidth);
    void FollowHeight(int oldHeight);
    // When the image area's size changed the main pictures are made at the
    // new size.
    void ImageAreaChanged(const CSize& before);
    void SizeChanged(const CSize& imageBefore);

    VUIUnitSpinningEdit* m_pWidth;
    VUIUnitSpinningEdit* m_pHeight;
    VUIUnitSpinningEdit* m_pImageWidth;
    VUIUnitSpinningEdit* m_pImageHeight;
    VUIUnitSpinningEdit* m_pLeft;
    VUIUnitSpinningEdit* m_pTop;
};
