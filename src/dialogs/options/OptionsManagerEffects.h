#pragma once

#include "dialogs/options/OptionsManagerPage.h"

class QCheckBox;
class QComboBox;

// Raster effects: the resolutions filter effects are drawn at on screen and
// in print, smoothing, and whether adjusted bitmaps are kept in the
// document. A new screen resolution re-renders the document's effects.
class OptionsManagerEffects : public OptionsManagerPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20307,
        IDC_SCREEN_DPI = 26588,
        IDC_PRINT_DPI = 26188,
        IDC_SMOOTHING = 24854,
        IDC_PERSISTENCE = 24041,
        IDC_HINT = 25132,
    };

    OptionsManagerEffects(DornelDoc* document, OptionsManager* dialog);

    void OnOK() override;

    // A typed resolution as stored: 96 for none or less, at most 600.
    static int StoredResolution(const QString& text);

protected:
    BOOL OnInitDialog() override;

private:
    QComboBox* m_pScreen;
    QComboBox* m_pPrint;
    QCheckBox* m_pSmoothing;
    QCheckBox* m_pPersistence;
};
