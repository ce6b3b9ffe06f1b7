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

bool CMargins::GetProperties(IClassProperty* node)
{
    Props::WriteInt(node, u"Left", left, 0);
    Props::WriteInt(node, u"Top", top, 0);
    Props::WriteInt(node, u"Right", right, 0);
    Props::WriteInt(node, u"Bottom", bottom, 0);
    return true;
}

bool CMargins::SetProperties(IClassProperty* node)
{
    int l = left, t = top, r = right, b = bottom;
    if (!Props::ReadInt(node, u"Left", l, 0) || !Props::ReadInt(node, u"Top", t, 0) ||
        !Props::ReadInt(node, u"Right", r, 0) || !Props::ReadInt(node, u"Bottom", b, 0))
        return false;
    left = l;
    top = t;
    right = r;
    bottom = b;
    return true;
}

} // namespace VorelGDI
