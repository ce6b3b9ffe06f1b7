#include "platform/gdi/CMargins.h"

#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CMargins, VCObject, 1)

namespace {
constexpr BYTE kMarginsVersion = 1;
}

const CMargins& CMargins::GetNull()
{
    static const CMargins null;
    return null;
}

void CMargins::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kMarginsVersion << LONG(left) << LONG(top) << LONG(right) << LONG(bottom);
        return;
    }
    BYTE version = 0;
    ar >> version;
    if (version != kMarginsVersion)
        throw CArchiveException(CArchiveException::badSchema);
    LONG l = 0, t = 0, r = 0, b = 0;
    ar >> l >> t >> r >> b;
    left = l;
    top = t;
    right = r;
    bottom = b;
}

bool CMargins::ExchangeProperties(PropertyExchange& ex)
{
    int l = left, t = top, r = right, b = bottom;
    if (!Props::Exchange(ex, u"Left", l, 0) || !Props::Exchange(ex, u"Top", t, 0) ||
        !Props::Exchange(ex, u"Right", r, 0) || !Props::Exchange(ex, u"Bottom", b, 0))
        return false;
    left = l;
    top = t;
    right = r;
    bottom = b;
    return true;
}

} // namespace VorelGDI
