#pragma once

#include "platform/gdi/LOGFONT.h"
#include "platform/mfc/CString.h"

// Families of a logical font's pitch-and-family byte (the high nibble).
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_ROMAN = 0x10;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;
constexpr BYTE FF_SCRIPT = 0x40;
constexpr BYTE FF_DECORATIVE = 0x50;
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
    // The generic family of a face by its name (the safe faces' own, else
    // from the words of the name), FF_DONTCARE when unknown.
    static BYTE FamilyOf(const CString& face, bool monospaced);

private:
    LOGFONT m_font;
    bool m_bRaster = false;
    int m_nStrategy = WebUnknown;
};
