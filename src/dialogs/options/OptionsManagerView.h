#pragma once

#include "dialogs/options/OptionsManagerPage.h"

class QCheckBox;
class QComboBox;
class VUIColourButton;

// Layout display: guides, frames, page hints, live previews, the guide
// colour, the pasteboard colours, and how the document plays metafiles and
// embedded objects. A changed preview switch rebuilds the affected previews.
class OptionsManagerView : public OptionsManagerPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20311,
        IDC_SHOW_GUIDES = 24516,
        IDC_LOCK_GUIDES = 25455,
        IDC_GUIDES_TO_BACK = 25100,
        IDC_STICKY_GUIDES = 26909,
        IDC_SHOW_FRAMES = 26670,
        IDC_PAGE_HINTS = 25964,
        IDC_FLASH_PREVIEWS = 26667,
        IDC_HOSTED_PREVIEWS = 25358,
        IDC_NAVBAR_PREVIEWS = 25359,
        IDC_GUIDE_COLOUR = 25098,
        IDC_GRADIENT = 26011,
        IDC_CUSTOM = 26010,
        IDC_COLOUR_1 = 26008,
        IDC_COLOUR_2 = 26009,
        IDC_SHADOW = 26013,
        IDC_PLAY_METAFILE = 26094,
        IDC_PLAY_OLE = 25887,
    };

    OptionsManagerView(DornelDoc* document, OptionsManager* dialog);

    BOOL OnSetActive() override;
    void OnOK() override;

protected:
    BOOL OnInitDialog() override;

private:
    // The custom, gradient and colour settings of the paper or the web
    // pasteboard.
    struct Pasteboard
    {
        const char16_t* customKey;
        const char16_t* gradientKey;
        const char16_t* colour1Key;
        const char16_t* colour2Key;
        bool custom = false;
        bool gradient = true;
        COLORREF colour1 = 0x808080;
        COLORREF colour2 = 0x808080;
        void Read();
        void Write() const;
    };

    void UpdateEnabling();
    void ShowValues();

    Pasteboard m_paper{u"Pasteboard Paper Custom", u"Pasteboard Paper Gradient", u"Pasteboard Paper Colour 1",
                       u"Pasteboard Paper Colour 2"};
    Pasteboard m_web{u"Pasteboard Web Custom", u"Pasteboard Web Gradient", u"Pasteboard Web Colour 1",
                     u"Pasteboard Web Colour 2"};
    COLORREF m_guideColour = 0x808080;
    bool m_bLockFrames = false;
    int m_nPlayMetafile = 0;
    int m_nPlayOle = 0;
    // The preview switches as the page found them.
    bool m_bHostedWas = true;
    bool m_bFlashWas = true;
    bool m_bNavBarsWas = true;

    QCheckBox* m_pShowGuides;
    QCheckBox* m_pHosted;
    QCheckBox* m_pFlash;
    QCheckBox* m_pNavBars;
    QCheckBox* m_pGradient;
    QCheckBox* m_pCustom;
    QCheckBox* m_pShadow;
    VUIColourButton* m_pGuideColour;
    VUIColourButton* m_pColour1;
    VUIColourButton* m_pColour2;
    QComboBox* m_pPlayMetafile;
    QComboBox* m_pPlayOle;
};
