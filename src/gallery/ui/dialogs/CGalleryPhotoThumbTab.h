/*
 * Declares a settings page whose handlers store the edited values in the slideshow style, with
 * private helpers that keep the related measures consistent and visible.
 */
#pragma once

#include "gallery/ui/dialogs/CGalleryPhotoTabBase.h"

class QLabel;

// The slideshow's thumbnail strip: its style, place, count and sizes, its
// scroll buttons and its borders.
class CGalleryPhotoThumbTab : public CGalleryPhotoTabBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20754
    };

    CGalleryPhotoThumbTab(DornelDoc* document, PhotoGalleryObject* gallery, CGalleryPreviewPhotoDlg* preview,
                          PhotoGallery_Standard* standard, PhotoGallery_ThumbGrid* grid, QWidget* parent);

    void LoadControls() override;
    // Call it after a change to the strip's visibility, style, direction, buttons or borders
    // switch: these decide which controls are usable and whether Left or Top is visible.
    void UpdateEnabling() override;

    void OnShowThumbs(bool on);
    void OnStyle(int style);
    void OnPosition(int position);
    void OnLeft();
    void OnTop();
    void OnNumber();
    void OnSize();
    void OnSpacing();
    void OnOpacity();
    void OnShowButtons(bool on);
    void OnButtonIndent();
    void OnShowBorders(bool on);
    void OnBorderWidth();

private:
    // Each measure back inside the range the others leave it.
    void ClampPlace();
    // Changes only the style; call ShowMeasures afterwards to bring the edits in line.
    void ClampAll();
    // Reads the style without changing it, and covers the five measures that ClampAll can alter.
    void ShowMeasures();

    QCheckBox* m_pShow;
    QComboBox* m_pStyle;
    QComboBox* m_pPosition;
    VUIUnitSpinningEdit* m_pLeft;
    VUIUnitSpinningEdit* m_pTop;
    VUIUnitSpinningEdit* m_pNumber;
    VUIUnitSpinningEdit* m_pSize;
    VUIUnitSpinningEdit* m_pSpacing;
    VUIUnitSpinningEdit* m_pOpacity;
    QCheckBox* m_pShowButtons;
    VUIUnitSpinningEdit* m_pIndent;
    QCheckBox* m_pShowBorders;
    VUIColourButton* m_pBorderColour;
    VUIColourButton* m_pHoverColour;
    VUIColourButton* m_pActiveColour;
    VUIUnitSpinningEdit* m_pBorderWidth;
};
