#include "platform/story/glyphs/CGlyphChar.h"

#include <QChar>
#include <QString>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace Story {

IMPLEMENT_SERIAL(CGlyphChar, CGlyph, 0)

bool IsValidTextChar(char32_t c)
{
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    // Tabs and paragraph ends are glyphs of their own kinds.
    return c != u'\t' && c != u'\r' && c != u'\n' && c != 0;
}

bool CGlyphChar::IsAlNum() const
{
    return QChar::isLetterOrNumber(m_c);
}

bool CGlyphChar::IsWhiteSpace() const
{
    return QChar::isSpace(m_c);
}

CString CGlyphChar::GetText() const
{
    const char32_t s[1] = {m_c};
    return CString(QString::fromUcs4(s, 1));
}

void CGlyphChar::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar << DWORD(m_c);
        return;
    }
    DWORD c = 0;
    ar >> c;
    if (!IsValidTextChar(c))
        throw CArchiveException(CArchiveException::badIndex);
    m_c = c;
}

bool CGlyphChar::ExchangeProperties(PropertyExchange& ex)
{
    // The default is no character: the code is always written, and a node
    // without one is refused whether or not the pass fills defaults.
    const DWORD noChar = 0xFFFFFFFFu;
    DWORD c = ex.IsStoring() ? DWORD(m_c) : noChar;
    if (!VorelGDI::Props::Exchange(ex, CString(u"Code"), c, noChar) ||
        (ex.IsLoading() && !IsValidTextChar(c)))
        return false;
    m_c = c;
    return true;
}

} // namespace Story
