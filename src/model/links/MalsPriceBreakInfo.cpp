/*
 * Stores a price-break set either in an archive, after a schema number, or as named properties.
 */
#include "model/links/MalsPriceBreakInfo.h"

#include "model/PropertyFunctions.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"

namespace {

constexpr int kSchema = 1;

} // namespace

void MalsPriceBreakInfo::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    // The archive holds no names, so the order of these calls is the format and must stay as it
    // is.
    VCFF::Serialize(ar, m_strSaveName);
    VCFF::Serialize(ar, m_bUsePriceBreaks);
    VCFF::Serialize(ar, m_strPriceBands);
}

bool MalsPriceBreakInfo::ExchangeProperties(PropertyExchange& ex)
{
    ::Exchange(ex, u"SaveName", m_strSaveName);
    ::Exchange(ex, u"UsePriceBreaks", m_bUsePriceBreaks, false);
    ::Exchange(ex, u"PriceBands", m_strPriceBands);
    return true;
}
