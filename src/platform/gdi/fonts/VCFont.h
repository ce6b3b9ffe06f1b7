#pragma once

#include <vector>

#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/mfc/CString.h"

constexpr BYTE SYMBOL_CHARSET = 2;
constexpr BYTE OEM_CHARSET = 255;

// One installed font family as the font lists offer it.
class VCFont
{
public:
    // How text in the face may be published on a web page.
    enum WebExportStrategy
    {
        // Visitors may not have it; a browser shows another face.
        WebUnknown = 0,
        // Every browser platform has it.
        WebSafe = 1,
        // A symbol face: its characters are not letters a browser could
        // show in another face, so such text is drawn as a picture.
        WebDrawAsPicture = 2
    };

    // What the family's faces are, as the font lists filter them.
    enum Trait : unsigned
    {
        // A face of its own for bold (weight 600 or more), for italic.
        TraitBold = 0x1,
        TraitItalic = 0x2,
        TraitMonospaced = 0x4,
        // The outline format of its files: TrueType outlines, PostScript
        // (CFF) outlines in an OpenType file, or a Type 1 font.
        TraitTrueType = 0x8,
        TraitOpenType = 0x10,
        TraitType1 = 0x20,
        // A printer's own font; this platform has none.
        TraitDevice = 0x40
    };

    VCFont() = default;
    VCFont(const LOGFONT& font, bool raster, int strategy, unsigned traits = 0)
        : m_font(font), m_bRaster(raster), m_nStrategy(strategy), m_nTraits(traits)
    {
    }

    const CString& GetFaceName() const { return m_font.lfFaceName; }
    const LOGFONT& GetLogFont() const { return m_font; }
    bool IsRaster() const { return m_bRaster; }
    int GetWebExportStrategy() const { return m_nStrategy; }
    void SetWebExportStrategy(int strategy) { m_nStrategy = strategy; }
    unsigned GetTraits() const { return m_nTraits; }
    bool GetBold() const { return m_nTraits & TraitBold; }
    bool GetItalic() const { return m_nTraits & TraitItalic; }
    bool IsMonospaced() const { return m_nTraits & TraitMonospaced; }
    bool IsTrueType() const { return m_nTraits & TraitTrueType; }
    bool IsOpenType() const { return m_nTraits & TraitOpenType; }
    bool IsType1() const { return m_nTraits & TraitType1; }
    bool IsDevice() const { return m_nTraits & TraitDevice; }
    bool IsSymbolFont() const { return m_font.lfCharSet == SYMBOL_CHARSET; }

    // The strategy of a face by its name and whether it holds letters, or
    // the one the user chose for it.
    static int WebExportStrategyOf(const CString& face, bool hasLatinLetters);
    // The user's choice for a face, kept in the user's registry; a negative
    // strategy forgets it. False when none is kept.
    static bool GetChosenWebExportStrategy(const CString& face, int& strategy);
    static void SetChosenWebExportStrategy(const CString& face, int strategy);
    // Forgets what was read, so that the registry is read again.
    static void ReloadChosenWebExportStrategies();

    // The weights (100 to 900) and slants the family has faces of, in the
    // order they were added; each pair once.
    void AddNativeWeight(int weight, bool italic);
    int GetNumNativeWeights() const { return int(m_weights.size()); }
    void GetNativeWeight(int index, int& weight, bool& italic) const;
    bool IsNativeWeight(int weight, bool italic) const;

private:
    struct NativeWeight
    {
        int weight;
        bool italic;
    };
    LOGFONT m_font;
    bool m_bRaster = false;
    int m_nStrategy = WebUnknown;
    unsigned m_nTraits = 0;
    std::vector<NativeWeight> m_weights;
};
