#include "platform/story/glyphs/CGlyphListNum.h"

#include <QHash>
#include <stdexcept>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/atts/CAtt.h"

namespace Story {

IMPLEMENT_SERIAL(CGlyphListNum, CGlyphMutable, 0)

namespace {

bool IsLevel(int level)
{
    return level >= 0 && level <= CGlyphListNum::MaxLevel;
}

} // namespace

CGlyphListNum::CGlyphListNum(int level, const CString& marker) : m_strMarker(marker)
{
    if (!IsLevel(level))
        throw std::out_of_range("list level out of range");
    m_nLevel = level;
}

size_t CGlyphListNum::GetHash() const
{
    return HashCombine(size_t(m_nLevel), qHash(m_strMarker.ToQString()));
}

bool CGlyphListNum::IsEqual(const CGlyph& other) const
{
    const auto& o = static_cast<const CGlyphListNum&>(other);
    return m_nLevel == o.m_nLevel && m_strMarker == o.m_strMarker;
}

// Schema 0: level (BYTE), marker text.
void CGlyphListNum::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar << BYTE(m_nLevel) << m_strMarker;
        return;
    }
    BYTE level = 0;
    CString marker;
    ar >> level >> marker;
    if (!IsLevel(level))
        throw CArchiveException(CArchiveException::badIndex);
    m_nLevel = level;
    m_strMarker = marker;
}

bool CGlyphListNum::ExchangeProperties(PropertyExchange& ex)
{
    using VorelGDI::Props::Exchange;
    int level = m_nLevel;
    CString marker = m_strMarker;
    if (!Exchange(ex, CString(u"Level"), level, 0) || (ex.IsLoading() && !IsLevel(level)) ||
        !Exchange(ex, CString(u"Marker"), marker))
        return false;
    m_nLevel = level;
    m_strMarker = marker;
    return true;
}

} // namespace Story
