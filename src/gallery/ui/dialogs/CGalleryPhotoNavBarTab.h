/*
 * Declares the nav bar page, which adds its own flyout button to the controls that the base class
 * can build.
 */
#pragma once

#include "gallery/ui/dialogs/CGalleryPhotoTabBase.h"

class CGalleryFlyoutButton;

// The slideshow's navigation bar: where it sits, its colour and its
// button set.
class CGalleryPhotoNavBarTab : public CGalleryPhotoTabBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20759,
        IDB_BUTTON_SETS = 15488,
    };
    // Index of the last position item; UpdateEnabling opens the Top edit only for this value.
    static constexpr int kFloating = 4;

    CGalleryPhotoNavBarTab(DornelDoc* document, PhotoGalleryObject* gallery, CGalleryPreviewPhotoDlg* preview,
                           PhotoGallery_Standard* standard, PhotoGallery_ThumbGrid* grid, QWidget* parent);

    void LoadControls() override;
    void UpdateEnabling() override;

    void OnPosition(int position);
    void OnTop();
    void OnOpacity();
    void OnButtons();
    CGalleryFlyoutButton* GetButtonsButton() const { return m_pButtons; }

private:
    // Set once in the constructor. The page is the Qt parent of these controls and deletes them,
    // so nothing here frees them.
    QComboBox* m_pPosition;
    VUIUnitSpinningEdit* m_pTop;
    QCheckBox* m_pAtTop;
    QCheckBox* m_pShow;
    QComboBox* m_pAlign;
    QCheckBox* m_pShowColour;
    VUIColourButton* m_pColour;
    VUIUnitSpinningEdit* m_pOpacity;
    CGalleryFlyoutButton* m_pButtons;
};
