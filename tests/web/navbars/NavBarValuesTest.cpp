// The box values and the text style of navigation-bar options: their CSS,
// summaries, comparisons and stored defaults.
#include <gtest/gtest.h>

#include <memory>

#include "model/forms/NameValueList.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "support/RoundTrip.h"
#include "web/navbars/values/ScriptNavBarBackground.h"
#include "web/navbars/values/ScriptNavBarBorder.h"
#include "web/navbars/values/ScriptNavBarHR.h"
#include "web/navbars/values/ScriptNavBarTextStyle.h"

namespace {

std::string S(const CString& text)
{
    return text.ToQString().toStdString();
}

// Writes the value to XML, renames the key in the text and reads the result back, so that the
// reader misses that property and must use its stored default. Every occurrence of the key is
// replaced, so it must not be part of a name the reader still needs. The caller owns the result,
// which is null when no object of type T can be read.
template <typename T> std::unique_ptr<T> ReadWithout(T& value, const QString& key)
{
    VCClassPropertySession write(nullptr, true, false);
    write.GetRoot()->PutObject(value.GetRuntimeClassName(), &value);
    QString xml = QString::fromUtf8(VCPropertyXml::Write(*write.GetRoot()));
    xml.replace(key, QStringLiteral("Gone"));
    VCClassPropertySession read(nullptr, false, true);
    VCPropertyXml::Read(xml.toUtf8(), *read.GetRoot());
    IPropHandler* handler = nullptr;
    if (!read.GetRoot()->TakeObject(handler, RUNTIME_CLASS(T)))
        return nullptr;
    return std::unique_ptr<T>(dynamic_cast<T*>(handler));
}

} // namespace

TEST(NavBarValues, BackgroundsWriteTheirColourAndShowTheirSummary)
{
    ScriptNavBarBackground empty;
    EXPECT_EQ(S(empty.GetCssValue(ScriptNavBarExportMethod::CSS, nullptr, nullptr)), "transparent");
    EXPECT_EQ(S(empty.GetDisplayText()), "Transparent");
    const VorelGDI::CRGBColour red(VorelGDI::MakeColourWord(255, 0, 0), CString(u"Red"));
    ScriptNavBarBackground coloured(&red);
    EXPECT_EQ(S(coloured.GetCssValue(ScriptNavBarExportMethod::CSS, nullptr, nullptr)), "#ff0000");
    EXPECT_EQ(S(coloured.GetDisplayText()), "Red");
    // Repeat is stored against 0 though a new value tiles both ways.
    coloured.SetRepeat(Repeat_none);
    // A reader that started from a new value and left it alone would come back tiled here, and the
    // comparison would fail.
    std::unique_ptr<ScriptNavBarBackground> back = PropertyRoundTrip<ScriptNavBarBackground>(coloured, false);
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == coloured);
    // Nothing sets the repeat here, so the value keeps the tiling it was made with. Once the key
    // is gone, Repeat_none can only come from the stored default.
    ScriptNavBarBackground tiled(&red);
    std::unique_ptr<ScriptNavBarBackground> noRepeat = ReadWithout(tiled, QStringLiteral("Repeat"));
    ASSERT_TRUE(noRepeat);
    EXPECT_EQ(noRepeat->GetRepeat(), Repeat_none);
}

TEST(NavBarValues, BordersAnswerForAllSidesOnlyWhenTheyAgree)
{
    const VorelGDI::CRGBColour black(VorelGDI::MakeColourWord(0, 0, 0), CString(u"Black"));
    ScriptNavBarBorder border(NavBarBorder_solid, 2, &black);
    EXPECT_TRUE(border.IsUniform());
    EXPECT_EQ(S(border.GetDisplayText()), "Solid Black 2px");
    EXPECT_EQ(S(border.GetSideCss(0)), "2px solid #000000");
    // Handing a side its own colour tests aliasing: a setter that freed the old colour before
    // copying the new one would copy from freed memory.
    const VorelGDI::CColour* held = border.GetColour(1);
    border.SetColour(1, held);
    EXPECT_EQ(border.GetColour(1), held) << "the very colour a side holds stays";
    // Three different sides are changed, one property each, so style, width and colour each
    // disagree somewhere. The answers for all sides then become -1, 0 and null, while the summary
    // lists the sides in index order: side 0 without its colour, side 2 at 5px and side 3 dotted.
    border.SetStyle(3, NavBarBorder_dotted);
    border.SetWidth(2, 5);
    border.SetColour(0, nullptr);
    EXPECT_EQ(border.GetStyle(ScriptNavBarBorder::kAllSides), -1);
    EXPECT_EQ(border.GetWidth(ScriptNavBarBorder::kAllSides), 0);
    EXPECT_EQ(border.GetColour(ScriptNavBarBorder::kAllSides), nullptr);
    EXPECT_EQ(S(border.GetDisplayText()), "Solid 2px; Solid Black 2px; Solid Black 5px; Dotted Black 2px; ");
    ScriptNavBarBorder none;
    // A border that was never set still writes a full declaration, with a width of 1px and a
    // transparent colour, although its summary is just None.
    EXPECT_EQ(S(none.GetSideCss(0)), "1px none transparent");
    EXPECT_EQ(S(none.GetDisplayText()), "None");
    for (bool writesAll : {false, true}) {
        std::unique_ptr<ScriptNavBarBorder> back = PropertyRoundTrip<ScriptNavBarBorder>(border, writesAll);
        ASSERT_TRUE(back);
        EXPECT_TRUE(*back == border);
    }
}

TEST(NavBarValues, RulesWriteTheirDeclarationsInOrder)
{
    ScriptNavBarHR rule;
    rule.SetStyle(NavBarBorder_none);
    NameValueList css;
    rule.AddCssProperties(css, ScriptNavBarExportMethod::JS);
    // The order matters because a later CSS declaration overrides an earlier one: the border
    // shorthand resets all four sides, so borderTop has to follow it.
    EXPECT_EQ(S(css.ToString()), "border:none 0;borderTop:1px none transparent;height:1px;width:100%;"
                                  "textAlign:center;margin:5px auto 5px auto;");
    EXPECT_EQ(S(rule.GetDisplayText()), "None");
    const VorelGDI::CRGBColour grey(VorelGDI::MakeColourWord(128, 128, 128), CString(u"Grey"));
    ScriptNavBarHR solid;
    solid.SetColour(&grey);
    EXPECT_EQ(S(solid.GetDisplayText()), "Solid Grey 1px;100%;");
    std::unique_ptr<ScriptNavBarHR> back = PropertyRoundTrip<ScriptNavBarHR>(solid, false);
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == solid);
}

TEST(NavBarValues, TextStylesWriteOnlyWhatTheySet)
{
    ScriptNavBarTextStyle style;
    EXPECT_EQ(S(style.GetDisplayText()), "");
    EXPECT_EQ(S(style.GetColourCss()), "");
    // Setting the colour to null differs from not setting it: the first writes transparent, the
    // second writes nothing at all.
    style.SetColour(true, nullptr);
    EXPECT_EQ(S(style.GetColourCss()), "transparent");
    style.SetWeight(true, NavBarText_Bold);
    style.SetAlign(true, NavBarText_centre);
    style.SetSpacing(true, NavBarSpacing_expanded, 2);
    // The transparent colour set above adds no entry to the summary.
    EXPECT_EQ(S(style.GetDisplayText()), "Bold;Center;Expanded 2.00");
    // Condensed spacing is given as a positive amount and gets its minus sign only in the CSS, so
    // 1.5 becomes -1.50.
    style.SetSpacing(true, NavBarSpacing_condensed, 1.5);
    EXPECT_EQ(S(style.GetLetterSpacingCss()), "-1.50");
    // Decoration 1 writes an explicit none, whereas 0 writes nothing even though the decoration is
    // marked as set.
    style.SetDecoration(true, 1);
    EXPECT_EQ(S(style.GetTextDecorationCss()), "none");
    style.SetDecoration(true, 0);
    EXPECT_EQ(S(style.GetTextDecorationCss()), "");
    EXPECT_EQ(S(MakeCssTextDecoration(3)), "underline");

    // Equality looks at what the left-hand style sets.
    ScriptNavBarTextStyle bold;
    bold.SetWeight(true, NavBarText_Bold);
    ScriptNavBarTextStyle boldRed;
    boldRed.SetWeight(true, NavBarText_Bold);
    const VorelGDI::CRGBColour red(255, 0, 0);
    boldRed.SetColour(true, &red);
    // The result depends on the direction. The bold style sets only a weight, which both share, so
    // the red of the other is not looked at; asked the other way round, the colour counts and the
    // plain bold style has none.
    EXPECT_TRUE(bold.IsEqual(boldRed));
    EXPECT_FALSE(boldRed.IsEqual(bold));

    // A style stored without its flags reads with all of them set.
    std::unique_ptr<ScriptNavBarTextStyle> noFlags = ReadWithout(boldRed, QStringLiteral("Flags"));
    ASSERT_TRUE(noFlags);
    // The style that was written sets only weight and colour, so a full mask cannot have come from
    // the stored data.
    EXPECT_EQ(noFlags->GetFlags(), 0xFFFFu);
}

TEST(NavBarValues, FontFamiliesAreQuotedWhenTheyMustBe)
{
    // Only the start of each result is compared, since further families follow the comma. In the
    // third row the characters that could end the string or the style element become CSS hex
    // escapes, such as \22 for the quote, and the space after each one ends the escape. The empty
    // face has an empty prefix that matches everything, so for it only the search below can fail.
    const struct
    {
        const char16_t* face;
        const char* prefix;
    } rows[] = {
        {u"Verdana", "Verdana,"},
        {u"Arial Black", "\"Arial Black\","},
        {u"x\"}</style>", "\"x\\22 \\7d \\3c \\2f style\\3e \","},
        {u"", ""},
    };
    for (const auto& row : rows) {
        const std::string family = S(MakeCssFontFamily(CString(row.face)));
        EXPECT_EQ(family.substr(0, std::string(row.prefix).size()), row.prefix) << family;
        EXPECT_EQ(family.find("</"), std::string::npos);
    }
}
