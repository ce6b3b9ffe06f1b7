/*
 * Holds a selection as a list of anchor and caret pairs, and changes, queries, maps and paints it.
 * New ranges pass through MakeRange, which checks both ends and stores them as tracking anchors or
 * plain positions by the selection's mode; AnchorOf and CaretOf read them back, so the other
 * methods need not know the mode. SetRange replaces everything with one range, whereas several
 * ranges are added between StartMultiRange and CompleteMultiRange and then sorted and joined by
 * Normalise. The caret moves map the caret to composed lines and write the result back as a text
 * position.
 */
#include "platform/story/selection/CSelection.h"

#include <QColor>
#include <QPainter>

#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/visitors/CVHitTest.h"

#include <algorithm>
#include <stdexcept>

#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/atts/CParaAttsRange.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CSelection, CObject)

namespace {

bool IsApostrophe(char32_t c)
{
    return c == U'\'' || c == U'\u2019';
}

// Whether the glyph at index i of the paragraph belongs to a word: letters
// and digits, and an apostrophe between two of them.
bool IsWordGlyph(const CParagraph& paragraph, int i)
{
    // Indexes past either end are simply no word, so GetWordAt can probe both neighbours without
    // checking bounds.
    if (i < 0 || i >= paragraph.size())
        return false;
    const CGlyph* glyph = paragraph[i].GetGlyph();
    if (glyph->IsAlNum())
        return true;
    // Both neighbours must exist and be letters or digits: the apostrophe in "don't" counts, the
    // one ending "dogs'" does not.
    return IsApostrophe(glyph->Get()) && i > 0 && i + 1 < paragraph.size() &&
           paragraph[i - 1].GetGlyph()->IsAlNum() && paragraph[i + 1].GetGlyph()->IsAlNum();
}

} // namespace

CSelection::CSelection(CRoot* root, bool tracking) : m_pRoot(root), m_bTracking(tracking)
{
    if (m_pRoot && m_bTracking)
        m_pRoot->AppendSelection(this);
}

CSelection::CSelection(const CLogPos& from, const CLogPos& to)
    : CSelection(from.GetStory() ? from.GetStory()->GetRoot() : nullptr)
{
    // The delegated constructor has finished here, so if SetRange throws, the destructor still
    // runs and takes the selection off the root's list.
    SetRange(from, to);
}

CSelection::CSelection(const CSelection& other) : CSelection(other, other.m_bTracking)
{
}

CSelection::CSelection(const CSelection& other, bool tracking) : CSelection(other.m_pRoot, tracking)
{
    CopyFrom(other);
}

CSelection& CSelection::operator=(const CSelection& other)
{
    if (this != &other) {
        // CopyFrom can throw and goes first, so the root changes only once the ranges are in
        // place. The mode is not assigned: a snapshot stays a snapshot.
        CopyFrom(other);
        SetRoot(other.m_pRoot);
    }
    return *this;
}

CSelection::~CSelection()
{
    // Only tracking selections are listed: a snapshot may outlive its root.
    if (m_pRoot && m_bTracking)
        m_pRoot->RemoveSelection(this);
}

void CSelection::CopyFrom(const CSelection& other)
{
    // Built aside, so that a range that no longer fits its story leaves
    // this selection as it was.
    std::vector<Range> ranges;
    ranges.reserve(other.m_ranges.size());
    for (const Range& range : other.m_ranges)
        ranges.push_back(MakeRange(other.AnchorOf(range), other.CaretOf(range)));
    m_ranges = std::move(ranges);
    m_nCurrent = other.m_nCurrent;
    m_bBuilding = other.m_bBuilding;
    // The pointer and its lifetime handle go together, because GetLayout returns the pointer only
    // while the handle has not expired.
    m_pLayout = other.m_pLayout;
    m_layoutLifetime = other.m_layoutLifetime;
    m_nTargetX = other.m_nTargetX;
    m_bLineMode = other.m_bLineMode;
    m_bShown = other.m_bShown;
}

void CSelection::SetRoot(CRoot* root)
{
    if (root == m_pRoot)
        return;
    // The old root has to drop the selection before m_pRoot is overwritten, or it would keep a
    // pointer that the destructor no longer clears.
    if (m_pRoot && m_bTracking)
        m_pRoot->RemoveSelection(this);
    m_pRoot = root;
    if (m_pRoot && m_bTracking)
        m_pRoot->AppendSelection(this);
}

// Only the pair of ends that fits the mode is filled, so a Range must be read by the selection
// that made it or one of the same mode.
CLogPos CSelection::AnchorOf(const Range& range) const
{
    return m_bTracking ? range.tAnchor.GetLogPos() : range.anchor;
}

CLogPos CSelection::CaretOf(const Range& range) const
{
    return m_bTracking ? range.tCaret.GetLogPos() : range.caret;
}

CLogRange CSelection::RangeOf(const Range& range) const
{
    return CLogRange(AnchorOf(range), CaretOf(range));
}

// Both ends must have a position and share one story; the throw comes before anything is stored,
// so callers that build the range first keep their state on failure.
CSelection::Range CSelection::MakeRange(const CLogPos& anchor, const CLogPos& caret) const
{
    if (!anchor.HasPosition() || !caret.HasPosition() || anchor.GetStory() != caret.GetStory())
        throw std::out_of_range("selection end outside its story");
    Range range;
    if (m_bTracking) {
        range.tAnchor.Set(anchor);
        range.tCaret.Set(caret);
    } else {
        range.anchor = anchor;
        range.caret = caret;
    }
    return range;
}

CStory* CSelection::GetStory() const
{
    // m_nCurrent is a valid index whenever there are ranges; methods that rebuild the list have to
    // set it again.
    return m_ranges.empty() ? nullptr : CaretOf(m_ranges[size_t(m_nCurrent)]).GetStory();
}

bool CSelection::HasPosition() const
{
    return !m_ranges.empty() && CaretOf(m_ranges[size_t(m_nCurrent)]).HasPosition();
}

bool CSelection::IsEmpty() const
{
    for (const Range& range : m_ranges)
        if (AnchorOf(range) != CaretOf(range))
            return false;
    return true;
}

void CSelection::SetEmpty()
{
    if (HasPosition())
        SetCaret(GetCaret());
}

void CSelection::SetNoPosition()
{
    m_ranges.clear();
    m_nCurrent = 0;
}

CLogPos CSelection::GetCaret() const
{
    return m_ranges.empty() ? CLogPos() : CaretOf(m_ranges[size_t(m_nCurrent)]);
}

CLogPos CSelection::GetAnchor() const
{
    return m_ranges.empty() ? CLogPos() : AnchorOf(m_ranges[size_t(m_nCurrent)]);
}

void CSelection::SetCaret(const CLogPos& pos, bool extend)
{
    // An anchor in another story cannot be kept, since a range must not span stories; the
    // selection then becomes an empty range at pos.
    const CLogPos anchor =
        extend && HasPosition() && GetAnchor().GetStory() == pos.GetStory() ? GetAnchor() : pos;
    SetRange(anchor, pos);
}

void CSelection::SetCaretToFirst()
{
    if (CStory* story = GetStory())
        SetCaret(story->begin());
}

void CSelection::SetCaretToLast()
{
    if (CStory* story = GetStory())
        SetCaret(story->GetLast());
}

void CSelection::SetRange(const CLogPos& from, const CLogPos& to)
{
    // Made first, because it can throw; from here on the old ranges are given up.
    Range range = MakeRange(from, to);
    m_nTargetX = -1;
    m_ranges.clear();
    m_ranges.push_back(std::move(range));
    m_nCurrent = 0;
    m_bBuilding = false;
    // A selection made without a root takes that of its story, and is listed there if it tracks;
    // an existing root is not replaced.
    if (!m_pRoot && from.GetStory()->GetRoot())
        SetRoot(from.GetStory()->GetRoot());
}

CLogRange CSelection::GetWordAt(const CLogPos& pos)
{
    CParagraph* paragraph = pos.GetParagraph();
    if (!paragraph)
        return CLogRange();
    // In "the cat", index 3 is the space after a word, so i drops to 2 and the result is [0, 3);
    // index 4 gives [4, 7).
    int i = pos.GetIGlyph();
    // At the end of a word the word before counts.
    if (!IsWordGlyph(*paragraph, i) && IsWordGlyph(*paragraph, i - 1))
        --i;
    if (!IsWordGlyph(*paragraph, i))
        return CLogRange(pos, pos);
    int first = i, last = i + 1;
    while (IsWordGlyph(*paragraph, first - 1))
        --first;
    while (IsWordGlyph(*paragraph, last))
        ++last;
    return CLogRange(CLogPos(pos.GetStory(), pos.GetIPara(), first),
                     CLogPos(pos.GetStory(), pos.GetIPara(), last));
}

bool CSelection::Select(const CLogPos& pos, SelectMode::Type mode, bool extend)
{
    if (!pos.HasPosition())
        throw std::out_of_range("selection end outside its story");
    CStory* story = pos.GetStory();
    // In line mode, dragging out a selection takes whole lines.
    if (m_bLineMode && extend && mode == SelectMode::Char && GetLayout())
        mode = SelectMode::Line;
    CLogRange unit;
    switch (mode) {
    case SelectMode::Char:
        unit = CLogRange(pos, pos);
        break;
    case SelectMode::Word:
        unit = GetWordAt(pos);
        break;
    case SelectMode::Paragraph: {
        const int p = pos.GetIPara();
        // A paragraph with its end, but never the story's last end.
        const int n = story->GetParagraph(p)->size();
        // The last paragraph stops before its end glyph: with "abc" and its end, n is 4 and the
        // range is [0, 3). Earlier ones run to the start of the next paragraph.
        const CLogPos end =
            p + 1 < story->GetParagraphCount() ? CLogPos(story, p + 1, 0) : CLogPos(story, p, n - 1);
        unit = CLogRange(CLogPos(story, p, 0), end);
        break;
    }
    case SelectMode::FourthClick:
        unit = story->GetAll();
        break;
    case SelectMode::Line: {
        // Needs the composed lines of the selection's layout.
        CLayout* layout = GetLayout();
        if (!layout)
            return false;
        const CLayPos at = layout->MapToLayout(pos);
        if (!at.HasPosition())
            return false;
        const CLayPos last = layout->GetWholeLineEnd(at);
        const CLinePart* line = last.GetLine();
        CLogPos end = last.GetLogPos();
        // The line with what ends it, but never the story's last end.
        if (line && last.GetGlyph() < line->GetEnd() && !(line->EndsParagraph() && pos.IsLastParagraph()))
            end = CLayPos(last.GetLayout(), last.GetColumnIndex(), last.GetLineIndex(), last.GetGlyph() + 1).GetLogPos();
        unit = CLogRange(layout->GetWholeLineStart(at).GetLogPos(), end);
        break;
    }
    default:
        return false;
    }
    if (extend && HasPosition() && GetAnchor().GetStory() == story) {
        // Grow from the anchor to cover the unit, caret on the far side.
        const CLogPos anchor = GetAnchor();
        // A unit starting before the anchor puts the caret at its start and moves an anchor inside
        // it to its end: with the anchor at 2 and the word [0, 4), the anchor becomes 4 and the
        // caret 0, so the word stays whole. With the anchor at 6 and the word [8, 12), the range
        // runs from 6 to 12.
        if (unit.GetFrom() < anchor)
            SetRange(std::max(anchor, unit.GetTo()), unit.GetFrom());
        else
            SetRange(std::min(anchor, unit.GetFrom()), unit.GetTo());
        return true;
    }
    SetRange(unit.GetFrom(), unit.GetTo());
    return true;
}

void CSelection::SelectAll()
{
    if (CStory* story = GetStory())
        SetRange(story->GetAll());
}

CLogRange CSelection::GetRange(int index) const
{
    if (index < 0 || index >= GetRangeCount())
        throw std::out_of_range("range index out of range");
    return RangeOf(m_ranges[size_t(index)]);
}

std::vector<CLogRange> CSelection::GetRanges() const
{
    std::vector<CLogRange> ranges;
    ranges.reserve(m_ranges.size());
    for (const Range& range : m_ranges)
        ranges.push_back(RangeOf(range));
    return ranges;
}

CLogPos CSelection::gbegin() const
{
    return m_ranges.empty() ? CLogPos() : RangeOf(m_ranges.front()).GetFrom();
}

CLogPos CSelection::gend() const
{
    return m_ranges.empty() ? CLogPos() : RangeOf(m_ranges[size_t(m_nCurrent)]).GetTo();
}

bool CSelection::Before(const CLogPos& a, const CLogPos& b) const
{
    if (a.GetStory() != b.GetStory()) {
        const int ia = m_pRoot ? m_pRoot->GetStoryIndex(a.GetStory()) : -1;
        const int ib = m_pRoot ? m_pRoot->GetStoryIndex(b.GetStory()) : -1;
        if (ia != ib)
            return ia < ib;
        // Without a root both indexes are -1. std::less gives a total order even for unrelated
        // pointers, which the built-in comparison does not promise, and the sort in Normalise
        // needs a consistent order.
        return std::less<CStory*>()(a.GetStory(), b.GetStory());
    }
    return a < b;
}

void CSelection::StartMultiRange()
{
    SetNoPosition();
    m_bBuilding = true;
}

void CSelection::FastAddRange(const CLogRange& range)
{
    m_ranges.push_back(MakeRange(range.GetFrom(), range.GetTo()));
    m_nCurrent = int(m_ranges.size()) - 1;
}

void CSelection::AddRange(const CLogRange& range)
{
    FastAddRange(range);
    if (!m_bBuilding)
        Normalise();
}

void CSelection::CompleteMultiRange()
{
    m_bBuilding = false;
    Normalise();
}

// Sorts plain copies of the ranges by start, merges neighbours in one pass, and rebuilds the list
// from the result. The sort makes one pass enough, as a range can then only meet the last one
// joined.
void CSelection::Normalise()
{
    if (m_ranges.empty())
        return;
    struct Item
    {
        CLogRange range;
        bool current;
        CLogPos anchor, caret;
    };
    std::vector<Item> items;
    for (size_t i = 0; i < m_ranges.size(); ++i)
        items.push_back(
            {RangeOf(m_ranges[i]), int(i) == m_nCurrent, AnchorOf(m_ranges[i]), CaretOf(m_ranges[i])});
    std::stable_sort(items.begin(), items.end(), [this](const Item& a, const Item& b) {
        return Before(a.range.GetFrom(), b.range.GetFrom());
    });
    std::vector<Item> joined;
    for (Item& item : items) {
        if (!joined.empty()) {
            Item& last = joined.back();
            const CLogRange& prev = last.range;
            // Touching counts as meeting: [0, 3) and [3, 5) join to [0, 5), while [0, 3) and [4,
            // 5) stay apart. Ranges of different stories are not joined.
            if (prev.GetTo().GetStory() == item.range.GetFrom().GetStory() &&
                !(prev.GetTo() < item.range.GetFrom())) {
                // The later range may lie inside the earlier one, as [2, 4) in [0, 9), hence the
                // greater end. It is taken before last.range, which prev refers to, is assigned.
                const CLogPos to = std::max(prev.GetTo(), item.range.GetTo());
                last.range = CLogRange(prev.GetFrom(), to);
                last.current = last.current || item.current;
                // A joined range loses its direction: the anchor goes to the start and the caret
                // to the end. Ranges that join nothing keep theirs.
                last.anchor = last.range.GetFrom();
                last.caret = to;
                continue;
            }
        }
        joined.push_back(item);
    }
    m_ranges.clear();
    m_nCurrent = 0;
    for (size_t i = 0; i < joined.size(); ++i) {
        m_ranges.push_back(MakeRange(joined[i].anchor, joined[i].caret));
        if (joined[i].current)
            m_nCurrent = int(i);
    }
}

void CSelection::RemoveRange(const CLogRange& cut)
{
    std::vector<std::pair<CLogPos, CLogPos>> kept;
    int current = -1;
    for (size_t i = 0; i < m_ranges.size(); ++i) {
        const CLogRange r = RangeOf(m_ranges[i]);
        const bool same = r.GetFrom().GetStory() == cut.GetFrom().GetStory();
        // An empty cut overlaps nothing; it takes out only an equal, empty range, which is what
        // the test for equal is for.
        const bool overlaps =
            same && !cut.IsEmpty() && r.GetFrom() < cut.GetTo() && cut.GetFrom() < r.GetTo();
        const bool equal = same && r.GetFrom() == cut.GetFrom() && r.GetTo() == cut.GetTo();
        if (!overlaps && !equal) {
            if (int(i) == m_nCurrent)
                current = int(kept.size());
            kept.emplace_back(AnchorOf(m_ranges[i]), CaretOf(m_ranges[i]));
            continue;
        }
        // Up to two pieces remain: cutting [4, 6) out of [2, 10) leaves [2, 4) and [6, 10), both
        // with the caret at the end.
        if (r.GetFrom() < cut.GetFrom())
            kept.emplace_back(r.GetFrom(), cut.GetFrom());
        if (cut.GetTo() < r.GetTo())
            kept.emplace_back(cut.GetTo(), r.GetTo());
    }
    m_ranges.clear();
    for (const auto& [a, c] : kept)
        m_ranges.push_back(MakeRange(a, c));
    // When the current range itself was cut, the last range left becomes current; with none left
    // the index returns to 0.
    m_nCurrent = current >= 0 ? current : std::max(0, int(m_ranges.size()) - 1);
}

bool CSelection::Contains(const CLogPos& pos) const
{
    for (const Range& range : m_ranges) {
        const CLogRange r = RangeOf(range);
        if (r.GetFrom().GetStory() == pos.GetStory() && r.Contains(pos))
            return true;
    }
    return false;
}

CLogRange CSelection::GetCurrentWord() const
{
    return HasPosition() ? GetWordAt(GetCaret()) : CLogRange();
}

Kernel::CPtr<const CGlyphAtts> CSelection::GetGlyphAtts() const
{
    if (!HasPosition())
        return nullptr;
    const CLogRange range = RangeOf(m_ranges[size_t(m_nCurrent)]);
    const CLogPos pos = range.GetFrom();
    const CParagraph* paragraph = pos.GetParagraph();
    // A range takes its first glyph's; a caret the glyph before it.
    if (!range.IsEmpty() || pos.GetIGlyph() == 0)
        return (*paragraph)[pos.GetIGlyph()].GetAttsPtr();
    return (*paragraph)[pos.GetIGlyph() - 1].GetAttsPtr();
}

Kernel::CPtr<CGlyphAttsRange> CSelection::GetGlyphAttsRange() const
{
    if (!HasPosition())
        return nullptr;
    Kernel::CPtr<CGlyphAttsRange> summary(new CGlyphAttsRange);
    if (IsEmpty()) {
        summary->Add(*GetGlyphAtts());
        return summary;
    }
    for (const Range& range : m_ranges) {
        const CLogRange r = RangeOf(range);
        CStory* story = r.GetFrom().GetStory();
        for (int p = r.GetFrom().GetIPara(); p <= r.GetTo().GetIPara(); ++p) {
            const CParagraph& paragraph = *story->GetParagraph(p);
            // From paragraph 1, glyph 4 to paragraph 3, glyph 2, this takes paragraph 1 from glyph
            // 4 on, paragraph 2 whole, and glyphs 0 and 1 of paragraph 3.
            const int first = p == r.GetFrom().GetIPara() ? r.GetFrom().GetIGlyph() : 0;
            const int last = p == r.GetTo().GetIPara() ? r.GetTo().GetIGlyph() : paragraph.size();
            for (int g = first; g < last; g = paragraph.GetRunEnd(g))
                summary->Add(*paragraph[g].GetAtts());
        }
    }
    return summary;
}

Kernel::CPtr<CParaAttsRange> CSelection::GetParaAttsRange() const
{
    if (!HasPosition())
        return nullptr;
    Kernel::CPtr<CParaAttsRange> summary(new CParaAttsRange);
    for (const Range& range : m_ranges) {
        const CLogRange r = RangeOf(range);
        CStory* story = r.GetFrom().GetStory();
        // A range from the start of paragraph 1 to the start of paragraph 3 covers paragraphs 1
        // and 2. An empty range at the start of paragraph 2 keeps that paragraph, as the end is
        // lowered only when it lies in a later paragraph than the start.
        int last = r.GetTo().GetIPara();
        // A range that ends at a paragraph's start does not take that paragraph.
        if (last > r.GetFrom().GetIPara() && r.GetTo().GetIGlyph() == 0)
            --last;
        for (int p = r.GetFrom().GetIPara(); p <= last; ++p)
            summary->Add(*story->GetParagraph(p)->GetAtts());
    }
    return summary;
}

bool CSelection::GetParagraphRange(int& first, int& last) const
{
    if (!HasPosition())
        return false;
    CStory* story = GetStory();
    first = -1;
    last = -1;
    for (const Range& range : m_ranges) {
        const CLogRange r = RangeOf(range);
        if (r.GetFrom().GetStory() != story)
            continue;
        int to = r.GetTo().GetIPara();
        if (to > r.GetFrom().GetIPara() && r.GetTo().GetIGlyph() == 0)
            --to;
        // -1 marks that nothing was found yet and must not enter the minimum. The answer is one
        // span: ranges in paragraphs 1 and 5 give 1 to 5, gaps included.
        first = first < 0 ? r.GetFrom().GetIPara() : std::min(first, r.GetFrom().GetIPara());
        last = std::max(last, to);
    }
    return first >= 0;
}

// Compares text ends and their direction, not the root, layout or mode, so a snapshot can equal a
// tracking selection.
bool CSelection::operator==(const CSelection& other) const
{
    if (m_ranges.size() != other.m_ranges.size() || m_nCurrent != other.m_nCurrent)
        return false;
    for (size_t i = 0; i < m_ranges.size(); ++i)
        if (AnchorOf(m_ranges[i]) != other.AnchorOf(other.m_ranges[i]) ||
            CaretOf(m_ranges[i]) != other.CaretOf(other.m_ranges[i]))
            return false;
    return true;
}

void CSelection::SetLayout(CLayout* layout)
{
    m_pLayout = layout;
    m_layoutLifetime = layout ? layout->GetLifetime() : std::weak_ptr<const void>();
    m_nTargetX = -1;
}

CLayPos CSelection::MapToLayout(CLayout* layout) const
{
    if (!layout)
        layout = GetLayout();
    if (!layout || !HasPosition())
        return CLayPos();
    return layout->MapToLayout(GetCaret());
}

CRect CSelection::GetCaretRect() const
{
    return MapToLayout().GetCaretRect();
}

bool CSelection::MoveCaretVertical(int lines, bool extend)
{
    const CLayPos at = MapToLayout();
    if (!at.HasPosition())
        return false;
    // A negative x would read as unset, so it is raised to 0.
    const int target = m_nTargetX >= 0 ? m_nTargetX : std::max(GetLayout()->GetColumnX(at), 0);
    const CLayPos to = GetLayout()->MoveVertical(at, lines, target);
    if (to == at)
        return false;
    SetCaret(to.GetLogPos(), extend);
    // Stored after SetCaret, which clears it through SetRange. Thus a caret aiming at 120 that
    // lands at 40 on a short line still aims at 120 on the next move.
    m_nTargetX = target;
    return true;
}

bool CSelection::MoveCaretToLineEdge(bool end, bool extend)
{
    const CLayPos at = MapToLayout();
    if (!at.HasPosition())
        return false;
    CLayout* layout = GetLayout();
    const CLayPos to = end ? layout->GetWholeLineEnd(at) : layout->GetWholeLineStart(at);
    SetCaret(to.GetLogPos(), extend);
    return true;
}

void CSelection::ColumnSelect(CColumn* column, const CRect& rect, bool extend)
{
    if (!column || !column->GetLayout())
        return;
    const auto composed = column->GetComposed();
    if (!composed)
        return;
    // The column is checked before this, so one without composed lines leaves the selection alone.
    // Once a new build starts, the old ranges are gone, even if the rectangle meets no line.
    if (!extend)
        StartMultiRange();
    for (const CLinePart& line : composed->lines) {
        const CRect& band = line.GetLineRect();
        // Edges that only touch do not meet: a band from 10 to 20 is skipped by a rectangle whose
        // top is 20.
        if (band.top >= rect.bottom || rect.top >= band.bottom)
            continue;
        const int first = CVHitTest::GlyphAt(line, rect.left);
        const int last = CVHitTest::GlyphAt(line, rect.right);
        if (last <= first)
            continue;
        CStory* story = line.GetStory();
        const int para = line.GetParagraph()->GetIndex();
        AddRange(CLogRange(CLogPos(story, para, first), CLogPos(story, para, last)));
    }
    if (!extend)
        CompleteMultiRange();
}

bool CSelection::IsHighlightVisible() const
{
    if (!m_bShown || IsEmpty() || !GetLayout())
        return false;
    return MapToLayout().HasPosition();
}

std::vector<CRect> CSelection::GetHighlightRects(const CColumn* column) const
{
    std::vector<CRect> rects;
    if (!column)
        return rects;
    const auto composed = column->GetComposed();
    if (!composed)
        return rects;
    for (const CLogRange& range : GetRanges()) {
        for (const CLinePart& line : composed->lines) {
            CStory* story = line.GetStory();
            const int para = line.GetParagraph()->GetIndex();
            const CLogPos start(story, para, line.GetFirst()), end(story, para, line.GetEnd());
            if (range.GetTo() <= start || end <= range.GetFrom() || story != range.GetFrom().GetStory())
                continue;
            // The range is clipped to the line part. An end strictly between start and end lies in
            // this line's paragraph, so its glyph index can be used directly.
            const int first = range.GetFrom() > start ? range.GetFrom().GetIGlyph() : line.GetFirst();
            const int last = range.GetTo() < end ? range.GetTo().GetIGlyph() : line.GetEnd();
            const CRect box = line.GetBBox(first, last);
            rects.emplace_back(box.left, line.GetLineRect().top, box.right, line.GetLineRect().bottom);
        }
    }
    return rects;
}

void CSelection::Draw(QPainter& painter, const CColumn* column, const QColor& colour) const
{
    if (!m_bShown)
        return;
    if (IsEmpty()) {
        const CLayPos at = MapToLayout();
        if (at.GetColumn() != column || !at.HasPosition())
            return;
        const CRect caret = at.GetCaretRect();
        // At least one pixel wide, since a caret rectangle without width would not show.
        painter.fillRect(QRect(caret.left, caret.top, std::max(1, caret.Width()), caret.Height()), colour);
        return;
    }
    for (const CRect& r : GetHighlightRects(column))
        painter.fillRect(QRect(r.left, r.top, r.Width(), r.Height()), colour);
}

} // namespace Story
