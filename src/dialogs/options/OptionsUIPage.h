#pragma once

#include "dialogs/options/OptionsManagerPage.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QSpinBox;

// The program's own look and feel: the colour scheme (applied as soon as it
// is chosen), the studio tabs' animation, dragging feedback, text-style
// lists and the length of the recent-file list.
class OptionsUIPage : public OptionsManagerPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20316,
        IDC_THEME = 24495,
        IDC_ANIMATION = 27005,
        IDC_EXPAND_ON_FULL_BAR = 24119,
        IDC_GLASS = 25067,
        IDC_SOLID_DRAG = 26720,
        IDC_ALL_TEXT_STYLES = 26665,
        IDC_RECENT_FILES = 26556,
        IDC_SAMPLE_GROUP = 24990,
        IDC_SAMPLE_MAIN = 24991,
        IDC_SAMPLE_VIEW = 24992,
    };

    OptionsUIPage(DornelDoc* document, OptionsManager* dialog);

    void OnOK() override;

protected:
    BOOL OnInitDialog() override;

private:
    void OnThemeChosen();

    int m_nSampleBits = 0;
    QComboBox* m_pTheme;
    QComboBox* m_pAnimation;
    QSpinBox* m_pRecentFiles;
    QGroupBox* m_pSampleGroup;
    QCheckBox* m_pSampleMain;
    QCheckBox* m_pSampleView;
};
