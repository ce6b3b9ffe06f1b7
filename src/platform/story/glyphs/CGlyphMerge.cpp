#include "platform/story/glyphs/CGlyphMerge.h"

#include <QHash>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/CAtt.h"

namespace Story {

IMPLEMENT_SERIAL(CGlyphMerge, CGlyphMutable, 0)

CString CGlyphMerge::GetDescription() const
{
    return CString(QStringLiteral("\u00AB") + m_strField.ToQString() + QStringLiteral("\u00BB"));
}

size_t CGlyphMerge::GetHash() const
{
    return HashCombine(qHash(m_strField.ToQString()), qHash(m_strFormat.ToQString()));
}

bool CGlyphMerge::IsEqual(const CGlyph& other) const
{
    const auto& o = static_cast<const CGlyphMerge&>(other);
    return m_strField == o.m_strField && m_strFormat == o.m_strFormat;
}

// Schema 0: field name, format string.
void CGlyphMerge::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar << m_strField << m_strFormat;
        return;
    }
    CString field, format;
    ar >> field >> format;
    m_strField = field;
    m_strFormat = format;
}

bool CGlyphMerge::ExchangeProperties(PropertyExchange& ex)
{
    using VorelGDI::Props::Exchange;
    CString field = m_strField, format = m_strFormat;
    if (!Exchange(ex, CString(u"Field"), field) || !Exchange(ex, CString(u"Format"), format))
        return false;
    m_strField = field;
    m_strFormat = format;
    return true;
}

} // namespace Story
