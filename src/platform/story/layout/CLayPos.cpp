#include "platform/story/layout/CLayPos.h"

#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

namespace Story {

CColumn* CLayPos::GetColumn() const
{
    if (!m_pLayout || m_nColumn < 0 || m_nColumn > m_pLayout->GetColumnCount())
        return nullptr;
    return m_pLayout->GetColumnOrOverflow(m_nColumn);
}

const CLinePart* CLayPos::GetLine() const
{
    if (m_pComposing)
        return m_pComposing;
    const CColumn* column = GetColumn();
    if (!column)
        return nullptr;
    const auto composed = column->GetComposed();
    if (!composed || m_nLine < 0 || size_t(m_nLine) >= composed->lines.size())
        return nullptr;
    // The column keeps its result alive while the layout does.
    return &composed->lines[size_t(m_nLine)];
}

bool CLayPos::HasPosition() const
{
    const CLinePart* line = GetLine();
    return line && m_nGlyph >= line->GetFirst() && m_nGlyph <= line->GetEnd();
}

bool CLayPos::IsOverflow() const
{
    return m_pLayout && m_nColumn >= m_pLayout->GetColumnCount();
}

CLogPos CLayPos::GetLogPos() const
{
    const CLinePart* line = GetLine();
    if (!line)
        return CLogPos();
    CParagraph* paragraph = line->GetParagraph();
    // After a paragraph's end is the next paragraph's start.
    if (m_nGlyph >= paragraph->size())
        return CLogPos(paragraph->GetStory(), paragraph->GetIndex() + 1, 0);
    return CLogPos(paragraph->GetStory(), paragraph->GetIndex(), m_nGlyph);
}

CPoint CLayPos::GetPos() const
{
    const CLinePart* line = GetLine();
    if (!line)
        return CPoint();
    // The caret stands at the leading edge of the glyph after it: its
    // right edge in text set right to left; at the line's end, at the
    // trailing edge of the last glyph.
    int x = line->GetX();
    if (m_nGlyph < line->GetEnd()) {
        x = line->GetCaretX(m_nGlyph);
    } else if (line->GetEnd() > line->GetFirst()) {
        const int last = line->GetEnd() - 1;
        x = line->GetGlyphX(last);
        if (!line->IsRightToLeft(last))
            x += line->GetGlyphAdvance(last);
    }
    return CPoint(x, line->GetBaseline());
}

CRect CLayPos::GetCaretRect() const
{
    const CLinePart* line = GetLine();
    if (!line)
        return CRect();
    const CPoint p = GetPos();
    return CRect(p.x, p.y - line->GetAscent(), p.x, p.y + line->GetDescent());
}

bool CLayPos::IsWholeLineStart() const
{
    const CLinePart* line = GetLine();
    if (!line || m_nGlyph != line->GetFirst())
        return false;
    if (m_nLine == 0)
        return true;
    const CLinePart* before = CLayPos(m_pLayout, m_nColumn, m_nLine - 1, 0).GetLine();
    return !before || before->IsLastInWholeLine();
}

int CLayPos::GetTargetPrecision() const
{
    return m_pLayout ? m_pLayout->GetTargetPrecision() : 1;
}

} // namespace Story
