/*
 * Pins down how CScriptSnippet treats script text with placeholders of the form
 * [{key|name|value|minimum|maximum}]. SetText finds the placeholders, GetParams lists them,
 * SetValue and SetParamValue change their values, Expand puts the bare values in their place, and
 * GetText writes the text back with the placeholders still in it. Two tests feed the result of
 * GetText to a second snippet, which must see the same values.
 */
#include <gtest/gtest.h>

#include "platform/gdi/CScriptSnippet.h"

using VorelGDI::CScriptSnippet;

namespace {

// ALBUMCELL_ROLLCOL occurs twice, at indexes 2 and 3, which lets the tests see that a change by
// key reaches both places.
const char16_t* const kTemplate =
    u"<nativeParams albumBackgroundColor=\"[{ALBUMCELL_BKGRNDCOL|Album Background Colour|0x333333||}]\""
    u" transitionStyle=\"[{TRANSIT_STYLE|Transit Style|Cross Fade||}]\""
    u" albumRolloverColor=\"[{ALBUMCELL_ROLLCOL|Album Rollover Colour|0xffffff||}]\""
    u" galleryRolloverColor=\"[{ALBUMCELL_ROLLCOL|Album Rollover Colour|0xffffff||}]\"/>";

TEST(ScriptSnippetTest, ListsEveryPlaceholderInOrderAndExpandsToTheValues)
{
    CScriptSnippet snippet;
    snippet.SetText(kTemplate);
    const auto& params = snippet.GetParams();
    // Four entries for three different keys: a repeated key is listed once per occurrence. The
    // assertion ends the test before the indexing below could run past the end.
    ASSERT_EQ(params.size(), 4u);
    EXPECT_EQ(params[0].key, u"ALBUMCELL_BKGRNDCOL");
    EXPECT_EQ(params[0].name, u"Album Background Colour");
    EXPECT_EQ(params[0].value, u"0x333333");
    EXPECT_EQ(params[1].value, u"Cross Fade");
    EXPECT_EQ(params[3].key, u"ALBUMCELL_ROLLCOL");
    EXPECT_EQ(snippet.Expand(),
              CString(u"<nativeParams albumBackgroundColor=\"0x333333\" transitionStyle=\"Cross "
                      u"Fade\" albumRolloverColor=\"0xffffff\" galleryRolloverColor=\"0xffffff\"/>"));
    // Read and written again, the text is what it was.
    EXPECT_EQ(snippet.GetText(), CString(kTemplate));
}

TEST(ScriptSnippetTest, ASetValueReachesEveryPlaceholderOfTheKeyAndIsKeptInTheText)
{
    CScriptSnippet snippet;
    snippet.SetText(kTemplate);
    EXPECT_TRUE(snippet.SetValue(u"ALBUMCELL_ROLLCOL", u"0x00ff00"));
    EXPECT_FALSE(snippet.SetValue(u"NO_SUCH_KEY", u"1"));
    EXPECT_EQ(snippet.GetValue(u"ALBUMCELL_ROLLCOL"), u"0x00ff00");
    EXPECT_EQ(snippet.GetParams()[3].value, u"0x00ff00");
    CScriptSnippet again;
    again.SetText(snippet.GetText());
    EXPECT_EQ(again.GetParams()[2].value, u"0x00ff00");
    EXPECT_EQ(again.GetParams()[3].value, u"0x00ff00");
    EXPECT_EQ(again.Expand(), snippet.Expand());
}

// Values come from users and imported files: those that would not read back
// from the stored text are refused, every other one survives the text.
TEST(ScriptSnippetTest, ValuesReadBackFromTheTextOrAreRefused)
{
    const struct
    {
        const char16_t* value;
        bool accepted;
    } cases[] = {
        {u"", true},        {u"a|b", true},
        {u"a||b", true},    {u"ends|", true},
        {u"|", true},       {u"x}y]", true},
        {u"a}]b", false},   {u"[{K|N|v||}]", false},
        {u"\"<&>\"", true}, {u"C:\\music\\a.mp3", true},
    };
    // The refused values are those containing }], which would close the placeholder early; x}y]
    // passes because its two characters are apart. Bars do no harm: ends| is stored as
    // [{K|Name|ends|||}], and the last two bars still cut off the two empty bounds.
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.value).toStdString());
        CScriptSnippet snippet;
        // L follows K, so a value that broke out of its placeholder would also upset L or the
        // count of two.
        snippet.SetText(u"a=\"[{K|Name|old||}]\" b=\"[{L|Other|keep||}]\"");
        EXPECT_EQ(snippet.SetValue(u"K", c.value), c.accepted);
        CScriptSnippet again;
        again.SetText(snippet.GetText());
        ASSERT_EQ(again.GetParams().size(), 2u);
        // After a refusal the earlier value has to be intact.
        EXPECT_EQ(again.GetValue(u"K"), c.accepted ? CString(c.value) : CString(u"old"));
        EXPECT_EQ(again.GetValue(u"L"), u"keep");
    }
}

TEST(ScriptSnippetTest, TextThatOpensNoWholePlaceholderStaysPlain)
{
    const struct
    {
        const char16_t* text;
        std::size_t params;
        const char16_t* expanded;
    } cases[] = {
        {u"no placeholders", 0, u"no placeholders"},
        {u"open [{ only", 0, u"open [{ only"},
        {u"[{K|N}]", 0, u"[{K|N}]"},
        {u"[{|N|v||}]", 0, u"[{|N|v||}]"},
        {u"[{K|N|v|}]", 0, u"[{K|N|v|}]"},
        {u"[{ stray [{K|N|v||}] end", 1, u"[{ stray v end"},
        {u"[{K|N|v||}][{L|M|w||}]", 2, u"vw"},
        {u"tail [{K|N|v||", 0, u"tail [{K|N|v||"},
        {u"", 0, u""},
    };
    // A placeholder needs a key and all five fields: [{K|N|v|}] has only four and stays text. In
    // the stray case the first [{ must not swallow the second, so the whole placeholder after it
    // is still found.
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        CScriptSnippet snippet;
        snippet.SetText(c.text);
        EXPECT_EQ(snippet.GetParams().size(), c.params);
        EXPECT_EQ(snippet.Expand(), CString(c.expanded));
        EXPECT_EQ(snippet.GetText(), CString(c.text));
    }
}

} // namespace

TEST(ScriptSnippetTest, TheBoundsOfANumberSettingAreKeptWithItsPlaceholder)
{
    CScriptSnippet snippet;
    const CString text(u"<?s Delay=\"[{Delay|INT|4|1|20}]\" Split=\"[{Split|STRING|a|b|c||}]\"?>");
    snippet.SetText(text);
    ASSERT_EQ(snippet.GetParams().size(), 2u);
    EXPECT_EQ(snippet.GetParams()[0].minimum, u"1");
    EXPECT_EQ(snippet.GetParams()[0].maximum, u"20");
    // The last two fields are the bounds: a value may hold bars of its own.
    EXPECT_EQ(snippet.GetParams()[1].value, u"a|b|c");
    EXPECT_TRUE(snippet.SetParamValue(0, CString(u"7")));
    // Two placeholders have the indexes 0 and 1, so 2 is just past the end.
    EXPECT_FALSE(snippet.SetParamValue(2, CString(u"7")));
    EXPECT_EQ(snippet.GetText(), CString(u"<?s Delay=\"[{Delay|INT|7|1|20}]\" Split=\"[{Split|STRING|a|b|c||}]\"?>"));
    EXPECT_EQ(snippet.Expand(), CString(u"<?s Delay=\"7\" Split=\"a|b|c\"?>"));
}
