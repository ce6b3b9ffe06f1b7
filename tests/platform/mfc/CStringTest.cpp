/*
 * Runs the string class through tables whose rows hold a lambda that performs one call and the
 * expected outcome, so one loop serves many methods. Searches take a const string and yield a
 * number, extractions yield a new string, and modifications change a string in place and also
 * yield the count or length the method returns. Separate tests follow Tokenize through its
 * position argument, and check range errors, embedded NULs, surrogate pairs and hashing. Failures
 * print strings as text through the PrintTo overload in MfcTestSupport.h.
 */
#include <gtest/gtest.h>

#include <QHash>

#include <functional>
#include <vector>

#include "MfcTestSupport.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CString.h"

namespace {

struct SearchCase
{
    const char16_t* text;
    std::function<int(const CString&)> search;
    int expected;
    const char* what;
};

TEST(CStringTest, SearchesReturnIndexOrMinusOne)
{
    // Results are indexes from the start of the text, even with a start position: finding 'c' from
    // 3 in "abcabc" gives 5, not 2. A start equal to the length finds nothing, and a start past it
    // or below zero gives -1 as well. FindOneOf gives the earliest position of any listed
    // character, so the comma at 5 wins although the space is listed first. Comparisons are held
    // to exactly -1, 0 or 1.
    const std::vector<SearchCase> cases = {
        {u"abcabc", [](const CString& s) { return s.Find(u'c'); }, 2, "Find char"},
        {u"abcabc", [](const CString& s) { return s.Find(u'c', 3); }, 5, "Find char from start"},
        {u"abcabc", [](const CString& s) { return s.Find(u'z'); }, -1, "Find missing char"},
        {u"abcabc", [](const CString& s) { return s.Find(u'a', 6); }, -1, "Find at end"},
        {u"abcabc", [](const CString& s) { return s.Find(u'a', 7); }, -1, "Find past end"},
        {u"abcabc", [](const CString& s) { return s.Find(u'a', -1); }, -1, "Find negative start"},
        {u"abcabc", [](const CString& s) { return s.Find(CString(u"ca")); }, 2, "Find string"},
        {u"abcabc", [](const CString& s) { return s.Find(CString(u"bc"), 2); }, 4, "Find string from start"},
        {u"abcabc", [](const CString& s) { return s.Find(CString(u"cb")); }, -1, "Find missing string"},
        {u"abc", [](const CString& s) { return s.Find(CString(u"")); }, 0, "Find empty string"},
        {u"abcabc", [](const CString& s) { return s.ReverseFind(u'b'); }, 4, "ReverseFind"},
        {u"abcabc", [](const CString& s) { return s.ReverseFind(u'q'); }, -1, "ReverseFind missing"},
        {u"hello, world", [](const CString& s) { return s.FindOneOf(CString(u" ,")); }, 5, "FindOneOf"},
        {u"hello", [](const CString& s) { return s.FindOneOf(CString(u"xyz")); }, -1, "FindOneOf missing"},
        {u"abc", [](const CString& s) { return s.Compare(CString(u"abd")); }, -1, "Compare less"},
        {u"abc", [](const CString& s) { return s.Compare(CString(u"abc")); }, 0, "Compare equal"},
        {u"abc", [](const CString& s) { return s.Compare(CString(u"ABC")); }, 1, "Compare is ordinal"},
        {u"Straße", [](const CString& s) { return s.CompareNoCase(CString(u"STRAßE")); }, 0, "CompareNoCase"},
        {u"abc", [](const CString& s) { return s.CompareNoCase(CString(u"ABD")); }, -1, "CompareNoCase less"},
    };
    for (const SearchCase& c : cases)
        EXPECT_EQ(c.search(CString(c.text)), c.expected) << c.what;
}

struct ExtractCase
{
    std::function<CString(const CString&)> extract;
    const char16_t* expected;
    const char* what;
};

TEST(CStringTest, ExtractionsClampToTheString)
{
    const CString s(u"abcdef");
    // Out-of-range arguments are clamped, not refused. A negative first is raised to 0 before the
    // count applies, so Mid(-2, 3) gives "abc" and not "a". With 0x7FFFFFFF as the count, first +
    // count would leave the int range, so the limit must not rest on that int sum. The Span calls
    // treat their argument as a set: "cba" matches the leading "abc".
    const std::vector<ExtractCase> cases = {
        {[](const CString& t) { return t.Left(2); }, u"ab", "Left"},
        {[](const CString& t) { return t.Left(-1); }, u"", "Left negative"},
        {[](const CString& t) { return t.Left(99); }, u"abcdef", "Left too long"},
        {[](const CString& t) { return t.Right(2); }, u"ef", "Right"},
        {[](const CString& t) { return t.Right(-5); }, u"", "Right negative"},
        {[](const CString& t) { return t.Right(99); }, u"abcdef", "Right too long"},
        {[](const CString& t) { return t.Mid(2); }, u"cdef", "Mid"},
        {[](const CString& t) { return t.Mid(-3); }, u"abcdef", "Mid negative first"},
        {[](const CString& t) { return t.Mid(9); }, u"", "Mid past end"},
        {[](const CString& t) { return t.Mid(1, 3); }, u"bcd", "Mid count"},
        {[](const CString& t) { return t.Mid(4, 10); }, u"ef", "Mid count too long"},
        {[](const CString& t) { return t.Mid(-2, 3); }, u"abc", "Mid negative first with count"},
        {[](const CString& t) { return t.Mid(2, -1); }, u"", "Mid negative count"},
        {[](const CString& t) { return t.Mid(1, 0x7FFFFFFF); }, u"bcdef", "Mid count overflow"},
        {[](const CString& t) { return t.SpanIncluding(CString(u"cba")); }, u"abc", "SpanIncluding"},
        {[](const CString& t) { return t.SpanIncluding(CString(u"x")); }, u"", "SpanIncluding none"},
        {[](const CString& t) { return t.SpanExcluding(CString(u"dx")); }, u"abc", "SpanExcluding"},
        {[](const CString& t) { return t.SpanExcluding(CString(u"xyz")); }, u"abcdef", "SpanExcluding all"},
    };
    for (const ExtractCase& c : cases)
        EXPECT_EQ(c.extract(s), CString(c.expected)) << c.what;
}

struct ModifyCase
{
    const char16_t* text;
    std::function<int(CString&)> modify; // returns what the operation returns (0 when nothing)
    const char16_t* expected;
    // For Replace and Remove this is the number of matches handled, for Insert and Delete the
    // length of the changed text.
    int expectedResult;
    const char* what;
};

TEST(CStringTest, ModificationsAndTheirCounts)
{
    // Replace goes on after each match, so "aaaa" holds two "aa", not three. An empty pattern
    // matches nothing and leaves the text alone. Insert clamps its index to the ends, and Delete
    // stops at the end of the text: Delete(4, 10) on six characters removes two and returns 4.
    const std::vector<ModifyCase> cases = {
        {u"aXbXc", [](CString& s) { return s.Replace(u'X', u'-'); }, u"a-b-c", 2, "Replace char"},
        {u"abc", [](CString& s) { return s.Replace(u'X', u'-'); }, u"abc", 0, "Replace missing char"},
        {u"aaaa", [](CString& s) { return s.Replace(CString(u"aa"), CString(u"b")); }, u"bb", 2,
         "Replace does not overlap"},
        {u"a.b.c", [](CString& s) { return s.Replace(CString(u"."), CString(u"::")); }, u"a::b::c", 2,
         "Replace grows"},
        {u"abc", [](CString& s) { return s.Replace(CString(u""), CString(u"x")); }, u"abc", 0,
         "Replace empty pattern"},
        {u"abcb", [](CString& s) { return s.Replace(CString(u"b"), CString(u"")); }, u"ac", 2,
         "Replace by nothing"},
        {u"banana", [](CString& s) { return s.Remove(u'a'); }, u"bnn", 3, "Remove"},
        {u"abc", [](CString& s) { return s.Insert(1, u'X'); }, u"aXbc", 4, "Insert char"},
        {u"abc", [](CString& s) { return s.Insert(10, CString(u"YZ")); }, u"abcYZ", 5,
         "Insert past end appends"},
        {u"abc", [](CString& s) { return s.Insert(-4, CString(u"YZ")); }, u"YZabc", 5, "Insert negative"},
        {u"abcdef", [](CString& s) { return s.Delete(1, 2); }, u"adef", 4, "Delete"},
        {u"abcdef", [](CString& s) { return s.Delete(4, 10); }, u"abcd", 4, "Delete too many"},
        {u"abcdef", [](CString& s) { return s.Delete(9, 1); }, u"abcdef", 6, "Delete past end"},
        {u"abcdef", [](CString& s) { return s.Delete(2, 0); }, u"abcdef", 6, "Delete none"},
        {u" \t a b \r\n",
         [](CString& s) {
             // Tab, carriage return and line feed count as white space; the blank between a and b
             // stays because only the ends are cut.
             s.Trim();
             return 0;
         },
         u"a b", 0, "Trim"},
        {u"  a  ",
         [](CString& s) {
             s.TrimLeft();
             return 0;
         },
         u"a  ", 0, "TrimLeft"},
        {u"  a  ",
         [](CString& s) {
             s.TrimRight();
             return 0;
         },
         u"  a", 0, "TrimRight"},
        {u"xxaxx",
         [](CString& s) {
             s.Trim(u'x');
             return 0;
         },
         u"a", 0, "Trim char"},
        {u"xxaxx",
         [](CString& s) {
             s.TrimLeft(u'x');
             return 0;
         },
         u"axx", 0, "TrimLeft char"},
        {u"xxaxx",
         [](CString& s) {
             s.TrimRight(u'x');
             return 0;
         },
         u"xxa", 0, "TrimRight char"},
        {u"xyaxy",
         [](CString& s) {
             // The argument is a set of characters, not a prefix: "yx" removes the leading "xy".
             s.TrimLeft(CString(u"yx"));
             return 0;
         },
         u"axy", 0, "TrimLeft set"},
        {u"xyaxy",
         [](CString& s) {
             s.TrimRight(CString(u"yx"));
             return 0;
         },
         u"xya", 0, "TrimRight set"},
        {u"xyaxy",
         [](CString& s) {
             s.Trim(CString(u"yx"));
             return 0;
         },
         u"a", 0, "Trim set"},
        {u"xxxx",
         [](CString& s) {
             // With nothing but trimmed characters, the cuts from both ends meet, and the result
             // has to be an empty string.
             s.Trim(u'x');
             return 0;
         },
         u"", 0, "Trim everything"},
        {u"aBc\u00e9",
         [](CString& s) {
             s.MakeUpper();
             return 0;
         },
         u"ABC\u00c9", 0, "MakeUpper"},
        {u"AbC\u00c9",
         [](CString& s) {
             s.MakeLower();
             return 0;
         },
         u"abc\u00e9", 0, "MakeLower"},
        {u"abc",
         [](CString& s) {
             s.MakeReverse();
             return 0;
         },
         u"cba", 0, "MakeReverse"},
        {u"a\U0001F600b",
         [](CString& s) {
             // The emoji is stored as two UTF-16 units. Reversing unit by unit would put the low
             // half first and leave an invalid pair.
             s.MakeReverse();
             return 0;
         },
         u"b\U0001F600a", 0, "MakeReverse keeps surrogate pairs"},
        {u"abcdef",
         [](CString& s) {
             s.Truncate(3);
             return 0;
         },
         u"abc", 0, "Truncate"},
        {u"abc",
         [](CString& s) {
             s.SetAt(1, u'X');
             return 0;
         },
         u"aXc", 0, "SetAt"},
    };
    for (const ModifyCase& c : cases) {
        CString s(c.text);
        const int result = c.modify(s);
        EXPECT_EQ(s, CString(c.expected)) << c.what;
        EXPECT_EQ(result, c.expectedResult) << c.what;
    }
}

TEST(CStringTest, TokenizeWalksTokensAndEndsWithMinusOne)
{
    struct Case
    {
        const char16_t* text;
        const char16_t* separators;
        std::vector<CString> tokens;
    };
    // Runs of separators count as one, and leading or trailing ones give no empty token, so
    // ",,a,,b," yields two tokens. With no separators the whole text is one token.
    const std::vector<Case> cases = {
        {u"%First Second#Third", u"% #", {CString(u"First"), CString(u"Second"), CString(u"Third")}},
        {u",,a,,b,", u",", {CString(u"a"), CString(u"b")}},
        {u"single", u",", {CString(u"single")}},
        {u",,,", u",", {}},
        {u"", u",", {}},
        {u"a b", u"", {CString(u"a b")}},
    };
    for (const Case& c : cases) {
        const CString s(c.text);
        std::vector<CString> tokens;
        int pos = 0;
        // Ten rounds are ample for at most three tokens plus the closing call; a Tokenize that
        // failed to reach -1 would then fail the check below instead of looping for ever.
        for (int guard = 0; guard < 10; ++guard) {
            const CString token = s.Tokenize(CString(c.separators), pos);
            // The last real token comes back with pos still not -1; the end shows only on the next
            // call, with an empty token. Testing pos before storing keeps that empty one out of
            // the list.
            if (pos == -1) {
                EXPECT_TRUE(token.IsEmpty());
                break;
            }
            tokens.push_back(token);
        }
        EXPECT_EQ(pos, -1) << CString(c.text).ToUtf8().constData();
        EXPECT_EQ(tokens, c.tokens) << CString(c.text).ToUtf8().constData();
    }
}

TEST(CStringTest, OutOfRangeAccessThrows)
{
    CString s(u"abc");
    EXPECT_EQ(s.GetAt(2), u'c');
    EXPECT_EQ(s[0], u'a');
    EXPECT_THROW(s.GetAt(3), CInvalidArgException);
    EXPECT_THROW(s.GetAt(-1), CInvalidArgException);
    EXPECT_THROW(s.SetAt(3, u'x'), CInvalidArgException);
    // Unlike Left, which clamps, Truncate refuses a length beyond the text.
    EXPECT_THROW(s.Truncate(4), CInvalidArgException);
    EXPECT_THROW(s.Truncate(-1), CInvalidArgException);
    // The refused calls must leave the text as it was.
    EXPECT_EQ(s, CString(u"abc"));
}

TEST(CStringTest, EmbeddedNulsAndNonBmpAreKept)
{
    const char16_t raw[] = {u'a', 0, u'b'};
    // The length is passed because a NUL-terminated reading would stop after the first character.
    CString s(raw, 3);
    EXPECT_EQ(s.GetLength(), 3);
    EXPECT_EQ(s.Find(u'b'), 2);
    CString emoji(u"\U0001F600");
    // Length counts UTF-16 units, so one character outside the BMP counts as two.
    EXPECT_EQ(emoji.GetLength(), 2);
    EXPECT_EQ((s + emoji).GetLength(), 5);
}

TEST(CStringTest, EqualStringsHashAlikeAndOrder)
{
    QHash<CString, int> hash;
    hash.insert(CString(u"key"), 1);
    // The key is built by concatenation, so the lookup succeeds only if hash and equality depend
    // on the content, not on the buffer.
    EXPECT_EQ(hash.value(CString(u"k") + u"ey"), 1);
    EXPECT_EQ(qHash(CString(u"abc")), qHash(CString(QStringLiteral("abc"))));
    EXPECT_EQ(std::hash<CString>()(CString(u"x")), qHash(CString(u"x")));
    EXPECT_LT(CString(u"abc"), CString(u"abd"));
    EXPECT_TRUE(CString(u"b") > CString(u"a"));
    EXPECT_TRUE(CString(u"abc") == u"abc");
}

} // namespace
