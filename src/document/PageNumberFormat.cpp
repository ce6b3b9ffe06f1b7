#include "document/PageNumberFormat.h"

#include "platform/kernel/PropertyValues.h"

IMPLEMENT_DYNCREATE(PageNumberFormat, VCObject)

bool PageNumberFormat::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    return ExchangeProperties(ex);
}

bool PageNumberFormat::SetProperties(IClassProperty* node)
{
    PageNumberFormat read;
    PropertyExchange ex(node, PropertyExchange::Load);
    if (!read.ExchangeProperties(ex))
        return false;
    *this = read;
    return true;
}

bool PageNumberFormat::ExchangeProperties(PropertyExchange& ex)
{
    namespace Props = Kernel::Props;
    return Props::Exchange(ex, u"Format", m_nFormat, 0) && Props::Exchange(ex, u"First", m_nFirst, 1) &&
           Props::Exchange(ex, u"Continue", m_bContinue, true) && Props::Exchange(ex, u"Pad", m_bPad, false) &&
           Props::Exchange(ex, u"PadDigits", m_nPadDigits, 1);
}
