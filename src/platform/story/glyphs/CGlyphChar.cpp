#include "platform/story/glyphs/CGlyphChar.h"

#include <QChar>
#include <QString>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace Story {

IMPLEMENT_SERIAL(CGlyphChar, CGlyph, 0)

namespace {

// The code point, refused in both forms when it cannot stand in text. The
// property form always holds it: a node without one is refused whether or
// not the pass fills defaults.
struct CodePoint : Attr::PlainValue<char32_t>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, char32_t& value, const char32_t&) const
    {
        const DWORD noChar = 0xFFFFFFFFu;
        DWORD c = ex.IsStoring() ? DWORD(value) : noChar;
        if (!VorelGDI::Props::Exchange(ex, CString(key), c, noChar) || (ex.IsLoading() && !IsValidTextChar(c)))
            return false;
        value = c;
        return true;
    }
    void Serialize(CArchive& ar, char32_t& value) const
    {
        if (ar.IsStoring()) {
            ar << DWORD(value);
            return;
        }
        DWORD c = 0;
        ar >> c;
        if (!IsValidTextChar(c))
            throw CArchiveException(CArchiveException::badIndex);
        value = c;
    }
    char32_t Other(const char32_t&, int seed) const { return char32_t(U'a' + seed); }
};

} // namespace

const AttributeTable<CGlyphChar>& CGlyphChar::GetAttributeTable()
{
    static const AttributeTable<CGlyphChar> table(
        RUNTIME_CLASS(CGlyphChar), nullptr, Attr::Field(&CGlyphChar::m_c, u"Code", CodePoint{}, char32_t(0), Attr::Stored));
    return table;
}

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
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

// A refused code leaves the glyph as it was.
bool CGlyphChar::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

bool CGlyphChar::IsEqual(const CGlyph& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, static_cast<const CGlyphChar&>(other));
}

} // namespace Story
