#pragma once

#include <array>

#include "platform/mfc/CString.h"

class CArchive;
class PropertyExchange;

// A RomanCart price-break set: up to five rows of "more than this many,
// this price", and a discount group.
class RomanPriceBreakInfo
{
public:
    static constexpr int kRows = 5;

    const CString& GetSaveName() const { return m_strSaveName; }
    void SetSaveName(const CString& name) { m_strSaveName = name; }

    void Serialize(CArchive& ar);
    bool ExchangeProperties(PropertyExchange& ex);
    bool operator==(const RomanPriceBreakInfo& other) const = default;

    CString m_strSaveName;
    bool m_bUsePriceBreaks = false;
    std::array<CString, kRows> m_QuantityBreaks;
    std::array<CString, kRows> m_QuantityPrices;
    CString m_strQuantityGroup;
};
