#pragma once

#include <vector>

#include "model/links/RomanShippingMethodEntry.h"

// A named set of RomanCart shipping methods.
class RomanShippingMethodInfo : public std::vector<RomanShippingMethodEntry>
{
public:
    const CString& GetSaveName() const { return m_strSaveName; }
    void SetSaveName(const CString& name) { m_strSaveName = name; }

    void Serialize(CArchive& ar);
    // One "Method" child per entry, and the set's name under "SaveName".
    bool ExchangeProperties(PropertyExchange& ex);
    bool operator==(const RomanShippingMethodInfo& other) const = default;

    CString m_strSaveName;
};
