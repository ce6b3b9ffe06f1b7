#pragma once

#include <vector>

#include "platform/gdi/LOGFONT.h"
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

    VCFont() = default;
    VCFont(const LOGFONT& font, bool raster, int strategy)
        : m_font(font), m_bRaster(raster), m_nStrategy(strategy)
    {
    }

    const CString& GetFaceName() const { return m_font.lfFaceName; }
    const LOGFONT& GetLogFont() const { return m_font; }
    bool IsRaster() const { return m_bRaster; }
    int GetWebExportStrategy() const { return m_nStrategy; }

    // The strategy of a face by its name and whether it holds letters.
    static int WebExportStrategyOf(const CString& face, bool hasLatinLetters);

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
    std::vector<NativeWeight> m_weights;
};
