#pragma once

#include "dialogs/options/OptionsManagerPage.h"

class QComboBox;
class QSlider;

// 3-D effects: the renderer and the anti-aliasing of the screen and of
// print. Read when first shown (the renderers may take a moment to list),
// and written on OK only if it was shown.
class OptionsManager3DEffects : public OptionsManagerPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20302,
        IDC_SCREEN_RENDERER = 26589,
        IDC_SCREEN_QUALITY = 26599,
        IDC_PRINT_RENDERER = 26189,
        IDC_PRINT_QUALITY = 26192,
    };

    OptionsManager3DEffects(DornelDoc* document, OptionsManager* dialog);

    BOOL OnSetActive() override;
    void OnOK() override;
    bool IsInitialised() const { return m_bInitialised; }

private:
    bool m_bInitialised = false;
    QComboBox* m_pScreenRenderer;
    QSlider* m_pScreenQuality;
    QComboBox* m_pPrintRenderer;
    QSlider* m_pPrintQuality;
};
