#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/CRect.h"

#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CObject.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CAnchorPos.h"
#include "platform/story/text/CLogPos.h"

class QColor;
class QPainter;

namespace Story {

class CColumn;
class CGlyphAttsRange;
class CLayout;
class CLayPos;
class CParaAttsRange;
class CRoot;
class CStory;

namespace SelectMode {
enum Type : int
{
    Char = 0,
    Word = 1,
    Line = 2, // needs composed lines
    Paragraph = 3,
    FourthClick = 4 // the whole story
};
}

// A text selection: ranges of text, each with a fixed end (the anchor) and
// a moving end (the caret). The current range holds the caret. A tracking
// selection follows edits of its stories (its ends are CAnchorPos); a
// snapshot keeps plain positions, exact only while the text stays as it
// was (commands keep snapshots to put the selection back).
//
// Multi-range selections list their ranges in root order (story index, then
// position), disjoint; the ranges may lie in different stories.
class CSelection : public CObject
{
    DECLARE_DYNAMIC(CSelection)

public:
    explicit CSelection(CRoot* root = nullptr, bool tracking = true);
    CSelection(const CLogPos& from, const CLogPos& to);
    CSelection(const CSelection& other);
    CSelection(const CSelection& other, bool tracking);
    CSelection& operator=(const CSelection& other);
    ~CSelection() override;

    CRoot* GetRoot() const { return m_pRoot; }
    void SetRoot(CRoot* root);
    bool IsTracking() const { return m_bTracking; }
    // The caret's story; null without a position.
    CStory* GetStory() const;
    bool HasPosition() const;
    // True when every range is empty (or there is none).
    bool IsEmpty() const;
    // Collapses to the caret (one empty range).
    void SetEmpty();
    void SetNoPosition();

    CLogPos GetCaret() const;
    CLogPos GetAnchor() const;
    // Extending keeps the current range's anchor; otherwise the selection
    // becomes the caret alone. Throws std::out_of_range for a position that
    // names no glyph state.
    void SetCaret(const CLogPos& pos, bool extend = false);
    void SetCaretToFirst();
    void SetCaretToLast();
    // One range, the caret at `to`.
    void SetRange(const CLogPos& from, const CLogPos& to);
    void SetRange(const CLogRange& range) { SetRange(range.GetFrom(), range.GetTo()); }
    // False for modes that need composed lines (Line), leaving the
    // selection as it was.
    bool Select(const CLogPos& pos, SelectMode::Type mode, bool extend = false);
    // All of the caret's story but its last paragraph end.
    void SelectAll();

    // Ranges, ordered.
    int GetRangeCount() const { return int(m_ranges.size()); }
    CLogRange GetRange(int index) const;
    std::vector<CLogRange> GetRanges() const;
    int GetCurrentRangeIndex() const { return m_nCurrent; }
    // The first selected position and the end of the current range.
    CLogPos gbegin() const;
    CLogPos gend() const;

    // Building several ranges: StartMultiRange empties the selection,
    // AddRange adds one (joined with ranges it touches), FastAddRange adds
    // one the caller knows comes after every other and touches none, and
    // CompleteMultiRange orders and joins what was added. The last range
    // added holds the caret. RemoveRange takes the range out of the
    // selection, cutting ranges it overlaps.
    void StartMultiRange();
    // Between StartMultiRange and CompleteMultiRange.
    bool IsBuildingMultiRange() const { return m_bBuilding; }
    void AddRange(const CLogRange& range);
    void FastAddRange(const CLogRange& range);
    void RemoveRange(const CLogRange& range);
    void CompleteMultiRange();

    // Whether a selected range holds the glyph state at pos.
    bool Contains(const CLogPos& pos) const;
    // The word at or just before the caret; an empty range at the caret
    // when it touches no word.
    CLogRange GetCurrentWord() const;
    static CLogRange GetWordAt(const CLogPos& pos);

    // Attributes: those new text at the caret takes (the glyph before the
    // caret, or the one at it at a paragraph start), and the summaries over
    // every selected glyph (an empty selection summarises those new text
    // takes, and the caret's paragraph). Null without a position.
    Kernel::CPtr<const CGlyphAtts> GetGlyphAtts() const;
    Kernel::CPtr<CGlyphAttsRange> GetGlyphAttsRange() const;
    Kernel::CPtr<CParaAttsRange> GetParaAttsRange() const;
    // Index range [first, last] of the paragraphs the ranges touch, in the
    // caret's story; false without a position.
    bool GetParagraphRange(int& first, int& last) const;

    bool operator==(const CSelection& other) const;
    bool operator!=(const CSelection& other) const { return !(*this == other); }

    // The layout half: the layout the selection is shown in (its anchor
    // for geometry), the caret there, and the x that vertical moves keep.
    // A layout deleted since it was set reads as none.
    CLayout* GetLayout() const { return m_layoutLifetime.expired() ? nullptr : m_pLayout; }
    void SetLayout(CLayout* layout);
    // The caret in the layout (or in another layout showing the same
    // story); no position when it is not composed there.
    CLayPos MapToLayout(CLayout* layout = nullptr) const;
    CRect GetCaretRect() const;
    // The x vertical moves aim at, from the left of the column's flow box;
    // -1 until a vertical move sets it. Other caret moves clear it.
    int GetTargetX() const { return m_nTargetX; }
    // Moves the caret whole lines down (up when negative) towards the
    // target x, across columns and frames; false when there is no line.
    bool MoveCaretVertical(int lines, bool extend = false);
    // To the start or the end of the caret's whole line.
    bool MoveCaretToLineEdge(bool end, bool extend = false);
    // One range per line part of the column whose band meets the
    // rectangle, over the glyphs the rectangle spans.
    void ColumnSelect(CColumn* column, const CRect& rect, bool extend = false);
    // Line mode: extending selects whole lines.
    bool IsLineMode() const { return m_bLineMode; }
    void SetLineMode(bool lineMode) { m_bLineMode = lineMode; }
    void Show(bool show) { m_bShown = show; }
    bool IsShown() const { return m_bShown; }
    // Shown, not empty, and composed in its layout.
    bool IsHighlightVisible() const;
    // The highlight of the column: one rectangle per selected stretch of a
    // line part, in the column's coordinates.
    std::vector<CRect> GetHighlightRects(const CColumn* column) const;
    // Fills the highlight of the column, or draws the caret when empty.
    void Draw(QPainter& painter, const CColumn* column, const QColor& colour) const;

private:
    struct Range
    {
        CLogPos anchor, caret;      // snapshots
        CAnchorPos tAnchor, tCaret; // tracking
    };
    CLogPos AnchorOf(const Range& range) const;
    CLogPos CaretOf(const Range& range) const;
    CLogRange RangeOf(const Range& range) const;
    Range MakeRange(const CLogPos& anchor, const CLogPos& caret) const;
    // Root order of two positions: story index, then position.
    bool Before(const CLogPos& a, const CLogPos& b) const;
    void Normalise();
    void CopyFrom(const CSelection& other);

    CRoot* m_pRoot = nullptr;
    bool m_bTracking = true;
    bool m_bInRoot = false;
    std::vector<Range> m_ranges;
    int m_nCurrent = 0;
    bool m_bBuilding = false;
    CLayout* m_pLayout = nullptr;
    std::weak_ptr<const void> m_layoutLifetime;
    int m_nTargetX = -1;
    bool m_bLineMode = false;
    bool m_bShown = true;
};

} // namespace Story
