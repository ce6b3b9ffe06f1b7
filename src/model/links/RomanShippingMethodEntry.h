#pragma once

#include "platform/mfc/CString.h"

class CArchive;
class PropertyExchange;

// One RomanCart shipping method of an item: the method number n of
// "shipping%d" and its prices, each empty or "%.2f".
class RomanShippingMethodEntry
{
public:
    // Schema 1 entries carried a fifth text after the prices, read and
    // dropped.
    void Serialize(CArchive& ar, int schema);
    bool ExchangeProperties(PropertyExchange& ex);
    bool operator==(const RomanShippingMethodEntry& other) const = default;

    int m_nMethod = 1;
    CString m_strFirst;
    CString m_strSecond;
    CString m_strOthers;
    CString m_strMax;
};
