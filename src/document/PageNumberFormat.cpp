#include "document/PageNumberFormat.h"

#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/PropertyValues.h"

IMPLEMENT_DYNCREATE(PageNumberFormat, VCObject)

bool PageNumberFormat::ExchangeProperties(PropertyExchange& ex)
{
    if (ex.IsStoring())
        return ExchangeValues(ex);
    return Attributes::ReadWhole(*this, true, [&](PageNumberFormat& read) { return read.ExchangeValues(ex); });
}

bool PageNumberFormat::ExchangeValues(PropertyExchange& ex)
{
    namespace Props = Kernel::Props;
    return Props::Exchange(ex, u"Format", m_nFormat, 0) && Props::Exchange(ex, u"First", m_nFirst, 1) &&
           Props::Exchange(ex, u"Continue", m_bContinue, true) && Props::Exchange(ex, u"Pad", m_bPad, false) &&
           Props::Exchange(ex, u"PadDigits", m_nPadDigits, 1);
}
