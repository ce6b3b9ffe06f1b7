#include "platform/story/glyphs/CGlyphIndex.h"

#include <QHash>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/CAtt.h"

namespace Story {

IMPLEMENT_SERIAL(CGlyphIndex, CGlyphMutable, 0)

size_t CGlyphIndex::GetHash() const
{
    size_t h = HashCombine(qHash(m_strMain.ToQString()), qHash(m_strSub.ToQString()));
    h = HashCombine(h, qHash(m_strReference.ToQString()));
    return HashCombine(h, size_t(m_bBold) | size_t(m_bItalic) << 1);
}

bool CGlyphIndex::IsEqual(const CGlyph& other) const
{
    const auto& o = static_cast<const CGlyphIndex&>(other);
    return m_strMain == o.m_strMain && m_strSub == o.m_strSub && m_strReference == o.m_strReference &&
           m_bBold == o.m_bBold && m_bItalic == o.m_bItalic;
}

// Schema 0: main, sub, reference text, bold, italic.
void CGlyphIndex::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar << m_strMain << m_strSub << m_strReference << m_bBold << m_bItalic;
        return;
    }
    CGlyphIndex read;
    ar >> read.m_strMain >> read.m_strSub >> read.m_strReference >> read.m_bBold >> read.m_bItalic;
    m_strMain = read.m_strMain;
    m_strSub = read.m_strSub;
    m_strReference = read.m_strReference;
    m_bBold = read.m_bBold;
    m_bItalic = read.m_bItalic;
}

// The flags are stored as the numbers 0 and 1.
bool CGlyphIndex::ExchangeProperties(PropertyExchange& ex)
{
    using VorelGDI::Props::Exchange;
    CString mainEntry = m_strMain, subEntry = m_strSub, reference = m_strReference;
    int bold = m_bBold, italic = m_bItalic;
    if (!Exchange(ex, CString(u"Main"), mainEntry) || !Exchange(ex, CString(u"Sub"), subEntry) ||
        !Exchange(ex, CString(u"Reference"), reference) || !Exchange(ex, CString(u"Bold"), bold, 0) ||
        !Exchange(ex, CString(u"Italic"), italic, 0) || (bold != 0 && bold != 1) ||
        (italic != 0 && italic != 1))
        return false;
    m_strMain = mainEntry;
    m_strSub = subEntry;
    m_strReference = reference;
    m_bBold = bold != 0;
    m_bItalic = italic != 0;
    return true;
}

} // namespace Story
