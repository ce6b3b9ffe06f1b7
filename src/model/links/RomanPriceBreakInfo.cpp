/*
 * Moves a price-break set to and from an archive and a property tree. Both forms keep the rows in
 * order and without a row number, so a row's position is its only identity.
 */
#include "model/links/RomanPriceBreakInfo.h"

#include <QVector>

#include "model/PropertyFunctions.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

namespace {

constexpr int kSchema = 1;

} // namespace

void RomanPriceBreakInfo::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    VCFF::Serialize(ar, m_strSaveName);
    VCFF::Serialize(ar, m_bUsePriceBreaks);
    // No row count is stored: all kRows pairs are written, empty ones too, each quantity followed
    // by its price. Changing kRows would therefore shift everything read after the rows.
    for (int i = 0; i < kRows; ++i) {
        VCFF::Serialize(ar, m_QuantityBreaks[i]);
        VCFF::Serialize(ar, m_QuantityPrices[i]);
    }
    VCFF::Serialize(ar, m_strQuantityGroup);
}

bool RomanPriceBreakInfo::ExchangeProperties(PropertyExchange& ex)
{
    ::Exchange(ex, u"SaveName", m_strSaveName);
    ::Exchange(ex, u"UsePriceBreaks", m_bUsePriceBreaks, false);
    ::Exchange(ex, u"QuantityGroup", m_strQuantityGroup);
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        for (int i = 0; i < kRows; ++i) {
            PropertyExchange row = ex.Child(node->AddChild(u"_item"));
            ::Exchange(row, u"QuantityBreak", m_QuantityBreaks[i]);
            ::Exchange(row, u"QuantityPrice", m_QuantityPrices[i]);
        }
        return true;
    }
    QVector<IClassProperty*> rows;
    node->GetChildren(u"_item", rows);
    // Rows beyond kRows are ignored. With fewer, say two, rows 0 and 1 are read and the other
    // three keep what they held.
    for (int i = 0; i < kRows && i < rows.size(); ++i) {
        PropertyExchange row = ex.Child(rows[i]);
        ::Exchange(row, u"QuantityBreak", m_QuantityBreaks[i]);
        ::Exchange(row, u"QuantityPrice", m_QuantityPrices[i]);
    }
    return true;
}
