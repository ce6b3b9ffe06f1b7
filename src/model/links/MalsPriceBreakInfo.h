#pragma once

#include "platform/mfc/CString.h"

class CArchive;
class PropertyExchange;

// A Mal's price-break set. The bands are "size,price" entries joined by
// ":", sizes counting the units each band covers; the same text is the
// item's "discountpr" field.
class MalsPriceBreakInfo
{
public:
    const CString& GetSaveName() const { return m_strSaveName; }
    void SetSaveName(const CString& name) { m_strSaveName = name; }

    void Serialize(CArchive& ar);
    bool ExchangeProperties(PropertyExchange& ex);
    bool operator==(const MalsPriceBreakInfo& other) const = default;

    CString m_strSaveName;
    bool m_bUsePriceBreaks = false;
    CString m_strPriceBands;
};
