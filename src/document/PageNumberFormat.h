#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"

// How the document numbers its pages: the numeral style, the first number,
// whether numbering continues from a previous document and the padding.
class PageNumberFormat : public VCObject, public PropertyExchangeHandler
{
    DECLARE_DYNCREATE(PageNumberFormat)

public:
    PageNumberFormat() = default;

    // A refused node leaves the format as it was.
    bool ExchangeProperties(PropertyExchange& ex) override;

    // The five values; the object base holds nothing of the format.
    friend bool operator==(const PageNumberFormat& a, const PageNumberFormat& b)
    {
        return a.m_nFormat == b.m_nFormat && a.m_nFirst == b.m_nFirst && a.m_bContinue == b.m_bContinue &&
               a.m_bPad == b.m_bPad && a.m_nPadDigits == b.m_nPadDigits;
    }

    int m_nFormat = 0;
    int m_nFirst = 1;
    bool m_bContinue = true;
    bool m_bPad = false;
    int m_nPadDigits = 1;

private:
    bool ExchangeValues(PropertyExchange& ex);
};
