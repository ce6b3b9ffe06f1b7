#pragma once

#include "gallery/ui/dialogs/CGalleryPhotoTabBase.h"

class CGalleryFlyoutButton;

// The slideshow's playing: start on load, the transition and its timing,
// the buttons' tool tips and the loading animation.
class CGalleryPhotoGeneralTab : public CGalleryPhotoTabBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20761,
        IDB_PRELOADERS = 15487,
    };

    CGalleryPhotoGeneralTab(DornelDoc* document, PhotoGalleryObject* gallery, CGalleryPreviewPhotoDlg* preview,
                            PhotoGallery_Standard* standard, PhotoGallery_ThumbGrid* grid, QWidget* parent);

    void LoadControls() override;
    void UpdateEnabling() override;

    void OnStaticTime();
    void OnTransitTime();
    void OnToolTips();
    void OnPreloader();
    CGalleryFlyoutButton* GetPreloaderButton() const { return m_pPreloader; }

private:
    QCheckBox* m_pAutoPlay;
    QComboBox* m_pTransition;
    VUIUnitSpinningEdit* m_pStaticTime;
    VUIUnitSpinningEdit* m_pTransitTime;
    CGalleryFlyoutButton* m_pPreloader;
};
