/*
 * Compares RGB colours and stores them, in an archive or through a PropertyExchange, with one
 * attribute table serving both forms. The class adds a single colour word, and everything else is
 * left to CColour, whose own step is part of each operation.
 */
#include "platform/gdi/colour/CRGBColour.h"

#include "platform/gdi/PropertyValues.h"
#include "platform/gdi/PaintRows.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CRGBColour, CColour, 1)

namespace {
constexpr BYTE kRGBPartVersion = 1;
}

bool CRGBColour::IsEqual(const CColour& other) const
{
    return CColour::IsEqual(other) && m_rgb == static_cast<const CRGBColour&>(other).m_rgb;
}

const AttributeTable<CRGBColour>& CRGBColour::GetAttributeTable()
{
    using namespace Attr;
    using Self = CRGBColour;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CRGBColour), &CColour::GetAttributeTable(),
        Step<Self>(u"RGBPartVersion", 0, &Attr::VersionByte<Self, kRGBPartVersion>),
        Field(&Self::m_rgb, u"RGB", PaintRows::Word<0xFFFFFF>{}, DWORD(0), Stored));
    return table;
}

void CRGBColour::Serialize(CArchive& ar)
{
    // The base part comes first in the record, both when storing and when loading, so this order
    // must not change.
    CColour::Serialize(ar);
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CRGBColour::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [&] { return CColour::ExchangeProperties(ex); });
}

} // namespace VorelGDI
