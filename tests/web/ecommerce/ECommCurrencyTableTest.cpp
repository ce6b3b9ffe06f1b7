/*
 * Checks the text of prices, the lookup of currencies, the list of languages and the encoding of
 * HTML entities. The price cases sit in one shared helper, which runs once under the normal locale
 * and once under a German one, so both must give identical text.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "support/GermanLocale.h"
#include "web/ecommerce/ECommCurrencyTable.h"
#include "web/export/HtmlEscape.h"

namespace {

// Turns the text into UTF-8, so it compares with the plain literals and prints readably when a
// check fails.
std::string Str(const CString& text)
{
    return text.ToQString().toStdString();
}

void ExpectPrices()
{
    struct Case
    {
        int index;
        double amount;
        bool withSymbol;
        const char* text;
    };
    // The index decides the decimals and the symbol's place: index 4 rounds 1234.6 to 1235, index
    // 14 rounds 99.5 to 100, index 15 puts its symbol behind and index 12 in front with a space.
    // An amount of 0.005 must round up to 0.01.
    for (const Case& c : {Case{4, 1234.6, true, "\u00a51235"}, Case{4, 1234.6, false, "1235"},
                          Case{15, 2.5, true, "2.50 K\u010d"}, Case{12, 2.5, true, "z\u0142 2.50"},
                          Case{0, 2.5, true, "$2.50"}, Case{14, 99.5, true, "Ft.100"},
                          Case{1, 0.005, false, "0.01"}}) {
        EXPECT_EQ(Str(ECommCurrencyTable::FormatPrice(c.index, c.amount, c.withSymbol)), c.text) << c.index;
    }
    // This call gets a symbol and no index, so it can't know a currency's own format: 3.0 keeps
    // two decimals here, although FormatPrice gives currency 4 none.
    EXPECT_EQ(Str(ECommCurrencyTable::FormatPriceWithSymbol(ECommCurrencyTable::GetCurrencySymbol(4), 3.0)), " 3.00");
    EXPECT_EQ(Str(ECommCurrencyTable::FormatPriceWithSymbol(u"\u00a3", 1.5)), "\u00a3 1.50");
}

TEST(ECommCurrencyTable, PricesFollowEachCurrencysFormat)
{
    ExpectPrices();
    EXPECT_EQ(Str(ECommCurrencyTable::GetCurrencySymbol(4)), "");
    EXPECT_EQ(Str(ECommCurrencyTable::GetCurrencyCode(15)), "CZK");
    // The lookup is case-sensitive and returns -1 for a code it doesn't find.
    EXPECT_EQ(ECommCurrencyTable::FindCurrency(u"HUF"), 14);
    EXPECT_EQ(ECommCurrencyTable::FindCurrency(u"huf"), -1);
}

TEST(ECommCurrencyTable, PricesIgnoreADecimalCommaLocale)
{
    GermanLocale german;
    // If the locale could not be set, the prices would pass without proving anything, so the test
    // stops here.
    ASSERT_TRUE(german.IsActive());
    ExpectPrices();
}

TEST(ECommCurrencyTable, TheMalsLanguagesAreTwentySix)
{
    const QStringList names = ECommCurrencyTable::GetMalsLanguageList().ToQString().split(u';');
    // split() keeps empty parts, so a stray semicolon at the end would make this 27.
    ASSERT_EQ(names.size(), 26);
    EXPECT_EQ(names.first(), u"English (US)"_qs);
    EXPECT_EQ(names.last(), u"Albanian"_qs);
}

TEST(ECommCurrencyTable, EntityEncodingRoundTrips)
{
    for (const char16_t* text : {u"Plain letters", u"Caf\u00e9 & <b>\"x\"</b>", u"\u20ac 5 \u4e2d"}) {
        const CString encoded = EncodeHtmlEntities(text);
        EXPECT_FALSE(encoded.ToQString().contains(u'<'));
        EXPECT_EQ(Str(DecodeHtmlEntities(encoded)), Str(CString(text)));
    }
    EXPECT_EQ(Str(EncodeHtmlEntities(u"Plain letters")), "Plain letters");
    // A character without a simpler form becomes a hexadecimal reference with capital digits.
    EXPECT_EQ(Str(EncodeHtmlEntities(u"\u4e2d")), "&#x4E2D;");
}

} // namespace
