#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchange.h"

class PropertyExchange;

// How the document numbers its pages: the numeral style, the first number,
// whether numbering continues from a previous document and the padding.
class PageNumberFormat : public VCObject
{
    DECLARE_DYNCREATE(PageNumberFormat)

public:
    PageNumberFormat() = default;

    bool GetProperties(IClassProperty* node) override;
    // A refused node leaves the format as it was.
    bool SetProperties(IClassProperty* node) override;

    friend bool operator==(const PageNumberFormat&, const PageNumberFormat&) = default;

    int m_nFormat = 0;
    int m_nFirst = 1;
    bool m_bContinue = true;
    bool m_bPad = false;
    int m_nPadDigits = 1;

private:
    bool ExchangeProperties(PropertyExchange& ex);
};
