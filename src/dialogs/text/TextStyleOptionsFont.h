#pragma once

#include <memory>
#include <vector>

#include "dialogs/text/TextStylesOptionsManagerPage.h"
#include "platform/gdi/fonts/VCMissingFontCollection.h"
#include "platform/kernel/CPtr.h"

struct GlyphColourControls;
class CFontPreviewCombo;
class CTintComboCtrl;
class QCheckBox;
class QComboBox;
class QListWidget;
class StoryPreviewChar;
class VCFont;
class VUIColourButton;
class VUIUnitCombo;

namespace VorelGDI {
class CColour;
}
namespace Story {
class CGlyphAttsDelta;
}

// The "Font" page: family, size, weight and slant, capitals, script,
// underline, strikethrough, and the text and highlight colours with their
// tints. The family list can be narrowed to favourites, web-safe, Type 1,
// monospaced or symbol fonts, or to the document's embedded or missing
// fonts.
class TextStyleOptionsFont : public TextStylesOptionsManagerPage
{
    Q_OBJECT

public:
    enum Filter
    {
        AllFonts = 0,
        Favourites = 1,
        WebSafe = 2,
        Type1 = 3,
        Monospaced = 4,
        Symbol = 5,
        Embedded = 6,
        Missing = 7,
    };

    // One row of the style list.
    struct StyleEntry
    {
        int weight;
        bool italic;
        bool synthetic;
        bool operator==(const StyleEntry&) const = default;
    };

    TextStyleOptionsFont(DornelDoc* document, TextStyleOptionsManager* dialog);
    ~TextStyleOptionsFont() override;

    void ReadGlyphAtts(const Story::CGlyphAttsFlat& atts) override;
    void WriteGlyphAtts(Story::CGlyphAttsFlat& atts) override;
    BOOL OnSetActive() override;

    // The filter shared by every Font page of the process.
    static int GetFilter();
    // The rows the style list shows for a font's native weights, sorted.
    static std::vector<StyleEntry> StyleEntries(const VCFont& font);
    static QString StyleText(const StyleEntry& entry);

    const Story::CGlyphAttsDelta& GetWorkingDelta() const { return *m_pWorking; }
    StoryPreviewChar* GetPreview() const { return m_pPreview; }
    const VCMissingFontCollection& GetMissingFonts();
    const VCMissingFontCollection& GetEmbeddedFonts();

protected:
    BOOL OnInitDialog() override;

private:
    void ApplyFilter(int filter);
    void SelectFont();
    void OnFontChosen();
    void OnFontTyped(const QString& text);
    void OnSizeChanged();
    void OnStyleChanged();
    void FillSizes();
    void BuildStyleList();
    bool LookUpFont(const CString& face, VCFont& font);
    void UpdateChecks();
    void ToggleScript(int script);
    void ToggleCaps(bool allCaps);
    void ToggleUnderline();
    void ToggleStrikeout();
    GlyphColourControls ColourControls(bool highlight);
    void PickColour(bool highlight);
    void ApplyColour(bool highlight);
    void ShowColour(bool highlight);
    void BuildFontCollections();

    Kernel::CPtr<Story::CGlyphAttsDelta> m_pWorking;
    std::unique_ptr<VorelGDI::CColour> m_pTextColour;
    std::unique_ptr<VorelGDI::CColour> m_pHighlight;
    std::unique_ptr<VCMissingFontCollection> m_pMissing;
    std::unique_ptr<VCMissingFontCollection> m_pEmbedded;

    CFontPreviewCombo* m_pFont = nullptr;
    QComboBox* m_pFilter = nullptr;
    VUIUnitCombo* m_pSize = nullptr;
    QListWidget* m_pStyle = nullptr;
    QCheckBox* m_pAllCaps = nullptr;
    QCheckBox* m_pSmallCaps = nullptr;
    QCheckBox* m_pSuperscript = nullptr;
    QCheckBox* m_pSubscript = nullptr;
    QCheckBox* m_pUnderline = nullptr;
    QCheckBox* m_pStrikeout = nullptr;
    VUIColourButton* m_pTextButton = nullptr;
    CTintComboCtrl* m_pTextTint = nullptr;
    VUIColourButton* m_pHighlightButton = nullptr;
    CTintComboCtrl* m_pHighlightTint = nullptr;
    StoryPreviewChar* m_pPreview = nullptr;
};
