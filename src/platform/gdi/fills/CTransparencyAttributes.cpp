#include "platform/gdi/fills/CTransparencyAttributes.h"

#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CTransparencyAttributes, VCObject, 1)

namespace {
constexpr BYTE kAttributesVersion = 1;

bool IsIndex(int index)
{
    return index >= -1 && index <= 255;
}
} // namespace

void CTransparencyAttributes::SetTransparencyColour(DWORD colour)
{
    m_nKeyColour = colour & 0xFFFFFF;
    m_bKeyed = true;
}

void CTransparencyAttributes::SetTransparencyIndex(int index)
{
    if (!IsIndex(index))
        throw CInvalidArgException(u"palette index out of range");
    m_nKeyIndex = index;
}

bool CTransparencyAttributes::operator==(const CTransparencyAttributes& other) const
{
    return m_bKeyed == other.m_bKeyed && m_nKeyColour == other.m_nKeyColour && m_nKeyIndex == other.m_nKeyIndex &&
           m_nOpacity == other.m_nOpacity;
}

void CTransparencyAttributes::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kAttributesVersion << BYTE(m_bKeyed) << ULONG(m_nKeyColour) << LONG(m_nKeyIndex) << m_nOpacity;
        return;
    }
    BYTE version = 0, keyed = 0, opacity = 0;
    ULONG colour = 0;
    LONG index = 0;
    ar >> version;
    if (version != kAttributesVersion)
        throw CArchiveException(CArchiveException::badSchema);
    ar >> keyed >> colour >> index >> opacity;
    if (keyed > 1 || colour > 0xFFFFFF || !IsIndex(index))
        throw CArchiveException(CArchiveException::genericException);
    m_bKeyed = keyed != 0;
    m_nKeyColour = colour;
    m_nKeyIndex = index;
    m_nOpacity = opacity;
}

bool CTransparencyAttributes::ExchangeProperties(PropertyExchange& ex)
{
    bool keyed = m_bKeyed;
    DWORD colour = m_nKeyColour;
    int index = m_nKeyIndex;
    BYTE opacity = m_nOpacity;
    if (!Props::Exchange(ex, u"Keyed", keyed, false) || !Props::Exchange(ex, u"KeyColour", colour, 0) ||
        !Props::Exchange(ex, u"KeyIndex", index, -1) || !Props::Exchange(ex, u"Opacity", opacity, 255))
        return false;
    if (ex.IsLoading() && (colour > 0xFFFFFF || !IsIndex(index)))
        return false;
    m_bKeyed = keyed;
    m_nKeyColour = colour;
    m_nKeyIndex = index;
    m_nOpacity = opacity;
    return true;
}

CArchive& operator>>(CArchive& ar, CTransparencyAttributes*& attributes)
{
    attributes = static_cast<CTransparencyAttributes*>(ar.ReadNewObject(RUNTIME_CLASS(CTransparencyAttributes)));
    return ar;
}

} // namespace VorelGDI
