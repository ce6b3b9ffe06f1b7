#pragma once

#include "gallery/ui/dialogs/CGalleryPhotoTabBase.h"

// The thumbnail grid's one page: its size, the cells' size and spacing,
// and what a click on a thumbnail opens.
class CGalleryPhotoThumbGridPositionTab : public CGalleryPhotoTabBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20763
    };
    static constexpr int kFirstGridType = 7;

    CGalleryPhotoThumbGridPositionTab(DornelDoc* document, PhotoGalleryObject* gallery,
                                      CGalleryPreviewPhotoDlg* preview, PhotoGallery_Standard* standard,
                                      PhotoGallery_ThumbGrid* grid, QWidget* parent);

    void LoadControls() override;

    void OnPosition();
    void OnWidth();
    void OnHeight();
    void OnSize();
    void OnHorizontalSpacing();
    void OnVerticalSpacing();
    void OnLinkTarget(int target);

private:
    void SizeChanged();

    VUIUnitSpinningEdit* m_pWidth;
    VUIUnitSpinningEdit* m_pHeight;
    VUIUnitSpinningEdit* m_pSize;
    VUIUnitSpinningEdit* m_pHorizontal;
    VUIUnitSpinningEdit* m_pVertical;
    QComboBox* m_pTarget;
};
