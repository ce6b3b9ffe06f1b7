#include "platform/gdi/CMargins.h"

#include <climits>

#include "platform/gdi/PaintRows.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CMargins, VCObject, 1)

const AttributeTable<CMargins>& CMargins::GetAttributeTable()
{
    using namespace Attr;
    using Self = CMargins;
    using Distance = PaintRows::Ranged<int, INT_MIN, INT_MAX>;
    // The archive starts with its version byte.
    static const AttributeTable<Self> table(RUNTIME_CLASS(CMargins), nullptr,
                                            Step<Self>(u"Version", 0, &Attr::VersionByte<Self, 1>),
                                            Field(&Self::left, u"Left", Distance{}, 0, Stored),
                                            Field(&Self::top, u"Top", Distance{}, 0, Stored),
                                            Field(&Self::right, u"Right", Distance{}, 0, Stored),
                                            Field(&Self::bottom, u"Bottom", Distance{}, 0, Stored));
    return table;
}

const CMargins& CMargins::GetNull()
{
    static const CMargins null;
    return null;
}

void CMargins::Serialize(CArchive& ar)
{
    // A read that fails leaves the margins as they were.
    Attributes::SerializeKeeping(GetAttributeTable(), ar, *this, 0);
}

bool CMargins::ExchangeProperties(PropertyExchange& ex)
{
    // A read that is refused leaves the margins as they were.
    return Attributes::ExchangeLevel(GetAttributeTable(), ex, *this, [] { return true; });
}

} // namespace VorelGDI
