#pragma once

#include <memory>

#include "pdf/ui/forms/FormOptionsPage.h"

class CFontPreviewCombo;
class VUIColourButton;
namespace VorelGDI {
class CFill;
}

// The border (width, style, colour), the background colour, the font, its
// size and the colour of the text of the selected fields.
class FormOptionsAppearancePage : public FormOptionsPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20111,
        IDC_LINE_WIDTH = 25406,
        IDC_BORDER_STYLE = 25405,
        IDC_BORDER_COLOUR = 25399,
        IDC_BACKGROUND = 24967,
        IDC_FONT = 25012,
        IDC_FONT_SIZE = 25014,
        IDC_TEXT_COLOUR = 27034,
        IDS_AUTO = 1296,
    };

    FormOptionsAppearancePage(CmdTransaction* transaction, DornelDoc* document, Selection* selection);
    ~FormOptionsAppearancePage() override;

    void OnOK() override;
    // The size text kept: one beginning with a non-zero integer, or "Auto".
    static CString SizeText(const QString& typed);
    // The page's fill of the colour button (border, background, text).
    const VorelGDI::CFill* GetFill(UINT buttonId) const;
    // What the colour flyout hands back: a solid fill of the colour, or no
    // fill; unchanged when it holds none and none was given.
    void TakeChosenColour(UINT buttonId, const VorelGDI::CFill* chosen, bool hadColour);

protected:
    BOOL OnInitDialog() override;

private:
    struct Colour
    {
        UINT id;
        VUIColourButton* button = nullptr;
        std::unique_ptr<VorelGDI::CFill> fill;
        std::unique_ptr<VorelGDI::CFill> kept;
    };
    Colour* ColourOf(UINT id);
    void ShowColour(Colour& colour);
    void PickColour(Colour& colour);

    QComboBox* m_pLineWidth = nullptr;
    QComboBox* m_pBorderStyle = nullptr;
    CFontPreviewCombo* m_pFont = nullptr;
    QComboBox* m_pFontSize = nullptr;
    Colour m_Colours[3];
    int m_nLineWidth = -1;
    int m_nBorderStyle = -1;
    CString m_strFont;
    CString m_strFontSize;
};
