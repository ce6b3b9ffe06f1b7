#pragma once

#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CParaAtts.h"

class HTMLExportTarget;

// One combination of character attributes met on a page, published as a
// CSS class: the class name, the attributes it was made from (with the
// paragraph's, for the line height), the scale of the object the text
// belongs to, and whether lengths are written in pixels or points.
class HTMLExportCharStyle
{
public:
    HTMLExportCharStyle(const CString& className, const Story::CGlyphAtts& glyphAtts,
                        const Story::CParaAtts& paraAtts, const V2DLtScale& scale, bool pixelSize,
                        const CString& namingBase = CString());

    const CString& GetClassName() const { return m_strClassName; }
    // The name the class name was made from and styles are told apart by.
    const CString& GetStyleName() const { return m_strNamingBase; }
    const Story::CGlyphAtts& GetGlyphAtts() const { return *m_pGlyphAtts; }
    const Story::CParaAtts& GetParaAtts() const { return *m_pParaAtts; }
    const V2DLtScale& GetScale() const { return m_scale; }
    bool IsPixelSize() const { return m_bPixelSize; }

    bool Matches(const Story::CGlyphAtts& glyphAtts, const Story::CParaAtts& paraAtts,
                 const V2DLtScale& scale) const;

    // The character style's name when it is set and not the style sheet's
    // default one, else the typeface name.
    static CString GetCharStyleNamingBase(const Story::CGlyphAtts& glyphAtts, const CString& defaultStyleName);
    // Whether text of the two attribute sets looks the same in CSS.
    static bool IsSameCharStyle(const Story::CGlyphAtts& a, const Story::CGlyphAtts& b, const Story::CParaAtts& p,
                                const Story::CParaAtts& q, const V2DLtScale& s, const V2DLtScale& t);
    // The line height as a multiple of the font size.
    static double GetLineHeightFactor(const Story::CGlyphAtts& glyphAtts, const Story::CParaAtts& paraAtts);
    // Of the size that sub- and superscripts are set at: our engine sets
    // them at the run's own size.
    static double GetSmallCapsScale(const Story::CGlyphAtts& glyphAtts);
    // The text colour as a colour word, -1 read as the window-text colour.
    static DWORD GetTextColour(const Story::CGlyphAtts& glyphAtts);
    // The background colour; DWORD(-1) for none.
    static DWORD GetBackgroundColour(const Story::CGlyphAtts& glyphAtts);
    // The space added after each character, in document units.
    static double GetLetterSpace(const Story::CGlyphAtts& glyphAtts);

    // A length in document units in the CSS unit of the pixel-size flag.
    static double ToCssLength(double units, bool pixelSize);
    static const char16_t* GetCssUnit(bool pixelSize);

    // The declarations, each ending in "; ".
    CString GetDeclarations(UINT codePage) const;
    // ".class" and the declarations in braces. The typeface name is
    // escaped as a CSS string for the page's code page.
    void WriteCss(HTMLExportTarget& target, UINT codePage) const;
    // ".class" CR LF, then the declarations in braces two levels further
    // in.
    static void WriteClassBlock(HTMLExportTarget& target, const CString& className, const CString& declarations);

private:
    CString m_strClassName;
    CString m_strNamingBase;
    Kernel::CPtr<const Story::CGlyphAtts> m_pGlyphAtts;
    Kernel::CPtr<const Story::CParaAtts> m_pParaAtts;
    V2DLtScale m_scale;
    bool m_bPixelSize;
};
