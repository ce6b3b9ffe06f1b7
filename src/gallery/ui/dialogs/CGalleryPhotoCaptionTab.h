/*
 * Declares the tab page that edits a slideshow's caption settings, with the base class supplying
 * the shared pointers and the helpers that build the rows.
 */
#pragma once

#include "gallery/ui/dialogs/CGalleryPhotoTabBase.h"

class CFontPreviewCombo;

// The slideshow's caption: its band, colours, typeface, size and
// alignment, and the image count.
class CGalleryPhotoCaptionTab : public CGalleryPhotoTabBase
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20760
    };

    CGalleryPhotoCaptionTab(DornelDoc* document, PhotoGalleryObject* gallery, CGalleryPreviewPhotoDlg* preview,
                            PhotoGallery_Standard* standard, PhotoGallery_ThumbGrid* grid, QWidget* parent);

    void LoadControls() override;
    void UpdateEnabling() override;

    // These three store the value in the settings and report the change; the remaining controls do
    // so in lambdas set up by the constructor.
    void OnFontText(const QString& text);
    void OnOpacity();
    void OnTextSize();
    CFontPreviewCombo* GetFontCombo() const { return m_pFont; }

private:
    QCheckBox* m_pShow;
    QCheckBox* m_pShowColour;
    VUIColourButton* m_pColour;
    VUIUnitSpinningEdit* m_pOpacity;
    VUIColourButton* m_pTextColour;
    CFontPreviewCombo* m_pFont;
    QCheckBox* m_pBold;
    VUIUnitSpinningEdit* m_pTextSize;
    QComboBox* m_pAlign;
    QCheckBox* m_pCount;
};
