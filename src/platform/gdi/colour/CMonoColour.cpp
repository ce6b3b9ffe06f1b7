/*
 * Compares and stores a grey colour. Its one level follows the CColour part in the archive, and
 * the attribute table links to the base table in the same way.
 */
#include "platform/gdi/colour/CMonoColour.h"

#include "platform/gdi/PropertyValues.h"
#include "platform/gdi/PaintRows.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CMonoColour, CColour, 1)

namespace {
constexpr BYTE kMonoPartVersion = 1;
}

bool CMonoColour::IsEqual(const CColour& other) const
{
    // The cast is unchecked, so the other colour must be a CMonoColour too; its level is read only
    // after the base comparison succeeds.
    return CColour::IsEqual(other) && m_nLevel == static_cast<const CMonoColour&>(other).m_nLevel;
}

const AttributeTable<CMonoColour>& CMonoColour::GetAttributeTable()
{
    using namespace Attr;
    using Self = CMonoColour;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CMonoColour), &CColour::GetAttributeTable(),
        Step<Self>(u"MonoPartVersion", 0, &Attr::VersionByte<Self, kMonoPartVersion>),
        Field(&Self::m_nLevel, u"Level", PaintRows::Octet{}, BYTE(0), Stored));
    return table;
}

void CMonoColour::Serialize(CArchive& ar)
{
    CColour::Serialize(ar);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CMonoColour::ExchangeProperties(PropertyExchange& ex)
{
    // The base class exchange is handed over as a callback, so ExchangeLevel decides when it runs.
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [&] { return CColour::ExchangeProperties(ex); });
}

} // namespace VorelGDI
