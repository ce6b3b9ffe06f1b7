/*
 * Moves one shipping method to and from an archive and a property tree. The entry stores no schema
 * of its own, so the caller must pass the one it read.
 */
#include "model/links/RomanShippingMethodEntry.h"

#include "model/PropertyFunctions.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"

void RomanShippingMethodEntry::Serialize(CArchive& ar, int schema)
{
    LONG method = m_nMethod;
    VCFF::Serialize(ar, method);
    m_nMethod = method;
    VCFF::Serialize(ar, m_strFirst);
    VCFF::Serialize(ar, m_strSecond);
    VCFF::Serialize(ar, m_strOthers);
    VCFF::Serialize(ar, m_strMax);
    // The old fifth text must still be read, or the next read would start in the middle of this
    // entry. Storing never writes it.
    if (ar.IsLoading() && schema < 2) {
        CString dropped;
        VCFF::Serialize(ar, dropped);
    }
}

bool RomanShippingMethodEntry::ExchangeProperties(PropertyExchange& ex)
{
    ::Exchange(ex, u"iMethod", m_nMethod, 1);
    ::Exchange(ex, u"sFirst", m_strFirst);
    ::Exchange(ex, u"sSecond", m_strSecond);
    ::Exchange(ex, u"sOthers", m_strOthers);
    ::Exchange(ex, u"sMax", m_strMax);
    return true;
}
