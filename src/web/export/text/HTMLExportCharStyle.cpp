/*
 * Turns a run's character attributes, together with its paragraph's leading, into CSS
 * declarations, and decides when two runs can share one class. The comparison and the declarations
 * read colours, letter spacing and line height through the same static helpers, so a new attribute
 * that changes the CSS has to be added to both. Lengths stay in document units, are multiplied by
 * the object's scale (Y for sizes and heights, X for letter spacing) and are converted last. The
 * class block writer also serves paragraph styles.
 */
#include "web/export/text/HTMLExportCharStyle.h"

#include "platform/gdi/fonts/VCFontMap.h"

#include <cmath>

#include "model/links/ScriptText.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CColorAtt.h"
#include "platform/story/layout/CCompositor.h"
#include "platform/story/layout/QtHarfBuzzFontProvider.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/HtmlEscape.h"
#include "web/export/text/HtmlTextHelpers.h"

namespace {

using namespace Story;

// All bits set, a value no 24-bit colour can have, so it can stand for the absence of one.
constexpr DWORD kNoColour = DWORD(-1);
// The window-text colour of the system the page is made on: black.
constexpr DWORD kWindowTextColour = 0;
// Glyph float 4 and paragraph float 6 take part in the comparisons
// without a name in our engine.
constexpr GlyphFloat::Type kGlyphFloat4 = GlyphFloat::Type(4);

// A null attribute, or one of another class, fails the cast and gives the caller's fallback.
DWORD ColourOf(const CAtt* att, DWORD none)
{
    const auto* colour = dynamic_cast<const CColorAtt*>(att);
    return colour ? colour->GetRGB() : none;
}

int LeadingMode(const CParaAtts& atts)
{
    return atts.Get(ParaInt::LeadingKind);
}

// Multiple and PercentOfSize are written through a line height factor; the other modes take
// LeadingValue as a length.
bool UsesLeadingValue(int mode)
{
    return mode != Leading::Multiple && mode != Leading::PercentOfSize;
}

} // namespace

// The attribute sets are held by pointer and not copied, so they must keep their values while the
// style is in use.
HTMLExportCharStyle::HTMLExportCharStyle(const CString& className, const CGlyphAtts& glyphAtts,
                                         const CParaAtts& paraAtts, const V2DLtScale& scale, bool pixelSize,
                                         const CString& namingBase)
    : m_strClassName(className), m_strNamingBase(namingBase), m_pGlyphAtts(&glyphAtts), m_pParaAtts(&paraAtts),
      m_scale(scale), m_bPixelSize(pixelSize)
{
}

bool HTMLExportCharStyle::Matches(const CGlyphAtts& glyphAtts, const CParaAtts& paraAtts,
                                  const V2DLtScale& scale) const
{
    return IsSameCharStyle(*m_pGlyphAtts, glyphAtts, *m_pParaAtts, paraAtts, m_scale, scale);
}

// With the default name "Normal", a run styled "Quote" gives "Quote", while a run styled "Normal"
// gives its typeface name.
CString HTMLExportCharStyle::GetCharStyleNamingBase(const CGlyphAtts& glyphAtts, const CString& defaultStyleName)
{
    const CString style = glyphAtts.Get(GlyphString::CharStyleName);
    return !style.IsEmpty() && style != defaultStyleName ? style : glyphAtts.Get(GlyphString::FontName);
}

bool HTMLExportCharStyle::IsSameCharStyle(const CGlyphAtts& a, const CGlyphAtts& b, const CParaAtts& p,
                                          const CParaAtts& q, const V2DLtScale& s, const V2DLtScale& t)
{
    // The same attributes at scale 1 and at scale 2 are written with different lengths, so they
    // cannot share a class.
    if (s != t)
        return false;
    // Spacing and colours are compared as results, not as stored: a spacing fraction of 0.5 at
    // size 40 equals a fixed spacing of 20, and a missing colour equals black.
    const bool same = a.Get(GlyphString::FontName) == b.Get(GlyphString::FontName) &&
                      a.Get(GlyphInt::Size) == b.Get(GlyphInt::Size) &&
                      a.Get(GlyphBool::Italic) == b.Get(GlyphBool::Italic) &&
                      a.Get(GlyphInt::Weight) == b.Get(GlyphInt::Weight) &&
                      a.Get(GlyphBool::SmallCaps) == b.Get(GlyphBool::SmallCaps) &&
                      a.Get(GlyphInt::Script) == b.Get(GlyphInt::Script) &&
                      GetLetterSpace(a) == GetLetterSpace(b) && a.Get(kGlyphFloat4) == b.Get(kGlyphFloat4) &&
                      GetTextColour(a) == GetTextColour(b) && GetBackgroundColour(a) == GetBackgroundColour(b) &&
                      a.Get(GlyphBool::Strikeout) == b.Get(GlyphBool::Strikeout) &&
                      a.Get(GlyphBool::Underline) == b.Get(GlyphBool::Underline) && LeadingMode(p) == LeadingMode(q);
    if (!same)
        return false;
    // The modes are equal here, so testing one paragraph's mode answers for both.
    if (UsesLeadingValue(LeadingMode(p)))
        return p.Get(ParaInt::LeadingValue) == q.Get(ParaInt::LeadingValue);
    // The font is the same by now, so the same spacing gives the same
    // factor without asking the font for its pitch.
    if (p.Get(ParaFloat::LineSpacing) == q.Get(ParaFloat::LineSpacing))
        return true;
    // The tolerance absorbs rounding. Under PercentOfSize a spacing of 0 counts as 1.0, so it
    // matches a spacing of 1.0 here although the raw values differ.
    return std::fabs(GetLineHeightFactor(a, p) - GetLineHeightFactor(b, q)) <= 0.000001;
}

double HTMLExportCharStyle::GetLineHeightFactor(const CGlyphAtts& glyphAtts, const CParaAtts& paraAtts)
{
    // A percentage of the size is the paragraph's factor; every other kind
    // gives the line pitch the layout sets for the font, over the size (a
    // browser's own pitch for a font is not the layout's).
    const int size = glyphAtts.Get(GlyphInt::Size);
    // A size of zero or less also takes this branch, which keeps the division at the end away from
    // a zero divisor.
    if (LeadingMode(paraAtts) == Leading::PercentOfSize || size <= 0) {
        const double factor = paraAtts.Get(ParaFloat::LineSpacing);
        return factor > 0 ? factor : 1.0;
    }
    const FontMetrics font = QtHarfBuzzFontProvider::GetRequestMetrics(FontRequest::FromAtts(glyphAtts));
    // Converted to double before dividing so that the fraction survives: a line height of 276 at
    // size 240 gives 1.15.
    return double(CCompositor::LineHeight(paraAtts, font.ascent, font.descent, size)) / size;
}

double HTMLExportCharStyle::GetSmallCapsScale(const CGlyphAtts&)
{
    return 1.0;
}

DWORD HTMLExportCharStyle::GetTextColour(const CGlyphAtts& glyphAtts)
{
    // A missing attribute and a stored -1 both end as 0, black, for which GetDeclarations writes
    // no colour.
    const DWORD colour = ColourOf(glyphAtts.Get(GlyphAtt::Colour), 0);
    return colour == kNoColour ? kWindowTextColour : colour;
}

DWORD HTMLExportCharStyle::GetBackgroundColour(const CGlyphAtts& glyphAtts)
{
    return ColourOf(glyphAtts.Get(GlyphAtt::Highlight), kNoColour);
}

double HTMLExportCharStyle::GetLetterSpace(const CGlyphAtts& glyphAtts)
{
    // The fraction is of the font size: 0.25 at size 200 gives 50 document units. Without the flag
    // the attribute is already a length.
    if (glyphAtts.Get(GlyphBool::SpacingIsFraction))
        return glyphAtts.Get(GlyphFloat::LetterSpacingFraction) * glyphAtts.Get(GlyphInt::Size);
    return glyphAtts.Get(GlyphInt::LetterSpacing);
}

double HTMLExportCharStyle::ToCssLength(double units, bool pixelSize)
{
    return VCUnit(units, VCUnit::DocumentUnits).GetValue(pixelSize ? VCUnit::Pixels : VCUnit::Points);
}

const char16_t* HTMLExportCharStyle::GetCssUnit(bool pixelSize)
{
    return pixelSize ? u"px" : u"pt";
}

// Font family and size are written for every style; most other attributes are left out at their
// default value, so the text then takes them from the elements around it.
CString HTMLExportCharStyle::GetDeclarations(UINT codePage) const
{
    const CGlyphAtts& atts = *m_pGlyphAtts;
    const CParaAtts& para = *m_pParaAtts;
    const CString unit(GetCssUnit(m_bPixelSize));
    const auto length = [&](double units) { return ToCssLength(units, m_bPixelSize); };
    CString css;
    const CString face = atts.Get(GlyphString::FontName);
    // A face this machine lacks is drawn with its substitute: the browser is
    // given that face too, so that it breaks the lines at the same words
    // where it would not take fontconfig's match for the face itself.
    const CString drawnWith = VCFontMap::IsInstalled(face) ? face : VCFontMap::GetDefaultSubstitute(face);
    // Each quoted face ends in a comma because the generic family below closes the list in every
    // case.
    css.AppendFormat(u"font-family:\"%s\", ", EscapeForContext(face, EscapeContext::CssString, codePage));
    if (!(drawnWith == face))
        css.AppendFormat(u"\"%s\", ", EscapeForContext(drawnWith, EscapeContext::CssString, codePage));
    // Chosen from the face really drawn, so the generic family suits the substitute when the named
    // face is missing.
    css.AppendFormat(u"%s; ", CssGenericFamily(drawnWith));
    if (atts.Get(GlyphBool::Italic))
        css.Append(u"font-style:italic; ");
    const int weight = atts.Get(GlyphInt::Weight);
    // Weight 400 can stay unwritten inside a paragraph class, which declares 400 itself.
    if (weight != 400)
        css.AppendFormat(u"font-weight:%d; ", weight);
    const int size = atts.Get(GlyphInt::Size);
    // Size 200 at a vertical scale of 1.5 is converted as 300 document units and written with one
    // decimal.
    css.AppendFormat(u"font-size:%.1f%s; ", length(size * m_scale.GetY()), unit);
    const int mode = LeadingMode(para);
    const int script = atts.Get(GlyphInt::Script);
    if (UsesLeadingValue(mode)) {
        css.AppendFormat(u"line-height:%.1f%s; ", length(para.Get(ParaInt::LeadingValue) * m_scale.GetY()), unit);
    } else {
        const double factor = GetLineHeightFactor(atts, para);
        // A factor of exactly 1 writes nothing. Otherwise 1.2 becomes 1.20em, which follows the
        // element's own font size and so needs no scale; scripts 1 and 2 get a fixed height that
        // must be scaled here.
        if (factor != 1.0) {
            // Written in pixels, so always converted to pixels.
            if (script == 1 || script == 2)
                css.AppendFormat(u"line-height:%.2fpx; ",
                                 ToCssLength(size * GetSmallCapsScale(atts) * factor * m_scale.GetY(), true));
            else
                css.AppendFormat(u"line-height:%.2fem; ", factor);
        }
    }
    // CSS takes these percentages from the element's line height: at 20px, script 1 sinks by 1px
    // and script 2 rises by 8px.
    if (script == 1)
        css.Append(u"vertical-align:-5%; ");
    else if (script == 2)
        css.Append(u"vertical-align:40%; ");
    const double letterSpace = GetLetterSpace(atts);
    // Tested against zero and not for being positive, so that tightened text, with negative
    // spacing, is written too.
    if (letterSpace != 0)
        css.AppendFormat(u"letter-spacing:%.2f%s; ", length(letterSpace * m_scale.GetX()), unit);
    const DWORD colour = GetTextColour(atts);
    if (colour != 0)
        css.AppendFormat(u"color:#%06x; ", ToHtmlRgb(colour));
    const DWORD background = GetBackgroundColour(atts);
    if (background != kNoColour && background != 0)
        css.AppendFormat(u"background:#%06x; ", ToHtmlRgb(background));
    const bool strike = atts.Get(GlyphBool::Strikeout);
    const bool underline = atts.Get(GlyphBool::Underline);
    // Both lines go into one declaration because a second text-decoration would replace the first.
    // With one flag set the other place is empty, and CSS ignores the extra space.
    if (strike || underline)
        css.AppendFormat(u"text-decoration:%s %s; ", strike ? u"line-through" : u"", underline ? u"underline" : u"");
    return css;
}

void HTMLExportCharStyle::WriteCss(HTMLExportTarget& target, UINT codePage) const
{
    WriteClassBlock(target, m_strClassName, GetDeclarations(codePage));
}

void HTMLExportCharStyle::WriteClassBlock(HTMLExportTarget& target, const CString& className,
                                          const CString& declarations)
{
    target.WriteFormat(u".%s\r\n", className);
    // The target keeps its indent between writes, so the 2 added here is taken off at the end; a
    // return in between would shift all later output.
    target.SetIndent(target.GetIndent() + 2);
    target.Write(CString(u"{\r\n"));
    // Passed to Write and not used as a format, since declarations can hold percent signs, as in
    // "vertical-align:40%".
    target.Write(declarations);
    target.Write(CString(u"\r\n}\r\n"));
    target.SetIndent(target.GetIndent() - 2);
}
