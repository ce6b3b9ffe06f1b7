/*
 * Keeps the currencies in one constant table and turns an index into a code, a symbol or a
 * formatted price. The lookups by index go through At, which replaces a bad index by 0, while
 * FindCurrency goes the other way and reports a miss as -1.
 */
#include "web/ecommerce/ECommCurrencyTable.h"

#include <QString>

namespace {

struct Currency
{
    const char* code;
    // This text and the next are printf formats given one double, so each needs exactly one such
    // conversion.
    const char* withSymbol;
    const char* withoutSymbol;
    const char* symbol;
};

constexpr Currency kCurrencies[ECommCurrencyTable::kCount] = {
    {"USD", "$%.2f", "%.2f", "$"},          {"GBP", "\u00a3%.2f", "%.2f", "\u00a3"},
    {"EUR", "\u20ac%.2f", "%.2f", "\u20ac"}, {"CAD", "$%.2f", "%.2f", "$"},
    {"JPY", "\u00a5%.0f", "%.0f", ""},      {"AUD", "$%.2f", "%.2f", "$"},
    {"NZD", "$%.2f", "%.2f", "$"},          {"CHF", "Fr.%.2f", "%.2f", "Fr."},
    {"HKD", "$%.2f", "%.2f", "$"},          {"SGD", "$%.2f", "%.2f", "$"},
    {"SEK", "kr.%.2f", "%.2f", "kr."},      {"DKK", "kr.%.2f", "%.2f", "kr."},
    {"PLN", "z\u0142 %.2f", "%.2f", "z\u0142"}, {"NOK", "kr.%.2f", "%.2f", "kr."},
    {"HUF", "Ft.%.0f", "%.0f", "Ft."},      {"CZK", "%.2f K\u010d", "%.2f", "K\u010d"},
};

const Currency& At(int index)
{
    return kCurrencies[index >= 0 && index < ECommCurrencyTable::kCount ? index : 0];
}

} // namespace

CString ECommCurrencyTable::GetCurrencyCode(int index)
{
    return CString(QString::fromLatin1(At(index).code));
}

CString ECommCurrencyTable::GetCurrencySymbol(int index)
{
    return CString(QString::fromUtf8(At(index).symbol));
}

CString ECommCurrencyTable::FormatPrice(int index, double amount, bool withSymbol)
{
    const Currency& currency = At(index);
    // Index 4 with 1999.6 gives ¥2000, as its format has no decimals; index 15 with 12.5 gives
    // 12.50 Kč, symbol last.
    return CString(QString::asprintf(withSymbol ? currency.withSymbol : currency.withoutSymbol, amount));
}

CString ECommCurrencyTable::FormatPriceWithSymbol(const CString& symbol, double amount)
{
    return CString(symbol.ToQString() + QString::asprintf(" %.2f", amount));
}

// The match is case-sensitive: usd gives -1. Test for -1 before using the result, since the
// lookups would turn it into US dollars.
int ECommCurrencyTable::FindCurrency(const CString& code)
{
    for (int i = 0; i < kCount; ++i)
        if (code.ToQString() == QLatin1String(kCurrencies[i].code))
            return i;
    return -1;
}

CString ECommCurrencyTable::GetMalsLanguageList()
{
    // The position is the number, German being 7, so a language put in the middle would renumber
    // those after it.
    return u"English (US);Spanish;Portuguese - S American;Danish;Norwegian;Swedish;Polish;German;French;"
           u"Indonesian;Italian;Dutch;Turkish;Croatian;English (European);Afrikaans;Romanian;Icelandic;"
           u"Portuguese - Euro;Finnish;Hungarian;Greek;Estonian;Welsh;Czech;Albanian";
}
