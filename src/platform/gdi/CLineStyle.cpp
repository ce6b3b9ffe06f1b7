/*
 * Implements what the line-style kinds share: the width, its scaling, comparison, creation by
 * class name and both stored forms. Kinds supply IsNone and the default width, which GetLinePaint
 * and ExchangeProperties ask for. The equality operator settles that both classes are the same
 * before it calls IsEqual, so overrides can cast without checking.
 */
#include "platform/gdi/CLineStyle.h"

#include <cmath>

#include "platform/gdi/CLineStyleNone.h"
#include "platform/gdi/LinePaint.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_DYNAMIC(CLineStyle, VCObject)

namespace {
constexpr BYTE kLineStylePartVersion = 1;
}

bool CLineStyle::operator==(const CLineStyle& other) const
{
    return this == &other || (GetRuntimeClass() == other.GetRuntimeClass() && IsEqual(other));
}

bool CLineStyle::IsEqual(const CLineStyle& other) const
{
    return m_nWidth == other.m_nWidth;
}

void CLineStyle::GetLinePaint(LinePaint& paint) const
{
    paint.none = IsNone();
    paint.width = m_nWidth > 0 ? m_nWidth : 0;
    // Zero and negative widths are both stroked as a cosmetic line of width 0.
    paint.cosmetic = m_nWidth <= 0;
}

void CLineStyle::Transform(const V2DLtGeneral& transform)
{
    m_nWidth = ScaleWidth(m_nWidth, transform);
}

int CLineStyle::ScaleWidth(int width, const V2DLtGeneral& transform)
{
    double sx = 1;
    double sy = 1;
    transform.GetScale(sx, sy);
    // The smaller scale wins: width 5 under scales 1.5 and 3 gives floor(7.5 + 0.5) = 8.
    const double factor = sy < sx ? sy : sx;
    return static_cast<int>(std::floor(width * factor + 0.5));
}

const CLineStyle& CLineStyle::GetNull()
{
    static const CLineStyleNone null;
    return null;
}

CLineStyle* CLineStyle::CreateByClassName(const char* className)
{
    const CRuntimeClass* cls = className ? CRuntimeClass::FromName(className) : nullptr;
    // Unknown names, classes outside this family and classes without a create function give null.
    if (!cls || !cls->IsDerivedFrom(RUNTIME_CLASS(CLineStyle)) || !cls->m_pfnCreateObject)
        return nullptr;
    return static_cast<CLineStyle*>(cls->CreateObject());
}

void CLineStyle::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kLineStylePartVersion << LONG(m_nWidth);
        return;
    }
    BYTE version = 0;
    LONG width = 0;
    ar >> version;
    if (version != kLineStylePartVersion)
        throw CArchiveException(CArchiveException::badSchema);
    ar >> width;
    if (width < 0)
        throw CArchiveException(CArchiveException::genericException);
    m_nWidth = width;
}

IMPLEMENT_PROPERTY_EXCHANGE(CLineStyle)

bool CLineStyle::ExchangeProperties(PropertyExchange& ex)
{
    int width = m_nWidth;
    if (!Props::Exchange(ex, u"Width", width, GetDefaultWidth()))
        return false;
    // Negative widths are refused on loading, and m_nWidth still holds the old value then.
    if (ex.IsLoading() && width < 0)
        return false;
    m_nWidth = width;
    return true;
}

} // namespace VorelGDI
