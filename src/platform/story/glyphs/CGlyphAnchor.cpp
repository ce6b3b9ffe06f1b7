#include "platform/story/glyphs/CGlyphAnchor.h"

#include <QHash>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/CAtt.h"

namespace Story {

IMPLEMENT_SERIAL(CGlyphAnchor, CGlyphMutable, 0)

size_t CGlyphAnchor::GetHash() const
{
    return HashCombine(qHash(m_strName.ToQString()), size_t(unsigned(m_nID)));
}

bool CGlyphAnchor::IsEqual(const CGlyph& other) const
{
    const auto& o = static_cast<const CGlyphAnchor&>(other);
    return m_strName == o.m_strName && m_nID == o.m_nID;
}

// Schema 0: name, id (LONG).
void CGlyphAnchor::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar << m_strName << LONG(m_nID);
        return;
    }
    CString name;
    LONG id = 0;
    ar >> name >> id;
    m_strName = name;
    m_nID = id;
}

bool CGlyphAnchor::ExchangeProperties(PropertyExchange& ex)
{
    using VorelGDI::Props::Exchange;
    CString name = m_strName;
    int id = m_nID;
    if (!Exchange(ex, CString(u"Name"), name) || !Exchange(ex, CString(u"ID"), id, 0))
        return false;
    m_strName = name;
    m_nID = id;
    return true;
}

} // namespace Story
