#pragma once

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/story/text/CLogPos.h"

namespace Story {

class CColumn;
class CLayout;
class CLinePart;

// A composed position: before glyph `glyph` of the paragraph of line part
// `line` of column `column` (the overflow column after the client ones)
// of a layout. A value, good while the layout's composition stays.
class CLayPos
{
public:
    CLayPos() = default;
    CLayPos(CLayout* layout, int column, int line, int glyph)
        : m_pLayout(layout), m_nColumn(column), m_nLine(line), m_nGlyph(glyph)
    {
    }
    // A position in a part being composed, not yet in its column.
    CLayPos(CLayout* layout, int column, int glyph, const CLinePart* composing)
        : m_pLayout(layout), m_nColumn(column), m_nLine(-1), m_nGlyph(glyph), m_pComposing(composing)
    {
    }

    // Whether the position names a line part of the layout's composition.
    bool HasPosition() const;
    bool IsOverflow() const;
    CLayout* GetLayout() const { return m_pLayout; }
    int GetColumnIndex() const { return m_nColumn; }
    CColumn* GetColumn() const;
    int GetLineIndex() const { return m_nLine; }
    // Null without a position.
    const CLinePart* GetLine() const;
    int GetGlyph() const { return m_nGlyph; }
    CLogPos GetLogPos() const;
    // The caret's x and the line's baseline.
    CPoint GetPos() const;
    // The caret: x, from the line's ascent to its descent.
    CRect GetCaretRect() const;
    bool IsWholeLineStart() const;
    int GetTargetPrecision() const;

    bool operator==(const CLayPos& other) const = default;

private:
    CLayout* m_pLayout = nullptr;
    int m_nColumn = 0;
    int m_nLine = 0;
    int m_nGlyph = 0;
    const CLinePart* m_pComposing = nullptr;
};

// The composed positions from one to another.
class CLayRange
{
public:
    CLayRange() = default;
    CLayRange(const CLayPos& from, const CLayPos& to) : m_from(from), m_to(to) {}
    const CLayPos& GetFrom() const { return m_from; }
    const CLayPos& GetTo() const { return m_to; }
    bool IsEmpty() const { return m_from.GetLogPos() == m_to.GetLogPos(); }

private:
    CLayPos m_from;
    CLayPos m_to;
};

} // namespace Story
