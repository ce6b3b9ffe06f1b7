/*
 * Checks the lookups that tie code page numbers to charset names and characters, and the encoder
 * that turns UTF-16 text into the bytes of a code page. The lookup tests walk tables of inputs
 * with the expected answer, where 0 or false stands for something unknown. The encoder tests feed
 * text through Encode and then Finish and compare the joined bytes, because half of a surrogate
 * pair may be held back between calls and comes out later.
 */
#include <gtest/gtest.h>

#include "platform/common/strings/VCCodePage.h"
#include "platform/common/strings/VCCodePageEncoder.h"

TEST(VCCodePage, KnowsCodePagesByNumberAndCharset)
{
    for (const UINT codePage : {932u, 936u, 949u, 950u, 874u, 1250u, 1252u, 1258u, 28591u, 28605u, 65001u})
        EXPECT_TRUE(VCCodePage::IsValidCodePage(codePage)) << codePage;
    for (const UINT codePage : {0u, 12345u, 99999u})
        EXPECT_FALSE(VCCodePage::IsValidCodePage(codePage)) << codePage;

    struct Case
    {
        const char16_t* name;
        UINT codePage;
    };
    // Letter case and blanks around the name must not matter: " UTF-8 " gives 65001 just as
    // "utf-8" does. The answer for no match is 0, which the test above requires to be an invalid
    // code page, so the two cannot be confused.
    const Case cases[] = {
        {u"windows-1252", 1252}, {u"Shift_JIS", 932},  {u"utf-8", 65001},     {u" UTF-8 ", 65001},
        {u"ISO-8859-15", 28605}, {u"latin1", 28591},   {u"ks_c_5601-1987", 949}, {u"nonsense", 0},
        {u"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VCCodePage::FromCharsetName(c.name), c.codePage) << CString(c.name).ToUtf8().constData();
    EXPECT_TRUE(VCCodePage::GetCharsetName(932) == u"shift_jis");
    EXPECT_TRUE(VCCodePage::GetCharsetName(874).IsEmpty());
}

TEST(VCCodePage, CanEncodeOnlyExactMappings)
{
    struct Case
    {
        UINT codePage;
        char32_t ch;
        bool encodable;
    };
    const Case cases[] = {
        {1252, U'A', true},
        {1252, U'\u00e9', true},
        {1252, U'\u20ac', true},       // the euro sign sits at 0x80
        {1252, U'\u03a9', false},      // Greek is not in Latin 1
        {1253, U'\u03a9', true},
        {1252, U'\u0100', false},      // would be a best fit for 'A'
        {65001, U'\U0001F600', true},
        {1252, U'\U0001F600', false},
        {65001, char32_t(0xD800), false}, // a lone surrogate is no character
        {932, U'\u65e5', true},
        {12345, U'A', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VCCodePage::CanEncode(c.codePage, c.ch), c.encodable) << c.codePage << " U+" << std::hex << unsigned(c.ch);
}

TEST(VCCodePageEncoder, WritesTheCodePageAndReferencesWhatItCannotHold)
{
    VCCodePageEncoder latin(1252);
    ASSERT_TRUE(latin.IsValid());
    QByteArray bytes = latin.Encode(CString(u"caf\u00e9 \u03a9"));
    bytes += latin.Finish();
    // U+00E9 has a place in 1252 and becomes the single byte E9. U+03A9 has none and becomes a
    // hexadecimal character reference, which is the one substitution counted below.
    EXPECT_EQ(bytes, QByteArray("caf\xe9 &#x3A9;"));
    EXPECT_EQ(latin.GetSubstitutionCount(), 1);

    VCCodePageEncoder japanese(932);
    EXPECT_EQ(japanese.Encode(CString(u"\u65e5\u672c")) + japanese.Finish(), QByteArray::fromHex("93fa967b"));

    VCCodePageEncoder unknown(12345);
    EXPECT_FALSE(unknown.IsValid());
    EXPECT_TRUE(unknown.Encode(CString(u"text")).isEmpty());
}

TEST(VCCodePageEncoder, KeepsSurrogatePairsAcrossChunks)
{
    const char16_t text[] = u"a\U0001F600b";
    // Cut between the two halves of the emoji.
    struct Case
    {
        UINT codePage;
        QByteArray expected;
    };
    // The first literal is split before "b" because a hex escape takes in all hex digits that
    // follow, and "b" is one.
    const Case cases[] = {
        {65001, QByteArray("a\xf0\x9f\x98\x80" "b")},
        {1252, QByteArray("a&#x1F600;b")},
    };
    for (const Case& c : cases)
    {
        VCCodePageEncoder encoder(c.codePage);
        // The text has four units: a, D83D, DE00, b. This call ends on D83D, so the encoder must
        // hold it until the next call brings DE00.
        QByteArray bytes = encoder.Encode(text, 2);
        bytes += encoder.Encode(text + 2, 2);
        bytes += encoder.Finish();
        EXPECT_EQ(bytes, c.expected) << c.codePage;
    }

    // A high surrogate left waiting at the end is written as a replacement,
    // and the encoder starts clean afterwards.
    VCCodePageEncoder encoder(65001);
    QByteArray bytes = encoder.Encode(text, 2);
    bytes += encoder.Finish();
    EXPECT_EQ(bytes, QByteArray("a\xef\xbf\xbd"));
    EXPECT_EQ(encoder.Encode(CString(u"z")) + encoder.Finish(), QByteArray("z"));
}
