#pragma once

#include <memory>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/Types.h"
#include "platform/ui/CPropertyPage.h"

struct GlyphColourControls;
class CFontPreviewCombo;
class CTintComboCtrl;
class DornelDoc;
class QCheckBox;
class QComboBox;
class StoryPreviewChar;
class VUIColourButton;
class VUIUnitCombo;
namespace Story {
class CGlyphAttsDelta;
class CParaAttsDelta;
} // namespace Story
namespace VorelGDI {
class CColour;
}

// The "Font" page of a cell style: only what the user touches becomes a
// change, so untouched attributes stay absent and the cells inherit them.
// The paragraph changes and the vertical alignment pass through unchanged.
class TableFontPage : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20149,
        IDC_FACE = 25013,
        IDC_FILTER = 24998,
        IDC_SIZE = 25015,
        IDC_STYLE = 25016,
        IDC_POSITION = 26129,
        IDC_UPPERCASE = 27240,
        IDC_STRIKE = 26913,
        IDC_UNDERLINE = 26688,
        IDC_TEXT_COLOUR = 25003,
        IDC_TEXT_TINT = 27068,
        IDC_HIGHLIGHT = 24997,
        IDC_HIGHLIGHT_TINT = 27066,
        IDC_PREVIEW = 24558,
    };
    // The filter list's entries, in order.
    enum Filter : int
    {
        AllFonts = 0,
        Favourites,
        WebSafe,
        Type1,
        Monospaced,
        Symbol,
    };

    explicit TableFontPage(DornelDoc* document);
    ~TableFontPage() override;

    // Before the sheet is shown; the page works on copies.
    void SetGlyphAtts(const Story::CGlyphAttsDelta* atts);
    void SetParaAtts(const Story::CParaAttsDelta* atts);
    void SetVAlign(int align);
    // After it closes.
    Kernel::CPtr<Story::CGlyphAttsDelta> GetGlyphAtts() const { return m_glyphAtts; }
    Kernel::CPtr<Story::CParaAttsDelta> GetParaAtts() const { return m_paraAtts; }
    bool GetVAlign(int& align) const;

    // One filter for every page of the run.
    static int GetFontFilter();
    static void SetFontFilter(int filter);

    CFontPreviewCombo* GetFaceList() const { return m_pFace; }
    QComboBox* GetFilterList() const { return m_pFilter; }
    VUIUnitCombo* GetSizeCombo() const { return m_pSize; }
    QComboBox* GetStyleList() const { return m_pStyle; }
    QComboBox* GetPositionList() const { return m_pPosition; }
    QComboBox* GetUppercaseList() const { return m_pUppercase; }
    QComboBox* GetStrikeList() const { return m_pStrike; }
    QCheckBox* GetUnderlineBox() const { return m_pUnderline; }
    VUIColourButton* GetColourButton(bool highlight) const { return highlight ? m_pHighlight : m_pText; }
    CTintComboCtrl* GetTintList(bool highlight) const { return highlight ? m_pHighlightTint : m_pTextTint; }
    StoryPreviewChar* GetPreview() const { return m_pPreview; }

    // The handlers, as the controls call them.
    void OnFaceChosen();
    void OnFaceTyped(const QString& text);
    void OnSizeChanged();
    void OnStyleChanged();
    void OnPositionChanged();
    void OnUppercaseChanged();
    void OnStrikeChanged();
    void OnUnderlineClicked();
    void OnFilterChosen(int filter);
    // The chosen colour of the flyout, none for null.
    void OnColourChosen(bool highlight, const VorelGDI::CColour* colour);

    BOOL OnSetActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    void ApplyFilter(int filter);
    void SelectFace();
    void RefreshSizesAndStyles();
    void ShowLists();
    GlyphColourControls ColourControls(bool highlight);
    void ShowColour(bool highlight);
    void PickColour(bool highlight);
    void StoreColour(bool highlight);
    void DrawPreview();

    DornelDoc* m_pDocument;
    Kernel::CPtr<Story::CGlyphAttsDelta> m_glyphAtts;
    Kernel::CPtr<Story::CParaAttsDelta> m_paraAtts;
    int m_nVAlign = 0;
    bool m_bHasVAlign = false;
    std::unique_ptr<VorelGDI::CColour> m_textColour;
    std::unique_ptr<VorelGDI::CColour> m_highlightColour;
    bool m_bPreviewReady = false;

    CFontPreviewCombo* m_pFace = nullptr;
    QComboBox* m_pFilter = nullptr;
    VUIUnitCombo* m_pSize = nullptr;
    QComboBox* m_pStyle = nullptr;
    QComboBox* m_pPosition = nullptr;
    QComboBox* m_pUppercase = nullptr;
    QComboBox* m_pStrike = nullptr;
    QCheckBox* m_pUnderline = nullptr;
    VUIColourButton* m_pText = nullptr;
    CTintComboCtrl* m_pTextTint = nullptr;
    VUIColourButton* m_pHighlight = nullptr;
    CTintComboCtrl* m_pHighlightTint = nullptr;
    StoryPreviewChar* m_pPreview = nullptr;
};
