/*
 * Turns the start of a paragraph into a short text by sending its glyph states one after another
 * back to this visitor. GetLine resets the text and sets the limit, paragraph and index that the
 * visit methods rely on. A field is handed to CVGlyphToCString as the range of one glyph it
 * occupies. Glyph kinds with no override here add nothing.
 */
#include "platform/story/visitors/CParagraphLineVisitor.h"

#include "platform/story/glyphs/CGlyphBreak.h"
#include "platform/story/glyphs/CGlyphChar.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/visitors/CVGlyphToCString.h"

namespace Story {

namespace {
// How a tab shows in a one-line list.
constexpr char16_t kShownTab = u'\u00BB';
} // namespace

bool CParagraphLineVisitor::GetLine(CParagraph& paragraph, int maxLength)
{
    m_text.clear();
    m_nMax = maxLength;
    m_pParagraph = &paragraph;
    for (m_nIndex = 0; m_nIndex < paragraph.size(); ++m_nIndex)
        paragraph[m_nIndex].Accept(*this);
    m_pParagraph = nullptr;
    return !m_text.isEmpty();
}

void CParagraphLineVisitor::Append(const QString& text)
{
    // Room is counted in UTF-16 units: with a maximum of 5 and 3 units stored, a text of 4 gives
    // its first 2.
    const qsizetype room = m_nMax - m_text.size();
    if (room > 0)
        m_text += text.left(room);
}

void CParagraphLineVisitor::VisitBreak(const CGlyphBreak& glyph, const CLogGlyphState&)
{
    Append(glyph.GetText().ToQString());
}

void CParagraphLineVisitor::VisitChar(const CGlyphChar& glyph, const CLogGlyphState&)
{
    const char32_t c = glyph.Get();
    Append(c == 9 ? QString(QChar(kShownTab)) : QString::fromUcs4(&c, 1));
}

void CParagraphLineVisitor::VisitTab(const CGlyphTab&, const CLogGlyphState&)
{
    // The engine keeps tabs as glyphs of their own, never as character 9.
    Append(QString(QChar(kShownTab)));
}

void CParagraphLineVisitor::VisitField(CGlyphField&, const CLogGlyphState&)
{
    // The paragraph is set only while GetLine runs, so a field visited outside it adds nothing.
    CStory* story = m_pParagraph ? m_pParagraph->GetStory() : nullptr;
    if (!story)
        return;
    const int index = m_pParagraph->GetIndex();
    Append(CVGlyphToCString::GetText(CLogPos(story, index, m_nIndex), CLogPos(story, index, m_nIndex + 1))
               .ToQString());
}

} // namespace Story
