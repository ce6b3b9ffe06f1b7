/*
 * Checks the functions that make text fit for HTML, XML, addresses, style sheets and scripts, and
 * those that turn it back. The early tests pin exact results in small tables, each row an input
 * with its options and the expected text. The last test sends a shared list of attack strings
 * through EscapeForContext for five contexts and two code pages, and checks which characters are
 * absent instead of exact results. Everything is a plain function call, and no test depends on
 * another.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/web/AttackStrings.h"
#include "model/webinfo/WebExportWarningList.h"
#include "web/export/HtmlEscape.h"

namespace {

// Results are compared as UTF-8 strings so that a failed check prints readable text.
std::string Utf8(const CString& text)
{
    return text.ToUtf8().toStdString();
}

// The attack test runs through this list, so a context added to the enumeration is covered only
// once it is added here too.
constexpr EscapeContext kContexts[] = {EscapeContext::HtmlText, EscapeContext::Attribute, EscapeContext::Url,
                                       EscapeContext::CssString, EscapeContext::ScriptString};

} // namespace

TEST(HtmlEscape, TextFollowsTheEntityMapAndTheCodePage)
{
    struct Case
    {
        const char16_t* text;
        UINT codePage;
        bool wordBreak;
        bool semicolons;
        const char16_t* expected;
    };
    // The entity map comes before the code page: the pound sign becomes &#163; even in 1252, which
    // could hold it. Other characters become references only if the code page lacks them, in
    // upper-case hexadecimal, so omega is &#x3A9; in 1252 but stays itself in the Greek 1253.
    const Case cases[] = {
        {u"a-b-c", 65001, true, false, u"a-<wbr>b-<wbr>c"},
        {u"a-b", 65001, false, false, u"a-b"},
        {u"\u00a3 5", 65001, false, false, u"&#163; 5"},
        {u"\u00a3 5", 1252, false, false, u"&#163; 5"},
        {u"\u03a9", 1252, false, false, u"&#x3A9;"},
        {u"\u03a9", 1253, false, false, u"\u03a9"},
        {u"caf\u00e9", 1252, false, false, u"caf\u00e9"},
        // A character outside the basic plane is one reference, not two.
        {u"\U0001F600", 1252, false, false, u"&#x1F600;"},
        {u"\U0001F600", 65001, false, false, u"\U0001F600"},
        {u"<a href=\"x\">'&'</a>", 65001, false, false, u"&lt;a href=&quot;x&quot;&gt;&#39;&amp;&#39;&lt;/a&gt;"},
        {u"a\r\nb\u00a0c", 1252, false, false, u"a&#13;&#10;b&nbsp;c"},
        {u"a;b", 65001, false, true, u"a&#59;b"},
        {u"a;b", 65001, false, false, u"a;b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(EscapeHtmlText(c.text, c.codePage, c.wordBreak, c.semicolons)), Utf8(c.expected))
            << Utf8(c.text) << " in " << c.codePage;

    // XML defines &apos; but HTML 4.01 doesn't, so the HTML functions write the apostrophe as a
    // number.
    EXPECT_TRUE(EscapeXmlText(u"'\"<>&") == u"&apos;&quot;&lt;&gt;&amp;");
    EXPECT_TRUE(EscapeHtmlAttribute(u"'\"<>&") == u"&#39;&quot;&lt;&gt;&amp;");
}

// A page with a NUL or another control character is no valid page: they
// go, and tab, line feed and carriage return stay.
TEST(HtmlEscape, ControlCharactersAreDropped)
{
    QString controls;
    // This adds the codes 0 to 31 in order, so tab (9), line feed (10) and carriage return (13)
    // come out in that order in the expected text.
    for (char16_t c = 0; c < 0x20; ++c)
        controls += QChar(c);
    controls += QChar(0x7F);
    controls += QChar(0x85);
    controls += QChar(0x9F);
    const CString text(QStringLiteral("a") + controls + QStringLiteral("b"));
    for (const UINT codePage : {65001u, 1252u})
        EXPECT_EQ(Utf8(EscapeHtmlText(text, codePage, false, false)), "a\t&#10;&#13;b") << codePage;
    // In an attribute the line feed and carriage return stay as raw characters, where the text
    // function writes them as references.
    EXPECT_EQ(Utf8(EscapeHtmlAttribute(text)), "a\t\n\rb");
    // The NUL stands in the middle, so the check also shows that the text after it isn't cut off.
    for (const EscapeContext context : {EscapeContext::HtmlText, EscapeContext::Attribute})
        EXPECT_EQ(Utf8(EscapeForContext(CString(QStringLiteral("x") + QChar(0) + QStringLiteral("y")), context, 1252)),
                  "xy");
}

TEST(HtmlEscape, DecodesReferencesAndKeepsWhatItDoesNotKnow)
{
    struct Case
    {
        const char16_t* text;
        const char16_t* expected;
    };
    // Octal 101 is 64 + 1 = 65, the letter A, as is hexadecimal 41. D800 is half of a surrogate
    // pair and 110000 lies past the last code point, 10FFFF, so neither names a character and both
    // stay as typed.
    const Case cases[] = {
        {u"&#65;&#x42;", u"AB"},
        {u"&amp;&lt;&gt;&quot;&#39;&nbsp;", u"&<>\"'\u00a0"},
        {u"&copy; stays", u"&copy; stays"},
        {u"a & b &", u"a & b &"},
        {u"&#0; &#X41;", u"&#0; &#X41;"},    // code 0, and the upper-case X, are no references
        {u"&#0x41;&#0101;", u"AA"},           // "%i" reads hex and octal too
        {u"&#65 and more", u"A and more"},    // an unterminated reference keeps the rest
        {u"&#x1F600;", u"\U0001F600"},
        {u"&#xD800;&#x110000;", u"&#xD800;&#x110000;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(DecodeHtmlEntities(c.text)), Utf8(c.expected)) << Utf8(c.text);

    // Decoding undoes escaping, in every code page.
    QStringList lines = AttackStrings();
    // This line adds a character outside the basic plane, one from the entity map, a hyphen and a
    // line break.
    lines << QStringLiteral("\u03a9 \U0001F600 \u00a3 a-b\r\n");
    for (const QString& line : lines)
    {
        // Word breaks stay off here, since an inserted <wbr> is a tag and not a reference that
        // could be decoded.
        for (const UINT codePage : {65001u, 1252u, 932u})
            EXPECT_EQ(Utf8(DecodeHtmlEntities(EscapeHtmlText(CString(line), codePage, false, false))), line.toStdString());
    }
}

TEST(HtmlEscape, QuotesScriptStrings)
{
    const CString text = u"a'b\"c\\d\r\ne+f";
    // The three forms aren't interchangeable. The first leaves double quotes and backslashes
    // alone, the full one escapes both, and the double one changes the surrounding quotes, leaves
    // the apostrophe and writes the plus sign as %2B.
    EXPECT_EQ(Utf8(QuoteScriptString(text)), "'a\\'b\"c\\d\\r\\ne+f'");
    EXPECT_EQ(Utf8(QuoteScriptStringFull(text)), "'a\\'b\\\"c\\\\d\\r\\ne+f'");
    EXPECT_EQ(Utf8(QuoteScriptStringDouble(text)), "\"a'b\\\"c\\\\d\r\ne%2Bf\"");
}

TEST(HtmlEscape, RefusesAddressesThatRunScript)
{
    struct Case
    {
        const char16_t* url;
        bool refused;
    };
    // Upper case, leading blanks or control characters, and tabs or line breaks inside the scheme
    // don't hide it. A colon after a slash or in the fragment ends no scheme, and "javascriptx" is
    // a different one.
    const Case cases[] = {
        {u"javascript:alert(1)", true},
        {u"JaVaScRiPt:alert(1)", true},
        {u"  \x01javascript:x", true},
        {u"java\tscr\nipt:x", true},
        {u"vbscript:msgbox", true},
        {u"data:text/html,<script>", true},
        {u"DATA:image/png;base64,AA", true},
        {u"http://example.com/javascript:x", false},
        {u"./javascript:x", false},
        {u"javascriptx:y", false},
        {u"mailto:a@example.com", false},
        {u"page2.html#data:", false},
        {u"", false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(IsScriptUrl(c.url), c.refused) << Utf8(c.url);
        // The flag starts with the wrong answer, so the function has to write it for accepted
        // addresses as well as refused ones.
        bool refused = !c.refused;
        const CString written = EscapeForContext(c.url, EscapeContext::Url, 1252, &refused);
        EXPECT_EQ(refused, c.refused) << Utf8(c.url);
        if (c.refused)
        {
            EXPECT_TRUE(written == u"#");
        }
    }

    // With a warning list each refusal is a kind 4 warning naming the address.
    WebExportWarningList warnings;
    EXPECT_TRUE(EscapeForContext(u"vbscript:x", EscapeContext::Url, 65001, warnings) == u"#");
    EXPECT_TRUE(EscapeForContext(u"page.html", EscapeContext::Url, 65001, warnings) == u"page.html");
    // Only the address context looks at the scheme. As plain text the same words pass unchanged
    // and add no warning, so the count below is 1.
    EXPECT_TRUE(EscapeForContext(u"javascript:x", EscapeContext::HtmlText, 65001, warnings) == u"javascript:x");
    ASSERT_EQ(warnings.GetCount(), 1);
    EXPECT_EQ(warnings.GetAt(0).GetKind(), WebExportWarningList::kRefused);
    EXPECT_TRUE(warnings.GetAt(0).GetText().ToQString().contains(QLatin1String("vbscript:x")));
}

TEST(HtmlEscape, PercentEncodesAddresses)
{
    struct Case
    {
        const char16_t* url;
        const char* escaped;
    };
    // An escape that is already there, such as %20, is kept, while a percent sign without two
    // hexadecimal digits after it becomes %25. Other characters are encoded byte by byte from
    // UTF-8, so U+1F600 gives four escapes.
    const Case cases[] = {
        {u"sub/caf\u00e9 \u00fc.html", "sub/caf%C3%A9%20%C3%BC.html"},
        {u"a%20b.html", "a%20b.html"},
        {u"100%.html", "100%25.html"},
        {u"a\"b<c>d\\e", "a%22b%3Cc%3Ed%5Ce"},
        {u"\U0001F600.png", "%F0%9F%98%80.png"},
        {u"page.html?a=1&b='2'#top", "page.html?a=1&b='2'#top"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(EscapeUrl(c.url)), c.escaped) << Utf8(c.url);
    // In an attribute the ampersand and apostrophe are escaped as well.
    EXPECT_EQ(Utf8(EscapeForContext(u"p.html?a=1&b='2'", EscapeContext::Url, 65001)), "p.html?a=1&amp;b=&#39;2&#39;");

    // Only the path is decoded; the %20 after the question mark stays, since decoding could change
    // how the query is split.
    EXPECT_EQ(Utf8(UnescapeUrl(u"caf%C3%A9%20x.html?q=%20")), "caf\u00e9 x.html?q=%20");
    // The "." goes away and "b/.." cancels out, which leaves /a/c d.html with its space encoded.
    // The query is left as it is.
    EXPECT_EQ(Utf8(CanonicalizeUrl(u"http://h/a/./b/../c d.html?x y")), "http://h/a/c%20d.html?x y");
    EXPECT_EQ(Utf8(PathFromFileUrl(u"file:///tmp/a%20b.html")), "/tmp/a b.html");
    // An address with another scheme than file is returned unchanged.
    EXPECT_EQ(Utf8(PathFromFileUrl(u"http://h/a")), "http://h/a");
}

// Every attack line, through every context: the result holds nothing that
// could end the place it is written into.
TEST(HtmlEscape, AttackStringsStayInsideEveryContext)
{
    const QStringList attacks = AttackStrings();
    // The loops would pass without checking anything if the list were empty, so its length is
    // pinned; adding a line means changing this number.
    ASSERT_EQ(attacks.size(), 20);
    // This finds an ampersand that doesn't start one of the references the escaping writes.
    // Hexadecimal digits count only in upper case.
    const QRegularExpression danglingAmpersand(QStringLiteral("&(?!(amp|lt|gt|quot|nbsp|#[0-9]+|#x[0-9A-F]+);)"));
    for (const QString& attack : attacks)
    {
        for (const EscapeContext context : kContexts)
        {
            for (const UINT codePage : {65001u, 1252u})
            {
                bool refused = false;
                const QString out = EscapeForContext(CString(attack), context, codePage, &refused).ToQString();
                const std::string where = attack.toStdString() + " in context " + std::to_string(int(context));
                for (const QChar ch : {u'<', u'>', u'"', u'\''})
                    EXPECT_FALSE(out.contains(ch)) << where << " -> " << out.toStdString();
                for (const QChar ch : out)
                    EXPECT_GE(ch.unicode(), 0x20) << where;
                // Style and script strings aren't decoded for references here, so no ampersand may
                // appear at all; in the other contexts it may, as the start of a complete
                // reference.
                if (context == EscapeContext::CssString || context == EscapeContext::ScriptString)
                {
                    EXPECT_FALSE(out.contains(u'&')) << where;
                }
                else
                {
                    EXPECT_FALSE(danglingAmpersand.match(out).hasMatch()) << where << " -> " << out.toStdString();
                }
                if (context == EscapeContext::CssString)
                {
                    EXPECT_FALSE(out.contains(u';')) << where; // would end the declaration
                }
                if (context == EscapeContext::Url)
                {
                    // The flag must agree with IsScriptUrl for each line, so the two can't drift
                    // apart.
                    EXPECT_EQ(refused, IsScriptUrl(CString(attack))) << where;
                    EXPECT_FALSE(out.contains(u' ')) << where;
                }
                else
                {
                    EXPECT_FALSE(refused) << where;
                }
            }
        }
    }
}
