/*
 * Turns paragraph attributes into CSS declarations and tells whether two paragraphs, each at its
 * own object's scale, are laid out alike. The list kind steers the output: a plain paragraph gets
 * a left margin and first-line indent, a container gets padding and the marker's font, and an item
 * gets the marker type. The marker's font declarations come from a temporary HTMLExportCharStyle,
 * whose class also supplies unit conversion and the class block.
 */
#include "web/export/text/HTMLExportParaStyle.h"

#include "platform/common/VCUnit.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CListAtt.h"
#include "web/export/text/HTMLExportCharStyle.h"
#include "web/export/text/ListStyleTypes.h"

namespace {

using namespace Story;

// Paragraph float 6 takes part in the comparison without a name in our
// engine.
constexpr ParaFloat::Type kParaFloat6 = ParaFloat::Type(6);

const char16_t* AlignmentName(int alignment)
{
    // Values 3 and 4 share one CSS keyword, and an unlisted value falls back to left.
    switch (alignment) {
    case 1:
        return u"center";
    case 2:
        return u"right";
    case 3:
    case 4:
        return u"justify";
    default:
        return u"left";
    }
}

} // namespace

HTMLExportParaStyle::HTMLExportParaStyle(const CString& className, const CParaAtts& paraAtts,
                                         const CGlyphAtts& firstGlyphAtts, int listKind, const V2DLtScale& scale,
                                         bool pixelSize)
    : m_strClassName(className), m_pParaAtts(&paraAtts), m_pGlyphAtts(&firstGlyphAtts), m_scale(scale),
      m_bPixelSize(pixelSize), m_nListKind(listKind)
{
}

CString HTMLExportParaStyle::GetStyleName() const
{
    return m_pParaAtts->Get(ParaString::StyleName);
}

// The list kind and the first glyph's attributes take no part; a caller that needs them alike can
// compare them through the getters.
bool HTMLExportParaStyle::Matches(const CParaAtts& paraAtts, const V2DLtScale& scale) const
{
    return IsSameParaLayout(*m_pParaAtts, m_scale, paraAtts, scale);
}

bool HTMLExportParaStyle::IsSameParaLayout(const CParaAtts& a, const V2DLtScale& s, const CParaAtts& b,
                                           const V2DLtScale& t)
{
    // Lengths as the page shows them: each set's own lengths times its
    // object's scale, so the comparison needs no division.
    const auto across = [&](ParaInt::Type type) { return a.Get(type) * s.GetX() == b.Get(type) * t.GetX(); };
    const auto down = [&](ParaInt::Type type) { return a.Get(type) * s.GetY() == b.Get(type) * t.GetY(); };
    // A left indent of 300 at scale 1 matches one of 150 at scale 2, since both come to 300. The
    // products are compared exactly, without a tolerance.
    return across(ParaInt::LeftIndent) && across(ParaInt::RightIndent) && across(ParaInt::FirstIndent) &&
           down(ParaInt::SpaceBefore) && down(ParaInt::SpaceAfter) &&
           a.Get(ParaInt::Alignment) == b.Get(ParaInt::Alignment) && a.Get(kParaFloat6) == b.Get(kParaFloat6);
}

std::unique_ptr<HTMLExportCharStyle> HTMLExportParaStyle::MakeMarkerStyle() const
{
    // The first glyph's set serves unchanged when the paragraph has no list attribute or the list
    // has no marker changes. Otherwise the changes go into a copy, as the held set is const and
    // belongs to the text too.
    Kernel::CPtr<const CGlyphAtts> marker = m_pGlyphAtts;
    if (const CListAtt* list = GetCurrentListAtt(*m_pParaAtts))
        if (const CGlyphAttsDelta* delta = list->GetGlyphAttsDelta())
            marker = m_pGlyphAtts->ApplyToCopy(*delta);
    return std::make_unique<HTMLExportCharStyle>(CString(), *marker, *m_pParaAtts, m_scale, m_bPixelSize);
}

CString HTMLExportParaStyle::GetDeclarations(UINT codePage) const
{
    const CParaAtts& atts = *m_pParaAtts;
    const CString unit(HTMLExportCharStyle::GetCssUnit(m_bPixelSize));
    const auto across = [&](ParaInt::Type type) {
        return HTMLExportCharStyle::ToCssLength(atts.Get(type) * m_scale.GetX(), m_bPixelSize);
    };
    const auto down = [&](ParaInt::Type type) {
        return HTMLExportCharStyle::ToCssLength(atts.Get(type) * m_scale.GetY(), m_bPixelSize);
    };
    CString css;
    // Lists get a left margin of 0; a container gives its left indent as padding below, so that it
    // is not counted twice.
    const double left = m_nListKind != PlainParagraph ? 0.0 : across(ParaInt::LeftIndent);
    // CSS reads the four margins as top, right, bottom, left.
    css.AppendFormat(u"margin:%.1f%s %.1f%s %.1f%s %.1f%s; ", down(ParaInt::SpaceBefore), unit,
                     across(ParaInt::RightIndent), unit, down(ParaInt::SpaceAfter), unit, left, unit);
    // The kinds are tested as bits, so a style marked as both container and item gets both blocks.
    if (m_nListKind & ListContainer) {
        // The marker's indent is not scaled, and always in pixels.
        css.AppendFormat(u"padding-left:%.1fpx;\r\n",
                         HTMLExportCharStyle::ToCssLength(atts.Get(ParaInt::LeftIndent), true));
        if (IsListInside(atts))
            css.AppendFormat(u"list-style-position: %s;\r\n", ListStylePositionName(1));
        css.Append(MakeMarkerStyle()->GetDeclarations(codePage));
    }
    if (m_nListKind & ListItem) {
        const CListAtt* list = GetCurrentListAtt(atts);
        // A paragraph without a list attribute is written with list type 0.
        css.AppendFormat(u"list-style-type: %s;\r\n", ListStyleTypeName(list ? ListStyleTypeOf(*list) : 0));
    }
    css.AppendFormat(u"text-align:%s; ", AlignmentName(atts.Get(ParaInt::Alignment)));
    // In a container this follows the marker's declarations and, as the later one, replaces a
    // weight given there. Text gets another weight from its character class.
    css.AppendFormat(u"font-weight:%d; ", 400);
    // Negative indents, where the first line hangs out to the left, are written as well; only zero
    // is left out.
    if (m_nListKind == PlainParagraph && atts.Get(ParaInt::FirstIndent) != 0)
        css.AppendFormat(u"text-indent:%.1f%s; ", across(ParaInt::FirstIndent), unit);
    return css;
}

void HTMLExportParaStyle::WriteCss(HTMLExportTarget& target, UINT codePage) const
{
    HTMLExportCharStyle::WriteClassBlock(target, m_strClassName, GetDeclarations(codePage));
}
