/*
 * Extends the base line style with one stored parameter, m_dNibAngle, described by an attribute
 * table chained to the base table. Archive, property exchange and comparison all work from that
 * table, so they cover the same parameter.
 */
#include "platform/gdi/lines/CLineStyleCalligraphic.h"

#include <cmath>

#include "platform/gdi/lines/LineStyleRows.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CLineStyleCalligraphic, CLineStyle, 1)

const AttributeTable<CLineStyleCalligraphic>& CLineStyleCalligraphic::GetAttributeTable()
{
    using Self = CLineStyleCalligraphic;
    // Built once, on the first call, after the base table it points to.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CLineStyleCalligraphic), &CLineStyle::GetAttributeTable(),
        Attr::Field(&Self::m_dNibAngle, u"NibAngle", LineStyleRows::LineValue<double>{}, 0.0, Attr::Stored));
    return table;
}

void CLineStyleCalligraphic::Serialize(CArchive& ar)
{
    LineStyleRows::Serialize(ar, *this, &GetAttributeTable());
}

bool CLineStyleCalligraphic::ExchangeProperties(PropertyExchange& ex)
{
    return LineStyleRows::Exchange(ex, *this, &GetAttributeTable());
}

bool CLineStyleCalligraphic::IsEqual(const CLineStyle& other) const
{
    // The cast relies on operator== having matched the run-time classes before calling IsEqual.
    return CLineStyle::IsEqual(other) &&
           Attributes::Equal(GetAttributeTable(), *this, static_cast<const CLineStyleCalligraphic&>(other));
}

} // namespace VorelGDI
