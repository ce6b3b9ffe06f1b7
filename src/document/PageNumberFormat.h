#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class IClassProperty;

// How the document numbers its pages: the numeral style, the first number,
// whether numbering continues from a previous document and the padding.
class PageNumberFormat : public VCObject, public PropertyExchangeHandler
{
    DECLARE_DYNCREATE(PageNumberFormat)

public:
    PageNumberFormat() = default;

    // A refused node leaves the format as it was; a missing key keeps its
    // value unless the pass fills defaults.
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

// The number format types by their names in property streams.
CString GetNumberFormatTypeName(int type);
// False, with the type unchanged, for a name of no type.
bool GetNumberFormatTypeFromName(const CString& name, int& type);
// The type's name, left out at the default unless the node writes all
// values.
void WriteNumberFormatTypeProperty(IClassProperty* node, const char16_t* key, int type, int def);
// A missing key or a name of no type gives the default and false, whether
// or not the node fills defaults.
bool ReadNumberFormatTypeProperty(IClassProperty* node, const char16_t* key, int& type, int def);
