/*
 * Builds bullet and number list formats by copying the engine's first default level and overriding
 * its type, marker, alignment and spacing. Both builders end by choosing a layout: hanging sets
 * indents, tab sets a tab stop and number gap. MakeWebListAtt maps a web list type onto one of
 * these builders.
 */
#include "model/text/attributes/ListAttBuilders.h"

#include <string_view>

#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CListAtts.h"

using namespace Story;

namespace {

// Negative first indents pull the marker left of the text: with the left indent of 36000, a bullet
// starts at 24750 and a number at 27000.
constexpr int kHangingFirst = -11250;
constexpr int kHangingNumberFirst = -9000;
constexpr int kHangingLeft = 36000;
constexpr int kTabPosition = 11250;

CListAtt FirstLevel()
{
    CListAtts defaults;
    defaults.SetDefaultAt(0);
    // Returned as a copy, since the defaults are local and end with this function.
    return CListAtt(*defaults.GetAt(0));
}

} // namespace

CListAtt MakeBulletListAtt(char16_t marker, const CString& face, ListLayout layout, int numberGap)
{
    CListAtt list = FirstLevel();
    list.SetType(ParaList::Bullet);
    list.SetMarker({{CString(QString(QChar(marker))), -1}});
    list.SetAlignment(Align::Left);
    CGlyphAttsDelta font;
    font.Add(GlyphString::FontName, face);
    // The face name is compared without regard to case, so "wingdings" also gets the symbol
    // character set; other faces get the default one.
    const bool symbol = face.ToQString().compare(QStringLiteral("Wingdings"), Qt::CaseInsensitive) == 0;
    font.Add(GlyphInt::CharSet, int(symbol ? SYMBOL_CHARSET : DEFAULT_CHARSET));
    list.SetGlyphAttsDelta(&font);
    if (layout == ListLayout::Hanging) {
        // This layout ignores numberGap; the argument matters only in the tab branch.
        list.SetFirstIndent(kHangingFirst);
        list.SetLeftIndent(kHangingLeft);
    } else {
        list.SetTabPosition(kTabPosition);
        list.SetNumberGap(numberGap);
    }
    return list;
}

CListAtt MakeNumberListAtt(int numberFormat, ListLayout layout, int numberGap)
{
    CListAtt list = FirstLevel();
    list.SetType(ParaList::Number);
    // Two pieces in order, the number's place and then the literal "."; as in the bullet marker,
    // literal text carries -1.
    list.SetMarker({{CString(), 0}, {CString(u"."), -1}});
    list.SetNumberFormat(numberFormat);
    list.SetStartNumber(1);
    list.SetAlignment(Align::Right);
    if (layout == ListLayout::Hanging) {
        list.SetFirstIndent(kHangingNumberFirst);
        list.SetLeftIndent(kHangingLeft);
    } else {
        list.SetTabPosition(kTabPosition);
        list.SetNumberGap(numberGap);
    }
    return list;
}

bool MakeWebListAtt(int webType, ListLayout layout, CListAtt& list)
{
    switch (webType) {
    case 1:
        list = MakeBulletListAtt(0xF09F, CString(u"Wingdings"), layout, 0);
        return true;
    case 2:
        list = MakeBulletListAtt(0xF0A7, CString(u"Wingdings"), layout, 0);
        return true;
    case 3:
        list = MakeBulletListAtt(0x25CB, CString(u"Times New Roman"), layout, 0);
        return true;
    case 4:
        list = MakeNumberListAtt(NumberFormat::Decimal, layout, 0);
        return true;
    case 5:
        list = MakeNumberListAtt(NumberFormat::UpperLetter, layout, 0);
        return true;
    case 6:
        list = MakeNumberListAtt(NumberFormat::LowerLetter, layout, 0);
        return true;
    case 7:
        list = MakeNumberListAtt(NumberFormat::UpperRoman, layout, 0);
        return true;
    case 8:
        list = MakeNumberListAtt(NumberFormat::LowerRoman, layout, 0);
        return true;
    default:
        // An unknown type leaves the caller's list untouched, so check the result before using it.
        return false;
    }
}
