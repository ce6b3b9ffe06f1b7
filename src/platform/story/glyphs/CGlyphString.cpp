/*
 * Builds a list of shared glyphs from single glyphs, text or another list. Text is taken by code
 * point, so a surrogate pair gives one glyph. Get relies on GetPtr for the range check.
 */
#include "platform/story/glyphs/CGlyphString.h"

#include <QList>
#include <stdexcept>

#include "platform/story/glyphs/CGlyphChar.h"
#include "platform/story/glyphs/CGlyphFactory.h"

namespace Story {

void CGlyphString::Add(const Kernel::CPtr<const CGlyph>& glyph)
{
    if (!glyph)
        throw std::invalid_argument("glyph missing");
    m_glyphs.push_back(glyph);
}

void CGlyphString::Add(const CString& text)
{
    CGlyphFactory& factory = CGlyphFactory::GetInstance();
    QString s = text.ToQString();
    // The pair has to be folded before the lone carriage return, or one line end would give two
    // breaks: "a\r\nb" becomes a, one line break, b.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    for (const char32_t c : s.toUcs4()) {
        if (c == U'\n' || c == U'\v')
            m_glyphs.push_back(factory.GetBreak(Break::Line));
        else if (c == U'\t')
            m_glyphs.push_back(factory.GetTab());
        else if (IsValidTextChar(c))
            m_glyphs.push_back(factory.GetChar(c));
    }
}

void CGlyphString::Add(const CGlyphString& other)
{
    m_glyphs.insert(m_glyphs.end(), other.m_glyphs.begin(), other.m_glyphs.end());
}

const CGlyph& CGlyphString::Get(int index) const
{
    return *GetPtr(index);
}

const Kernel::CPtr<const CGlyph>& CGlyphString::GetPtr(int index) const
{
    if (index < 0 || index >= GetCount())
        throw std::out_of_range("glyph index out of range");
    return m_glyphs[size_t(index)];
}

} // namespace Story
