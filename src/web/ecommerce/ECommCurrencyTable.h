#pragma once

#include "platform/mfc/CString.h"

// The sixteen currencies the carts take, by the index the wizards store:
// the code written into pages and the formats prices are shown in.
class ECommCurrencyTable
{
public:
    static constexpr int kCount = 16;

    // The lookups take an index from 0 to 15; another gives the first
    // currency.
    static CString GetCurrencyCode(int index);
    // The symbol alone; the yen's is empty although its price shows "¥".
    static CString GetCurrencySymbol(int index);
    // The amount in the currency's format with or without its symbol.
    static CString FormatPrice(int index, double amount, bool withSymbol);
    // "symbol amount" with two decimals.
    static CString FormatPriceWithSymbol(const CString& symbol, double amount);
    // The index of the code (exact), or -1.
    static int FindCurrency(const CString& code);
    // The Mal's cart languages, separated by ";", numbered from 0.
    static CString GetMalsLanguageList();
};
