// The format and keystroke scripts of text fields: their texts, and their
// reading back, with any format text whole.
#include <gtest/gtest.h>

#include "pdf/forms/FormFieldScripts.h"

using namespace FormFieldScripts;

namespace {

// Builds the number scripts, checks their exact text and parses them back. The format and
// keystroke scripts carry the same arguments in the same order and differ only in the function
// name.
TEST(FormFieldScriptsTest, NumberScriptsRoundTrip)
{
    CString format, keystroke;
    BuildNumberScripts(format, keystroke, 2, 0, 0, -1, CString(u"\u20AC"), false);
    EXPECT_EQ(format, CString(u"AFNumber_Format(2, 0, 0, -1, \"\u20AC\", false);"));
    EXPECT_EQ(keystroke, CString(u"AFNumber_Keystroke(2, 0, 0, -1, \"\u20AC\", false);"));
    // Every variable starts at a value other than the expected one, so a parse that returns true
    // without filling one of them is caught.
    int d = 9, s = 9, n = 9, c = 9;
    CString currency(u"kept");
    bool first = true;
    ASSERT_TRUE(ParseNumberScripts(format, keystroke, d, s, n, c, currency, first));
    EXPECT_EQ(d, 2);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(c, -1);
    EXPECT_EQ(currency, CString(u"\u20AC"));
    EXPECT_FALSE(first);
    // A second set with other numbers, a plain currency sign and the flag turned on. The flag is
    // false from the first parse, so reading true here shows that the parser wrote it.
    BuildNumberScripts(format, keystroke, 1, 2, 3, 0, CString(u"$"), true);
    ASSERT_TRUE(ParseNumberScripts(format, keystroke, d, s, n, c, currency, first));
    EXPECT_TRUE(first);
    EXPECT_EQ(currency, CString(u"$"));
}

// The parsers need both scripts to be of their own kind and to carry equal arguments. When they
// refuse a pair they return false and leave the caller's variables as they were.
TEST(FormFieldScriptsTest, PairsThatDisagreeOrAreOtherKindsDoNotParse)
{
    int d = 7, s = 7, n = 7, c = 7;
    CString currency(u"kept"), text(u"kept");
    bool first = true;
    // The rows fail for different reasons: the first numbers are 2 and 3, the currencies differ,
    // the functions are the percent ones, both scripts are empty, or x stands where a number
    // belongs. In the last row the two scripts agree, so agreement alone is not enough.
    const struct
    {
        const char16_t* format;
        const char16_t* keystroke;
    } numbers[] = {
        {u"AFNumber_Format(2, 0, 0, -1, \"\", false);", u"AFNumber_Keystroke(3, 0, 0, -1, \"\", false);"},
        {u"AFNumber_Format(2, 0, 0, -1, \"$\", false);", u"AFNumber_Keystroke(2, 0, 0, -1, \"\u00A3\", false);"},
        {u"AFPercent_Format(1, 2);", u"AFPercent_Keystroke(1, 2);"},
        {u"", u""},
        {u"AFNumber_Format(x, 0, 0, -1, \"\", false);", u"AFNumber_Keystroke(x, 0, 0, -1, \"\", false);"},
    };
    for (const auto& pair : numbers)
        EXPECT_FALSE(ParseNumberScripts(CString(pair.format), CString(pair.keystroke), d, s, n, c, currency, first))
            << QString::fromUtf16(pair.format).toStdString();
    // One set of variables serves all the rows, so a parse that stored the leading 2 before
    // finding the mismatch would show here.
    EXPECT_EQ(d, 7);
    EXPECT_EQ(currency, CString(u"kept"));
    // This pair agrees with itself but calls the time functions, so the date parser refuses it.
    // The next pair has the right functions and different texts.
    EXPECT_FALSE(ParseDateScripts(CString(u"AFTime_FormatEx(\"HH:MM\");"), CString(u"AFTime_KeystrokeEx(\"HH:MM\");"), text));
    EXPECT_FALSE(ParseDateScripts(CString(u"AFDate_FormatEx(\"dd\");"), CString(u"AFDate_KeystrokeEx(\"mm\");"), text));
    EXPECT_EQ(text, CString(u"kept"));
}

TEST(FormFieldScriptsTest, PercentScripts)
{
    CString format, keystroke;
    BuildPercentScripts(format, keystroke, 1, 2);
    EXPECT_EQ(format, CString(u"AFPercent_Format(1, 2);"));
    EXPECT_EQ(keystroke, CString(u"AFPercent_Keystroke(1, 2);"));
    int d = 0, s = 0;
    ASSERT_TRUE(ParsePercentScripts(format, keystroke, d, s));
    EXPECT_EQ(d, 1);
    EXPECT_EQ(s, 2);
    // The first argument matches and the second does not, 2 against 3, which is enough to refuse
    // the pair.
    EXPECT_FALSE(ParsePercentScripts(format, CString(u"AFPercent_Keystroke(1, 3);"), d, s));
}

// A format text with a quote, a backslash or a line break reads back whole,
// and the script stays one call; plain texts are written as they always
// were.
TEST(FormFieldScriptsTest, DateAndTimeTextsAreScriptStrings)
{
    // The last text would close the string and the call, add a call of its own and comment out the
    // rest if its quote were written unescaped. The others hold a quote, a backslash or a line
    // break; the first is plain.
    const char16_t* texts[] = {u"mm/dd/yyyy", u"dd \"of\" mmmm", u"yyyy\\mm", u"h:MM tt\n", u"\");app.alert(1);//"};
    for (const char16_t* t : texts) {
        SCOPED_TRACE(QString::fromUtf16(t).toStdString());
        const CString text(t);
        CString format, keystroke, read;
        BuildDateScripts(format, keystroke, text);
        ASSERT_TRUE(ParseDateScripts(format, keystroke, read));
        EXPECT_EQ(read, text);
        // One call: the literal ends just before the closing ");".
        EXPECT_TRUE(format.ToQString().endsWith(QStringLiteral("\");")));
        EXPECT_EQ(format.ToQString().count(QStringLiteral("AFDate")), 1);
        // The time functions get the same texts, since they must escape and read back by the same
        // rule as the date functions.
        BuildTimeScripts(format, keystroke, text);
        ASSERT_TRUE(ParseTimeScripts(format, keystroke, read));
        EXPECT_EQ(read, text);
    }
    CString format, keystroke;
    // With nothing to escape, the text stands between the quotes unchanged.
    BuildDateScripts(format, keystroke, CString(u"mm/dd/yyyy"));
    EXPECT_EQ(format, CString(u"AFDate_FormatEx(\"mm/dd/yyyy\");"));
    EXPECT_EQ(keystroke, CString(u"AFDate_KeystrokeEx(\"mm/dd/yyyy\");"));
    // A script stored before, with a plain text, still reads.
    CString read;
    EXPECT_TRUE(ParseTimeScripts(CString(u"AFTime_FormatEx(\"HH:MM:ss\");"), CString(u"AFTime_KeystrokeEx(\"HH:MM:ss\");"), read));
    EXPECT_EQ(read, CString(u"HH:MM:ss"));
}

} // namespace
