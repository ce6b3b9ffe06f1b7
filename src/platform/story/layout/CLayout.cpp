/*
 * Sets a story's text into a chain of columns and hands each column its finished lines.
 * ComposeInto turns paragraphs into a record of lines, copying old lines where a paragraph starts
 * as it did or has only moved. The update methods choose where to begin and how far to go, and
 * Publish splits the record among the columns, places footnotes and aligns. Setters mark the
 * layout dirty through Uncompose, so an update must run before the columns show the change. A note
 * layout passes updates on to its owning layout. The position queries at the end read the
 * published columns, not the record.
 */
#include "platform/story/layout/CLayout.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/story/PropertyObjects.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CCompositor.h"
#include "platform/story/layout/CNoteMark.h"
#include "platform/story/layout/CNotePlacer.h"
#include "platform/story/layout/FontProvider.h"
#include "platform/story/layout/CFrame.h"
#include "platform/story/layout/CWrapShape.h"
#include "platform/story/visitors/CVHitTest.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CSpell.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_SERIAL(CLayout, VCObject, 0)

namespace {

// a - b, held within the int range.
int ClampedDifference(int a, int b)
{
    // The subtraction is done in 64 bits, since INT_MIN less 1 would overflow an int; here it
    // comes out as INT_MIN.
    return int(std::clamp<long long>((long long)a - b, INT_MIN, INT_MAX));
}

// The overflow column has no bottom; this keeps sums of heights in range.
constexpr int kUnbounded = INT_MAX / 4;
// A layout holds at most this many columns when read.
constexpr ULONGLONG kMaxColumns = 1 << 16;

// Gives the level whose list marks the paragraph, or -1 when it has no lists, none at that level,
// or one of type None. The stored level is clamped first, so a value out of range still picks an
// existing level.
int ListLevelOf(const CParaAtts& atts)
{
    const auto* lists = dynamic_cast<const CListAtts*>(atts.Get(ParaAtt::List));
    if (!lists)
        return -1;
    const int level = std::clamp(atts.Get(ParaInt::ListLevel), 0, CListAtt::kMaxLevels - 1);
    const CListAtt* list = lists->GetAt(level);
    return list && list->GetType() != ParaList::None ? level : -1;
}

// Whether the paragraph just composed into `record` from `start` can be
// taken over moved by a later composition: `heldObjects` and `clear` say
// whether it held objects and whether no wrap shape met its band.
bool IsMovable(const CParaStart& start, const CCompositionRecord& record, bool heldObjects, bool clear)
{
    // Works only right after the paragraph was composed, while record.end is still the cursor
    // behind it and its lines are the last in the record.
    const CComposeCursor& from = start.cursor;
    const CComposeCursor& to = record.end;
    // A footnote changes the height the column's notes take.
    if (heldObjects || !clear || from.runOn || to.runOn || to.column != from.column || to.notes != from.notes)
        return false;
    // A move applies one vertical shift to the whole paragraph within one column, so a single line
    // elsewhere rules it out.
    for (size_t i = size_t(start.firstLine); i < record.lines.size(); ++i)
        if (record.lines[i].column != from.column)
            return false;
    return true;
}

// Whether the paragraph just composed into `record` from `start` can be
// taken over set again from another place (CParaStart::reflowable).
bool IsReflowable(const CParaStart& start, const CCompositionRecord& record, CCompositor& compositor)
{
    // What a field shows may depend on its column, such as the page number the frame gives, so its
    // line cannot be reused in another place.
    if (compositor.LastHeldObjects() || compositor.LastHeldFields() || start.cursor.runOn || record.end.runOn)
        return false;
    for (size_t i = size_t(start.firstLine); i < record.lines.size(); ++i) {
        const CComposedLine& line = record.lines[i];
        // An offset of 0 or more marks a footnote line, which belongs to the column's note area
        // and not to the run of text lines that is set again.
        if (line.noteOffset >= 0 || line.part->GetDropCapAtts() || compositor.GetArea(line.column).artistic)
            return false;
        // Beside a wrap shape the line was cut to fit around it, and its breaks would hold for
        // that one place only.
        const CRect& rect = line.part->GetLineRect();
        if (!compositor.IsBandClear(line.column, rect.top, rect.bottom))
            return false;
    }
    return true;
}

} // namespace

// The overflow column is linked by hand, not through Attach, and stays out of m_columns, so
// GetColumnCount never counts it.
CLayout::CLayout() : m_overflow(new CColumn)
{
    m_overflow->m_pLayout = this;
    m_overflow->m_bOverflow = true;
}

CLayout::~CLayout()
{
    // Columns may outlive the layout; the notes it placed in them may not.
    for (auto& column : m_columns) {
        column->ReleaseNotePlacer();
        // A column held elsewhere would otherwise keep a pointer to a destroyed layout.
        column->m_pLayout = nullptr;
    }
    m_overflow->ReleaseNotePlacer();
    m_overflow->m_pLayout = nullptr;
}

void CLayout::SetStory(CStory* story)
{
    // The serial kept belongs to the story replaced. Left in place, it could happen to equal the
    // new story's serial, and IsPublishedCurrent would answer true for lines of the old text.
    m_nPublishedEdit = 0;
    m_story = Kernel::CPtr<CStory>(story);
    Uncompose();
}

// Without a provider nothing can be composed: ComposeInto ends at once, and FastUpdate returns
// before it touches a column.
void CLayout::SetFontProvider(FontProvider* fonts)
{
    m_pFonts = fonts;
    Uncompose();
}

void CLayout::SetHyphenator(CHyphenator* hyphenator)
{
    m_pHyphenator = hyphenator;
    Uncompose();
}

void CLayout::SetFieldExpander(const Kernel::CPtr<CFieldExpander>& expander)
{
    m_expander = expander;
    // The expander learns its layout before any paragraph is composed with it.
    if (m_expander)
        m_expander->SetLayout(this);
    Uncompose();
}

// A column has one back pointer and so stands in at most one layout, and only once: adding it a
// second time throws. Both checks come before the change, so a refused column stays as it was.
void CLayout::Attach(CColumn* column)
{
    if (!column)
        throw std::invalid_argument("no column");
    if (column->m_pLayout)
        throw std::invalid_argument("the column stands in a layout");
    column->m_pLayout = this;
}

void CLayout::Detach(CColumn* column)
{
    // Its notes were this layout's composition too.
    column->ReleaseNotePlacer();
    column->m_pLayout = nullptr;
    // The lines go too, since they show a story the column no longer belongs to.
    column->SwapComposed(nullptr);
}

// The index may run from 0 up to the column count, which appends. Attach comes before the
// insertion, so that when it throws, the chain is unchanged.
void CLayout::Insert(int at, CColumn* column)
{
    if (at < 0 || at > GetColumnCount())
        throw std::out_of_range("column index out of range");
    Attach(column);
    m_columns.insert(m_columns.begin() + at, Kernel::CPtr<CColumn>(column));
    Uncompose();
}

void CLayout::ClientAppend(CColumn* column)
{
    Insert(GetColumnCount(), column);
}

// Answers false for a column that is not in the chain, which includes null and the overflow
// column.
bool CLayout::Remove(CColumn* column)
{
    const int i = Find(column);
    if (i < 0)
        return false;
    Remove(i, i + 1);
    return true;
}

// Takes out the columns from first up to but not including last: of five columns, Remove(1, 3)
// takes out 1 and 2. The whole range is checked before the first column is detached.
void CLayout::Remove(int first, int last)
{
    if (first < 0 || last < first || last > GetColumnCount())
        throw std::out_of_range("column range out of range");
    // Detached while the chain still holds its reference; erasing first could destroy a column
    // before its links are cleared.
    for (int i = first; i < last; ++i)
        Detach(m_columns[size_t(i)].get());
    m_columns.erase(m_columns.begin() + first, m_columns.begin() + last);
    Uncompose();
}

int CLayout::Find(const CColumn* column) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].get() == column)
            return int(i);
    return -1;
}

CColumn* CLayout::GetColumn(int index) const
{
    if (index < 0 || index >= GetColumnCount())
        throw std::out_of_range("column index out of range");
    return m_columns[size_t(index)].get();
}

// With three columns, index 2 is the last client column, and 3 or more gives the overflow column.
// A negative index still throws, through GetColumn.
CColumn* CLayout::GetColumnOrOverflow(int index) const
{
    return index < GetColumnCount() ? GetColumn(index) : m_overflow.get();
}

void CLayout::SetColumnWrapping(int type)
{
    // Negative types fold into the one value -1.
    m_nColumnWrapping = type < 0 ? -1 : type;
    Uncompose();
}

void CLayout::SetIsArtistic(bool artistic)
{
    m_bArtistic = artistic;
    Uncompose();
}

void CLayout::SetArtisticAlignOveridesPara(bool overrides)
{
    m_bArtisticAlignOverrides = overrides;
    Uncompose();
}

void CLayout::SetArtisticAlignType(int align)
{
    // The paragraph alignments 0 to 4; justified (3, 4) stays a value of
    // its own, which the web export asks for.
    m_nArtisticAlign = std::clamp(align, 0, 4);
    Uncompose();
}

void CLayout::SetComposeTarget(ComposeTarget::Type target, int precision)
{
    m_target = target;
    // A precision of 1 means no snapping: the take-over methods then skip their whole-step tests.
    m_nPrecision = std::max(precision, 1);
    Uncompose();
}

void CLayout::SetTextAutoFit(TextAutoFit::Type mode, double factor)
{
    m_autoFit = mode;
    // Zero, a negative factor and NaN all fail the comparison and become 1.0.
    m_dAutoFitFactor = factor > 0 ? factor : 1.0;
    Uncompose();
}

// OnUncompose is called only on the step from composed to dirty, so several setters in a row
// report it once. Work begun by PartialUpdate or ComposeClient is dropped as well, because it was
// set under the old settings.
void CLayout::Uncompose(bool)
{
    const bool had = m_bComposed && !m_bAllDirty;
    m_bAllDirty = true;
    m_pending = false;
    if (had)
        OnUncompose();
}

bool CLayout::IsOverflowed() const
{
    // Text left for later by ComposeClient goes to the overflow column.
    if (m_pending && m_record.end.column >= GetColumnCount() && !m_columns.empty())
        return true;
    // The loop returns on its first pass, so only the last recorded line decides; an empty record
    // counts as not overflowed.
    for (auto it = m_record.lines.rbegin(); it != m_record.lines.rend(); ++it)
        return it->column >= GetColumnCount();
    return false;
}

// Reads the results last published, so it answers for the columns as shown and not for edits
// since. The overflow column is not asked.
bool CLayout::IsOverset() const
{
    for (const auto& column : m_columns)
        if (const auto composed = column->GetComposed(); composed && composed->overset)
            return true;
    return false;
}

// Appends to the record every paragraph it does not hold yet, starting at record.end. Answers true
// when the story is finished, and false when the step limit or, with clientOnly, the overflow
// column stopped it; the same record can then be passed in again to go on. Where old is given, its
// unchanged tail is reused. It also leaves in m_nChangedFrom, m_nChangedToOld and m_nChangedToNew
// the line ranges that differ, which FastUpdate reads afterwards.
bool CLayout::ComposeInto(CCompositionRecord& record, const CCompositionRecord* old, double scale, int steps,
                          bool clientOnly)
{
    // True, because nothing is left to do; false would make callers ask again without end.
    if (!m_story || !m_pFonts)
        return true;
    struct ComposingScope
    {
        // Remembers the earlier value instead of clearing the flag at the end, so a composition
        // started inside another leaves the outer one marked. The destructor also restores it when
        // composing throws.
        explicit ComposingScope(bool& flag) : flag(flag), was(flag) { flag = true; }
        ~ComposingScope() { flag = was; }
        bool& flag;
        bool was;
    } composing(m_bComposing);
    std::vector<CCompositor::Area> areas;
    for (const auto& column : m_columns) {
        CRect box = column->GetFlowBox();
        const bool artistic = m_bArtistic && column->IsArtistic();
        // An artistic column gets practically endless width and height from its origin; Publish
        // later aligns its lines on that origin.
        if (artistic)
            box = CRect(column->GetArtisticOrigin().x, column->GetArtisticOrigin().y,
                        column->GetArtisticOrigin().x + kUnbounded, kUnbounded);
        // A hidden column keeps its entry with an empty box, so that area indexes still match
        // column indexes.
        if (column->IsHidden())
            box = CRect(box.left, box.top, box.left, box.top);
        areas.push_back({box, &column->GetWrapShapes(), column->GetFrame(), column.get(), artistic});
    }
    CRect overflowBox(0, 0, kUnbounded, kUnbounded);
    // The overflow column takes the last column's left and right edges, so text that runs over
    // breaks at the same width. Without columns, or when that width is not positive, it stays
    // unbounded.
    if (!m_columns.empty()) {
        const CRect& last = m_columns.back()->GetFlowBox();
        if (last.Width() > 0)
            overflowBox = CRect(last.left, 0, last.right, kUnbounded);
    }
    m_overflow->m_flowBox = overflowBox;
    areas.push_back({overflowBox, &m_overflow->GetWrapShapes(), CFrame::GetNullFrame(), m_overflow.get()});
    // Only an empty record starts at the top of the first area, which is the overflow column when
    // there are no others; a record cut by StartAt brings its own cursor. The areas must be read
    // here, before they are moved into the compositor.
    if (record.paragraphs.empty() && record.lines.empty())
        record.end = {0, areas.front().box.top, true};

    CCompositor compositor(std::move(areas), *m_pFonts, m_pHyphenator, scale, GetTargetPrecision(), m_expander.get());
    // Lines before this index are kept as they are. The old end is first taken as all old lines
    // and drawn in only if the two records meet again.
    m_nChangedFrom = int(record.lines.size());
    m_nChangedToOld = old ? int(old->lines.size()) : 0;
    const int count = m_story->GetParagraphCount();
    // Old lines can be taken over only within the paragraphs at the end
    // that did not change, where each stands as far from the end as before.
    int resyncFrom = count;
    const int oldCount = old ? int(old->paragraphs.size()) : 0;
    // Paragraphs are paired by their distance from the end. With nine before and one inserted at
    // index 4, new 9 meets old 8 and so on down to new 5 and old 4; new 4 differs from old 3, so
    // resyncFrom ends at 5.
    if (old)
        while (resyncFrom > 0 && count - resyncFrom < oldCount) {
            const CParaStart& was = old->paragraphs[size_t(oldCount - (count - resyncFrom) - 1)];
            const CParagraph* now = m_story->GetParagraph(resyncFrom - 1);
            if (was.paragraph != now || was.stamp != now->GetStamp())
                break;
            --resyncFrom;
        }
    // Endnotes follow the story's text; their bodies, in the order of their
    // marks. Old lines that end with endnotes, old or new, are not taken
    // over: they would bring the old endnotes with them.
    std::vector<CStory*> endnotes;
    std::vector<MarkedGlyphs> marksSeen(static_cast<size_t>(count));
    const int seenCount = int(m_marksSeen.size());
    for (int p = 0; p < count; ++p) {
        const CParagraph& paragraph = *m_story->GetParagraph(p);
        // A paragraph's glyphs change only with its stamp; a note's kind
        // and body may change in place, so they are read each time. An
        // unchanged paragraph stands where it stood, or as far from the
        // end as before when one earlier was split or joined.
        MarkedGlyphs& seen = marksSeen[size_t(p)];
        for (int k : {p, p + seenCount - count})
            if (k >= 0 && k < seenCount && m_marksSeen[size_t(k)].stamp == paragraph.GetStamp()) {
                seen = std::move(m_marksSeen[size_t(k)]);
                // The entry has been moved from, so its stamp is cleared to keep a later paragraph
                // from taking the emptied lists.
                m_marksSeen[size_t(k)].stamp = 0;
                break;
            }
        // No kept entry fits, so the glyphs are scanned once; later passes reuse the result until
        // the stamp changes.
        if (seen.stamp != paragraph.GetStamp()) {
            seen.stamp = paragraph.GetStamp();
            for (int i = 0; i < paragraph.size(); ++i) {
                CGlyph* glyph = const_cast<CGlyph*>(paragraph[i].GetGlyph());
                if (!glyph->IsMutable())
                    continue;
                if (const auto* note = dynamic_cast<const CGlyphNote*>(glyph))
                    seen.notes.push_back(note);
                else if (CGlyphPlaceHolder* holder = glyph->AsPlaceHolder())
                    seen.objects.emplace_back(i, holder);
            }
        }
        // A note whose body is this very story is left out, since the story would otherwise be set
        // again as its own endnote.
        for (const CGlyphNote* note : seen.notes)
            if (note->GetType() == Note::Endnote && note->GetBody() && note->GetBody() != m_story.get())
                endnotes.push_back(note->GetBody());
    }
    m_marksSeen = std::move(marksSeen);
    // Without old lines everything from the start index is composed. m_nChangedToOld still covers
    // all old lines, so their columns are published again.
    if (!endnotes.empty() || (old && old->endnotes))
        old = nullptr;
    const int startIndex = int(record.paragraphs.size());
    // Objects placed before where this pass starts float where they were
    // placed: the rest of their line's column flows around them.
    for (int p = 0; p < startIndex; ++p) {
        const size_t first = size_t(record.paragraphs[size_t(p)].firstLine);
        // A paragraph's lines end where the next one's begin; the last paragraph's run to the end
        // of the record.
        const size_t end = p + 1 < startIndex ? size_t(record.paragraphs[size_t(p + 1)].firstLine) : record.lines.size();
        // The search is for the text line whose range from first to end holds the object's glyph.
        // Footnote lines stand among them but index glyphs of another paragraph, so they are
        // skipped.
        for (const auto& [glyph, holder] : m_marksSeen[size_t(p)].objects)
            if (CWrapShape* shape = holder->GetLayoutInfo(this))
                for (size_t i = first; i < end; ++i)
                    if (record.lines[i].noteOffset < 0 && record.lines[i].part->GetFirst() <= glyph &&
                        glyph < record.lines[i].part->GetEnd()) {
                        compositor.AddFloating(record.lines[i].column, shape);
                        break;
                    }
    }
    // The numbered notes of each kind before each paragraph.
    std::vector<std::array<int, 2>> notesBefore(size_t(count) + 1, {0, 0});
    // Running sums, footnotes in slot 0 and endnotes in slot 1: paragraphs with 2, 0 and 1
    // numbered footnotes give 0, 2, 2, 3.
    for (int p = 0; p < count; ++p) {
        notesBefore[size_t(p) + 1] = notesBefore[size_t(p)];
        for (const CGlyphNote* note : m_marksSeen[size_t(p)].notes)
            if (CNoteMark::IsNumbered(*note))
                ++notesBefore[size_t(p) + 1][note->GetType() == Note::Endnote ? 1 : 0];
    }
    // A note added or removed earlier shifts the numbers of later notes, so a paragraph's old
    // lines are good only when both counts before it are the same.
    const auto sameNotesBefore = [&](const CParaStart& was, int q) {
        return was.notesBefore[0] == notesBefore[size_t(q)][0] && was.notesBefore[1] == notesBefore[size_t(q)][1];
    };
    // Set once a paragraph has been composed again for the sake of its successor, so that the
    // successor does not send it back a second time and loop forever.
    bool keptTogether = false;
    for (int q = startIndex; q < count; ++q) {
        CParagraph* paragraph = m_story->GetParagraph(q);
        const CParaAtts& atts = *paragraph->GetAtts();
        const int level = ListLevelOf(atts);
        int number = 0;
        if (level >= 0) {
            const CParaStart* prev = record.paragraphs.empty() ? nullptr : &record.paragraphs.back();
            // Numbering goes on only from the paragraph directly before and at the same level:
            // three paragraphs at level 0 get 1, 2 and 3, and a restart on the third makes it 1.
            number = prev && prev->listLevel == level && !atts.Get(ParaBool::RestartNumbering) ? prev->listNumber + 1 : 1;
        }
        // Line up with the old lines where this paragraph starts as it did.
        const bool takeOver = old && q > startIndex && q >= resyncFrom && !record.paragraphs.back().keepWithNext;
        // The matching old paragraph, equally far from the end: with ten now and nine before, 6
        // gives 5. It means something only when takeOver holds; otherwise the difference may be
        // negative.
        const size_t r = size_t(oldCount - (count - q));
        if (takeOver) {
            {
                const CParaStart& was = old->paragraphs[r];
                // Same cursor, same list number and same note counts on an unchanged tail mean
                // that everything from here on would come out alike, so the rest is appended in
                // one go and the pass ends.
                if (was.cursor == record.end && was.listNumber == number && was.listLevel == level &&
                    sameNotesBefore(was, q)) {
                    const int shift = int(record.lines.size()) - was.firstLine;
                    // The changed range ends here, so columns that hold only lines taken over are
                    // not published again.
                    m_nChangedToOld = was.firstLine;
                    m_nChangedToNew = int(record.lines.size());
                    record.lines.insert(record.lines.end(), old->lines.begin() + was.firstLine, old->lines.end());
                    for (size_t i = r; i < old->paragraphs.size(); ++i) {
                        CParaStart start = old->paragraphs[i];
                        start.firstLine += shift;
                        record.paragraphs.push_back(start);
                    }
                    record.end = old->end;
                    m_nSteps += compositor.GetSteps();
                    m_nLines += compositor.GetLines();
                    return true;
                }
            }
        }
        // At least one paragraph is finished in each call, whatever the limit, so repeated partial
        // updates get on. A negative step count sets no limit.
        if ((steps >= 0 && q > startIndex && compositor.GetSteps() >= steps) ||
            (clientOnly && record.end.column >= compositor.GetOverflowIndex())) {
            m_nSteps += compositor.GetSteps();
            m_nLines += compositor.GetLines();
            return false;
        }
        // Where it starts higher or lower in the same column, its old lines
        // moved, when that is what composing it there would give.
        // Where it starts elsewhere, even in another column, its old lines
        // set again one by one, when each would be the same line there.
        if (takeOver && old->paragraphs[r].listNumber == number && old->paragraphs[r].listLevel == level &&
            sameNotesBefore(old->paragraphs[r], q) && (TakeOverMoved(record, *old, r, compositor) || TakeOverReflowed(record, *old, r, compositor))) {
            keptTogether = false;
            continue;
        }
        // Spelling marks first: they change the paragraph's stamp, which
        // must be the one its lines are recorded with.
        CheckSpelling(*paragraph);
        CParaStart start;
        start.paragraph = paragraph;
        start.stamp = paragraph->GetStamp();
        start.firstLine = int(record.lines.size());
        // Taken before ComposeParagraph moves record.end on; later passes compare this cursor to
        // see whether the paragraph still starts in the same place.
        start.cursor = record.end;
        start.keepWithNext = atts.Get(ParaBool::KeepWithNext);
        start.listLevel = level;
        start.listNumber = number;
        start.notesBefore[0] = notesBefore[size_t(q)][0];
        start.notesBefore[1] = notesBefore[size_t(q)][1];
        record.end = compositor.ComposeParagraph(*paragraph, record.end, record.lines, false, number);
        // The compositor's answers about the last paragraph hold only until it composes another,
        // so they are stored at once.
        start.reach = compositor.GetLastReach();
        start.movable = IsMovable(start, record, compositor.LastHeldObjects(),
                                  compositor.IsBandClear(start.cursor.column, start.cursor.y, start.reach));
        start.reflowable = IsReflowable(start, record, compositor);
        record.paragraphs.push_back(start);
        // Keep with next: the previous paragraph's last line and this one's
        // first share a column, unless the previous began at a column's top.
        if (q > 0 && record.paragraphs.size() >= 2 && !keptTogether) {
            CParaStart& prev = record.paragraphs[record.paragraphs.size() - 2];
            const CParaStart& self = record.paragraphs.back();
            // The firstLine test makes sure that the line before this paragraph's first one is
            // really the previous paragraph's. Once that paragraph starts in the overflow column,
            // there is no further column worth moving it to.
            if (prev.keepWithNext && !prev.cursor.atTop && self.firstLine > prev.firstLine &&
                size_t(self.firstLine) < record.lines.size() &&
                record.lines[size_t(self.firstLine - 1)].column != record.lines[size_t(self.firstLine)].column &&
                prev.cursor.column < compositor.GetOverflowIndex()) {
                // Copied because prev refers into the vector that is cut below. Both paragraphs
                // are dropped with their lines, and the previous one is composed again from its
                // own cursor.
                CParaStart again = prev;
                record.lines.resize(size_t(again.firstLine));
                record.paragraphs.resize(record.paragraphs.size() - 2);
                record.end = compositor.ComposeParagraph(*again.paragraph, again.cursor, record.lines, true,
                                                         again.listNumber);
                // Its lines no longer start where it does.
                again.reach = compositor.GetLastReach();
                again.movable = false;
                again.reflowable = false;
                record.paragraphs.push_back(again);
                keptTogether = true;
                // Cancels the loop's increment, so this same paragraph is composed once more
                // behind its moved predecessor.
                --q;
                continue;
            }
        }
        keptTogether = false;
    }
    // Endnotes move a cursor of their own and get no paragraph entries: record.end stays at the
    // end of the story's text.
    CComposeCursor at = record.end;
    record.endnotes = !endnotes.empty();
    for (CStory* body : endnotes)
        for (int p = 0; p < body->GetParagraphCount(); ++p)
            at = compositor.ComposeParagraph(*body->GetParagraph(p), at, record.lines, false, 0);
    m_nChangedToNew = int(record.lines.size());
    m_nSteps += compositor.GetSteps();
    m_nLines += compositor.GetLines();
    return true;
}

void CLayout::CheckSpelling(CParagraph& paragraph) const
{
    CRoot* root = m_story->GetRoot();
    // Spelling is checked only for a lasting story in a root, with checking switched on in both.
    if (!root || !root->IsSpellCheckEnabled() || !m_story->IsSpellCheckEnabled() || m_story->IsTemporary())
        return;
    root->GetSpellChecker()->CheckParagraph(paragraph);
}

// Appends the old paragraph r shifted vertically by one distance within its column. If it started
// at y 5000 and now starts at 5600, each baseline, line rectangle and the reach go down by 600.
// All tests come before the first write, so false leaves the record untouched. The caller has
// already compared list number, level and note counts.
bool CLayout::TakeOverMoved(CCompositionRecord& record, const CCompositionRecord& old, size_t r,
                            CCompositor& compositor) const
{
    const CParaStart& was = old.paragraphs[r];
    const CComposeCursor& at = record.end;
    // The atTop flags must agree because space before is left out at a column's top, which would
    // make the distances differ.
    if (!was.movable || at.runOn || at.column != was.cursor.column || at.atTop != was.cursor.atTop ||
        at.notes != was.cursor.notes)
        return false;
    const CCompositor::Area& area = compositor.GetArea(at.column);
    if (area.artistic)
        return false;
    const long long dy = (long long)at.y - was.cursor.y;
    // Worked out in 64 bits and held within kUnbounded, so the casts to int further down cannot
    // overflow.
    const long long reach = was.reach + dy;
    if (reach > kUnbounded || reach < -kUnbounded)
        return false;
    // Every line still fits above the column's foot and its notes.
    if (at.column < compositor.GetOverflowIndex() && reach + at.notes > area.box.bottom)
        return false;
    // No shape meets the band the lines move through, before or after.
    if (!compositor.IsBandClear(at.column, int(std::min<long long>(at.y, was.cursor.y)),
                                int(std::max<long long>(reach, was.reach))))
        return false;
    // Old lines taken over never end with endnotes.
    const bool last = r + 1 >= old.paragraphs.size();
    const size_t end = last ? old.lines.size() : size_t(old.paragraphs[r + 1].firstLine);
    // Snapped baselines move with the line only by whole steps, from
    // heights where the rounding goes the same way.
    const int precision = GetTargetPrecision();
    if (precision > 1) {
        // With a precision of 750, a move by 1500 is two whole steps and may pass; a move by 1000
        // would round each baseline differently.
        if (dy % precision != 0)
            return false;
        for (size_t i = size_t(was.firstLine); i < end; ++i) {
            const int baseline = old.lines[i].part->GetBaseline();
            if (baseline < precision || baseline + dy < precision)
                return false;
        }
    }
    CParaStart start = was;
    start.firstLine = int(record.lines.size());
    start.cursor = at;
    start.reach = int(reach);
    for (size_t i = size_t(was.firstLine); i < end; ++i) {
        // The old record and its line share one constant part, so the shift is made on a copy.
        CLinePart part = *old.lines[i].part;
        part.m_nBaseline += int(dy);
        part.m_lineRect.OffsetRect(0, int(dy));
        record.lines.push_back({old.lines[i].column, std::make_shared<const CLinePart>(std::move(part))});
    }
    record.paragraphs.push_back(start);
    // The cursor after the paragraph is the old one moved by the same distance. Column and note
    // height carry over, because a movable paragraph changes neither.
    const CComposeCursor wasEnd = last ? old.end : old.paragraphs[r + 1].cursor;
    record.end = wasEnd;
    record.end.y = int(wasEnd.y + dy);
    return true;
}

// Walks the old paragraph's whole lines as the compositor would, placing each one below the last
// or in the next column, and gives up as soon as one might come out differently. It serves where
// TakeOverMoved cannot, such as when the paragraph now starts in another column. Success replaces
// the cursor and adds the paragraph; failure takes back the lines added here.
bool CLayout::TakeOverReflowed(CCompositionRecord& record, const CCompositionRecord& old, size_t r,
                               CCompositor& compositor) const
{
    const CParaStart& was = old.paragraphs[r];
    const CComposeCursor from = record.end;
    if (!was.reflowable || from.runOn)
        return false;
    const CParaAtts& atts = *was.paragraph->GetAtts();
    // Composing would send the paragraph on to a new page, which this walk does not do for its
    // first line.
    if (atts.Get(ParaBool::PageBreakBefore) && !from.atTop)
        return false;
    const int overflow = compositor.GetOverflowIndex();
    const int precision = GetTargetPrecision();
    // Old lines taken over never end with endnotes.
    const size_t end = r + 1 >= old.paragraphs.size() ? old.lines.size() : size_t(old.paragraphs[r + 1].firstLine);
    const size_t first = record.lines.size();
    // Cuts off only the lines of this attempt. The paragraph list and record.end are written after
    // the last test, so nothing else needs undoing.
    auto giveUp = [&] {
        record.lines.resize(first);
        return false;
    };
    // Held to a quarter of the int range, which leaves room to add a line's height.
    auto bounded = [](long long v) { return int(std::clamp<long long>(v, INT_MIN / 4, INT_MAX / 4)); };
    // As composing would: the cursor goes down line by line, on to the next
    // column where a line does not fit above the foot and its notes.
    CComposeCursor cur = from;
    // Space before counts only below a column's top, and a negative one counts as zero: y 1000
    // with 200 before starts at 1200.
    if (!cur.atTop)
        cur.y = bounded((long long)cur.y + std::max(atts.Get(ParaInt::SpaceBefore), 0));
    long long reach = from.y;
    std::vector<int> columns; // of each whole line
    for (size_t i = size_t(was.firstLine); i < end;) {
        // Parts of one whole line are found first, because they have to move to the same column
        // and height together.
        size_t j = i + 1;
        while (j < end && old.lines[j].part->GetWholeLine() == old.lines[i].part->GetWholeLine())
            ++j;
        const CRect& rect = old.lines[i].part->GetLineRect();
        const int h = rect.Height();
        while (cur.column < overflow && (long long)cur.y + h + cur.notes > compositor.GetArea(cur.column).box.bottom)
            cur = compositor.NextColumn(cur, Break::Column);
        const CCompositor::Area& area = compositor.GetArea(cur.column);
        const CCompositor::Area& wasArea = compositor.GetArea(old.lines[i].column);
        // The same stretch there: as wide, and nothing in its band.
        if (area.artistic || area.box.Width() != wasArea.box.Width() ||
            !compositor.IsBandClear(cur.column, cur.y, cur.y + h))
            return giveUp();
        // The horizontal shift is the distance between the columns' left edges: from a column at 0
        // to one at 20000 it is 20000.
        const long long dx = (long long)area.box.left - wasArea.box.left;
        const long long dy = (long long)cur.y - rect.top;
        if (dx > kUnbounded || dx < -kUnbounded || dy > kUnbounded || dy < -kUnbounded)
            return giveUp();
        // Snapped positions move with the line only by whole steps, from
        // heights where the rounding goes the same way.
        if (precision > 1 && (dx != 0 || dy % precision != 0))
            return giveUp();
        for (size_t k = i; k < j; ++k) {
            CLinePart part = *old.lines[k].part;
            if (precision > 1 && (part.m_nBaseline < precision || part.m_nBaseline + dy < precision))
                return giveUp();
            part.m_nBaseline += int(dy);
            part.m_lineRect.OffsetRect(int(dx), int(dy));
            // Glyph positions are kept as absolute x values, so each of them moves along with the
            // line's own x.
            if (dx != 0) {
                part.m_nX += int(dx);
                for (int& x : part.m_glyphX.Edit())
                    x += int(dx);
                for (int& x : part.m_generatedX)
                    x += int(dx);
            }
            record.lines.push_back({cur.column, std::make_shared<const CLinePart>(std::move(part))});
        }
        // One entry for each whole line, however many parts it has; the widow tests below rely on
        // that count.
        columns.push_back(cur.column);
        reach = std::max(reach, (long long)cur.y + h);
        cur.y = bounded((long long)cur.y + h);
        cur.atTop = false;
        // A break to the next column, frame or page ends the line.
        const CLinePart& tail = *old.lines[j - 1].part;
        // Only the last glyph of the line's last part can be the break that ended it. A paragraph
        // end is not such a break, and a frame may ask for column breaks to be ignored.
        if (tail.GetEnd() > tail.GetFirst()) {
            const CGlyph* glyph = (*was.paragraph)[tail.GetEnd() - 1].GetGlyph();
            if (!glyph->IsEop() && glyph->GetBreakType() > Break::Line && cur.column < overflow &&
                !area.frame->IsIgnoreColumnBreakRequests())
                cur = compositor.NextColumn(cur, glyph->GetBreakType());
        }
        i = j;
    }
    // Space after is already in the cursor handed on, so the next paragraph starts below it.
    cur.y = bounded((long long)cur.y + std::max(atts.Get(ParaInt::SpaceAfter), 0));
    // Where composing there would keep the lines together or mend a widow,
    // it would not give these lines.
    const size_t n = columns.size();
    const bool spans = n > 0 && columns.front() != columns.back();
    const bool widows = atts.Get(ParaBool::WidowControl);
    // Lines in columns 2, 2, 3 leave the last one alone, which composing with widow control would
    // mend, so these lines are refused. Columns 2, 2, 3, 3 pass.
    if (widows && n >= 3 && columns[n - 1] != columns[n - 2])
        return giveUp();
    // Refused as well when the lines should stay together but span columns, or when the first line
    // is left alone, as in 2, 3, 3. A paragraph that starts at a column's top is exempt from this
    // test.
    if (spans && !from.atTop && from.column < overflow &&
        (atts.Get(ParaBool::KeepTogether) || (widows && n >= 2 && columns[0] != columns[1])))
        return giveUp();
    CParaStart start = was;
    start.firstLine = int(first);
    start.cursor = from;
    start.reach = int(std::clamp<long long>(reach, INT_MIN, INT_MAX));
    // Set before IsMovable is asked, since that reads record.end as the cursor behind the
    // paragraph. Whether the lines can be moved is judged afresh, as the new place may span
    // columns or meet a shape.
    record.end = cur;
    start.movable =
        IsMovable(start, record, false, compositor.IsBandClear(from.column, from.y, start.reach));
    record.paragraphs.push_back(start);
    return true;
}

// Starts from an empty record and reuses no old lines, as a different scale changes all of them.
// The columns are not touched until Publish.
void CLayout::ComposeAll(double scale)
{
    m_record = CCompositionRecord();
    ComposeInto(m_record, nullptr, scale, -1);
}

double CLayout::FindAutoFitScale()
{
    // Full size is tried first, so text that fits is never scaled.
    ComposeAll(1.0);
    if (!IsOverflowed())
        return 1.0;
    // Bisection on the scale: the largest that fits, within eight tries.
    double lo = 0.05, hi = 1.0;
    // The smallest scale is tried next and returned even if the text still overflows; the search
    // below needs a lower end that fits.
    ComposeAll(lo);
    if (IsOverflowed())
        return lo;
    // Each try halves the interval: the first middle is 0.525, and if that overflows the next is
    // 0.2875. After eight tries it is under 0.004 wide. The result is the lower end, which is
    // known to fit.
    for (int i = 0; i < 8; ++i) {
        const double mid = (lo + hi) / 2;
        ComposeAll(mid);
        (IsOverflowed() ? hi : lo) = mid;
    }
    return lo;
}

CLayout* CLayout::GetFinalOwningLayout()
{
    // The depth limit ends the walk even if the owners should form a ring.
    CLayout* layout = this;
    for (int depth = 0; layout->m_pOwningLayout && depth < 1000; ++depth)
        layout = layout->m_pOwningLayout;
    return layout;
}

// Composes the whole text anew, ignores old lines and pending work, and publishes all columns.
void CLayout::FullUpdate()
{
    // A note layout's lines come from its body layout's composition.
    if (m_pOwningLayout) {
        m_pOwningLayout->FullUpdate();
        return;
    }
    m_pending = false;
    if (m_autoFit != TextAutoFit::None && CanTextAutoFit()) {
        m_dScale = FindAutoFitScale();
        // Composed once more because the record holds the last scale tried, which need not be the
        // one chosen.
        ComposeAll(m_dScale);
    } else {
        m_dScale = 1.0;
        ComposeAll(1.0);
    }
    // Both flags are set before Publish, so the hooks it calls already find the layout composed.
    m_bComposed = true;
    m_bAllDirty = false;
    Publish();
}

namespace {

// The first paragraph whose composition may have changed; -1 when none.
int FirstChanged(const CCompositionRecord& record, CStory& story)
{
    // A paragraph counts as unchanged when the same object with the same stamp stands at the same
    // index, so an insertion or removal stops the scan at its place.
    const int count = story.GetParagraphCount();
    const int known = int(record.paragraphs.size());
    int p = 0;
    while (p < count && p < known && record.paragraphs[size_t(p)].paragraph == story.GetParagraph(p) &&
           record.paragraphs[size_t(p)].stamp == story.GetParagraph(p)->GetStamp())
        ++p;
    if (p == count && p == known)
        return -1;
    // An expander may hide a paragraph's end by its distance from the
    // story's end (text on a closed path): a new count may change that for
    // the two paragraphs before the old or new end.
    if (count != known)
        p = std::max(0, std::min({p, count - 2, known - 2}));
    // A paragraph kept with a changed one may have to move with it. If 3 and 4 keep with next and
    // 5 changed, this goes back to 3, and the step below makes it 2.
    while (p > 0 && p <= known && record.paragraphs[size_t(p - 1)].keepWithNext)
        --p;
    // A shorter first word may go back onto the line before.
    if (p > 0)
        --p;
    return p;
}

// Copies the record up to paragraph p, with the cursor where p began, so that ComposeInto goes on
// with p as if it had just composed the ones before.
void StartAt(CCompositionRecord& out, const CCompositionRecord& record, int p)
{
    out = CCompositionRecord();
    // Nothing is recorded from p on, so there is nothing to cut; an empty record comes through
    // here with p at 0.
    if (p >= int(record.paragraphs.size())) {
        out = record;
        return;
    }
    const CParaStart& start = record.paragraphs[size_t(p)];
    out.lines.assign(record.lines.begin(), record.lines.begin() + start.firstLine);
    out.paragraphs.assign(record.paragraphs.begin(), record.paragraphs.begin() + p);
    out.end = start.cursor;
}

} // namespace

bool CLayout::GetFontExtent(const CGlyphAtts& atts, int& ascent, int& descent) const
{
    // The owner's fonts and scale apply, because the owner composes a note layout's lines.
    if (m_pOwningLayout)
        return m_pOwningLayout->GetFontExtent(atts, ascent, descent);
    if (!m_pFonts)
        return false;
    // As the compositor resolves the fonts it sets.
    FontRequest request = FontRequest::FromAtts(atts);
    // The same auto-fit scale as in composition: a size of 1200 at 0.85 becomes 1020.
    request.size = int(std::lround(request.size * m_dScale));
    const FontMetrics metrics = m_pFonts->GetMetrics(m_pFonts->ResolveRequest(request));
    ascent = metrics.ascent;
    descent = metrics.descent;
    return true;
}

// Composes from the first changed paragraph on, takes over the old tail where it can, and
// publishes only the columns touched. It falls back to FullUpdate when there is no good
// composition to start from, and with auto fit, where any edit may change the scale for the whole
// text.
void CLayout::FastUpdate()
{
    if (m_pOwningLayout) {
        m_pOwningLayout->FastUpdate();
        return;
    }
    if (!m_story || !m_pFonts)
        return;
    if (m_bAllDirty || !m_bComposed || m_autoFit != TextAutoFit::None) {
        FullUpdate();
        return;
    }
    m_pending = false;
    const int p = FirstChanged(m_record, *m_story);
    if (p < 0) {
        // Nothing needs composing, but the story's edit serial may have moved on, so the published
        // lines are marked as current.
        MarkPublishedCurrent();
        return;
    }
    CCompositionRecord record;
    StartAt(record, m_record, p);
    // m_record stays in place as the old composition until the touched columns have been worked
    // out from both records.
    ComposeInto(record, &m_record, m_dScale, -1);
    // Only the columns that held or hold a changed line are made again.
    std::vector<bool> touched(size_t(GetColumnCount() + 1), false);
    for (int i = m_nChangedFrom; i < m_nChangedToNew; ++i)
        touched[size_t(std::min(record.lines[size_t(i)].column, GetColumnCount()))] = true;
    for (int i = m_nChangedFrom; i < m_nChangedToOld; ++i)
        touched[size_t(std::min(m_record.lines[size_t(i)].column, GetColumnCount()))] = true;
    m_record = std::move(record);
    Publish(&touched);
}

// Does a limited piece of work and answers true while more is left, so it is called again until it
// answers false. The columns keep their former lines until then, as only a finished record is
// published.
bool CLayout::PartialUpdate(int steps)
{
    if (m_pOwningLayout)
        return m_pOwningLayout->PartialUpdate(steps);
    if (!m_story || !m_pFonts)
        return false;
    // The scale can be found only by composing the whole text, so auto fit cannot be split into
    // steps.
    if (m_autoFit != TextAutoFit::None) {
        if (!IsComposed())
            FullUpdate();
        return false;
    }
    if (m_pending) {
        // Text that changed under the work begun makes it start again.
        const int done = int(m_pendingRecord.paragraphs.size());
        for (int i = 0; i < done && m_pending; ++i)
            if (i >= m_story->GetParagraphCount() ||
                m_pendingRecord.paragraphs[size_t(i)].paragraph != m_story->GetParagraph(i) ||
                m_pendingRecord.paragraphs[size_t(i)].stamp != m_story->GetParagraph(i)->GetStamp())
                m_pending = false;
    }
    if (!m_pending) {
        if (m_bAllDirty || !m_bComposed) {
            m_pendingRecord = CCompositionRecord();
            // Under changed settings the old lines are of no use, so they are cleared and cannot
            // be taken over.
            m_record = CCompositionRecord();
        } else {
            const int p = FirstChanged(m_record, *m_story);
            if (p < 0) {
                MarkPublishedCurrent();
                return false;
            }
            StartAt(m_pendingRecord, m_record, p);
        }
        m_pending = true;
        // Cleared when the work begins, not when it ends: a setter called between two steps marks
        // the layout dirty again, and the next call starts from the top.
        m_bAllDirty = false;
    }
    // A limit below 1 is raised to 1, since ComposeInto reads a negative one as no limit at all.
    if (!ComposeInto(m_pendingRecord, &m_record, m_dScale, std::max(steps, 1)))
        return true;
    m_record = std::move(m_pendingRecord);
    m_pendingRecord = CCompositionRecord();
    m_pending = false;
    m_bComposed = true;
    Publish();
    return false;
}

// Composes until the text is done or reaches the overflow column, publishes that, and leaves the
// rest pending for PartialUpdate. IsOverflowed already counts such a rest as overflow. With all
// set it starts again from the first paragraph.
void CLayout::ComposeClient(bool all)
{
    if (m_pOwningLayout) {
        m_pOwningLayout->ComposeClient(all);
        return;
    }
    if (!m_story || !m_pFonts)
        return;
    if (m_autoFit != TextAutoFit::None) {
        FullUpdate();
        return;
    }
    CCompositionRecord record;
    if (all || m_bAllDirty || !m_bComposed || m_pending) {
        m_bAllDirty = false;
    } else {
        const int p = FirstChanged(m_record, *m_story);
        if (p < 0) {
            MarkPublishedCurrent();
            return;
        }
        StartAt(record, m_record, p);
    }
    // While work is pending, m_record may lack the story's tail, so no old lines are taken from
    // it.
    const bool finished = ComposeInto(record, m_pending ? nullptr : &m_record, m_dScale, -1, true);
    // Copied, not moved, because unfinished work goes on from the same record below.
    m_record = record;
    m_bComposed = true;
    // What is left continues with the next partial update.
    m_pending = !finished;
    m_pendingRecord = finished ? CCompositionRecord() : std::move(record);
    Publish();
}

// Sorts the record's lines into a fresh result for each column, sets the footnotes at the foot,
// applies artistic or vertical alignment, and swaps the results in. With only given, the columns
// not flagged keep what they have. The last slot of each vector stands for the overflow column.
void CLayout::Publish(const std::vector<bool>* only)
{
    // Taken first: what the columns' hooks change is not in these lines.
    const unsigned long long serial = m_story ? m_story->GetEditSerial() : 0;
    const int clients = GetColumnCount();
    std::vector<std::shared_ptr<CComposedColumn>> results(size_t(clients + 1));
    for (auto& r : results)
        r = std::make_shared<CComposedColumn>();
    std::vector<int> noteHeights(size_t(clients + 1), 0);
    // Footnote lines go to the columns' note placers, in each note area.
    std::vector<std::vector<CLinePart>> notes(size_t(clients + 1));
    std::vector<CRect> noteAreas(size_t(clients + 1));
    for (const CComposedLine& line : m_record.lines) {
        const int c = std::min(line.column, clients);
        if (only && !(*only)[size_t(c)])
            continue;
        // A negative offset marks a line of the text itself.
        if (line.noteOffset < 0) {
            results[size_t(c)]->lines.push_back(*line.part);
            continue;
        }
        // Note lines count from the note area's top, placed below.
        CLinePart note = *line.part;
        note.m_nBaseline += line.noteOffset;
        note.m_lineRect.OffsetRect(0, line.noteOffset);
        // The height of the note area is the lowest bottom of its lines, measured from the area's
        // top.
        noteHeights[size_t(c)] = std::max(noteHeights[size_t(c)], int(note.m_lineRect.bottom));
        notes[size_t(c)].push_back(std::move(note));
    }
    for (int c = 0; c <= clients; ++c) {
        CComposedColumn& result = *results[size_t(c)];
        if (notes[size_t(c)].empty())
            continue;
        const CRect& box = c < clients ? GetColumn(c)->GetFlowBox() : m_overflow->GetFlowBox();
        int bottom = box.bottom;
        // The overflow column has no real foot, so its notes go directly under its lowest line.
        // Text down to 8000 with notes 1500 high gives an area from 8000 to 9500; in a client
        // column with its foot at 10000, it would run from 8500.
        if (c == clients) {
            bottom = box.top;
            for (const CLinePart& line : result.lines)
                bottom = std::max(bottom, int(line.GetLineRect().bottom));
            bottom += noteHeights[size_t(c)];
        }
        const int top = bottom - noteHeights[size_t(c)];
        for (CLinePart& note : notes[size_t(c)]) {
            note.m_nBaseline += top;
            note.m_lineRect.OffsetRect(0, top);
        }
        noteAreas[size_t(c)] = CRect(box.left, top, box.right, bottom);
        // Notes that could not fit under their line's column overlap it.
        for (const CLinePart& line : result.lines)
            if (line.GetLineRect().bottom > top)
                result.overset = true;
        // The rule lies half the separator's height below the area's top and covers a third of the
        // column's width.
        const int rule = top + CCompositor::kNoteSeparator / 2;
        result.separator = CRect(box.left, rule, box.left + box.Width() / 3, rule + 500);
    }
    for (int c = 0; c <= clients; ++c) {
        if (only && !(*only)[size_t(c)])
            continue;
        CColumn* column = GetColumnOrOverflow(c);
        CComposedColumn& result = *results[size_t(c)];
        const CRect& box = c < clients ? column->GetFlowBox() : m_overflow->GetFlowBox();
        int bottom = box.top;
        for (const CLinePart& line : result.lines)
            bottom = std::max(bottom, int(line.GetLineRect().bottom));
        if (c < clients && m_bArtistic && column->IsArtistic() && !result.lines.empty()) {
            // The first baseline on the origin; each whole line aligned on
            // the origin's x.
            const CPoint origin = column->GetArtisticOrigin();
            // One shift for all lines keeps their spacing: with the origin at 4000 and the first
            // baseline at 900, each line goes down 3100.
            const int dy = origin.y - result.lines.front().GetBaseline();
            size_t i = 0;
            while (i < result.lines.size()) {
                // All parts of a whole line are measured together, so that it is aligned as one
                // piece.
                size_t j = i;
                int right = result.lines[i].GetX();
                while (j < result.lines.size() && result.lines[j].GetParagraph() == result.lines[i].GetParagraph() &&
                       result.lines[j].GetWholeLine() == result.lines[i].GetWholeLine()) {
                    right = std::max(right, result.lines[j].GetX() + result.lines[j].GetUsedWidth());
                    ++j;
                }
                const int align = m_bArtisticAlignOverrides ? m_nArtisticAlign
                                                            : result.lines[i].GetParagraph()->GetAtts()->Get(ParaInt::Alignment);
                const int width = right - origin.x;
                const int dx = align == 1 ? -width / 2 : align == 2 ? -width : 0;
                for (size_t k = i; k < j; ++k) {
                    CLinePart& line = result.lines[k];
                    line.m_nX += dx;
                    line.m_nBaseline += dy;
                    // The rectangle shrinks to the text's own width, since it was composed in a
                    // practically endless one.
                    line.m_lineRect = CRect(line.m_nX, line.m_lineRect.top + dy, line.m_nX + line.GetUsedWidth(),
                                            line.m_lineRect.bottom + dy);
                    for (int& x : line.m_glyphX.Edit())
                        x += dx;
                    for (int& x : line.m_generatedX)
                        x += dx;
                }
                i = j;
            }
        }
        // Vertical alignment moves the lines of a column without shapes.
        const int vAlign = c < clients ? column->GetFrame()->GetVAlignType() : 0;
        // Boxes of stored objects may lie anywhere in the int range.
        const int free = ClampedDifference(box.bottom, bottom);
        // Text that fills or passes the foot is not moved. Beside wrap shapes moving is ruled out,
        // since the lines were broken for the height they stand at.
        if (c < clients && vAlign != 0 && free > 0 && column->GetWrapShapes().empty() && !result.lines.empty() &&
            !(m_bArtistic && column->IsArtistic())) {
            int lines = 0;
            for (size_t i = 0; i < result.lines.size(); ++i)
                if (i == 0 || result.lines[i].GetWholeLine() != result.lines[i - 1].GetWholeLine() ||
                    result.lines[i].GetParagraph() != result.lines[i - 1].GetParagraph())
                    ++lines;
            int index = -1;
            for (size_t i = 0; i < result.lines.size(); ++i) {
                CLinePart& line = result.lines[i];
                if (i == 0 || line.GetWholeLine() != result.lines[i - 1].GetWholeLine() ||
                    line.GetParagraph() != result.lines[i - 1].GetParagraph())
                    ++index;
                // With 3000 free and four lines, centre moves each by 1500 and bottom by 3000,
                // while spreading gives 0, 1000, 2000 and 3000. Parts of one whole line share an
                // index and so stay level.
                int dy = 0;
                if (vAlign == 1)
                    dy = free / 2;
                else if (vAlign == 2)
                    dy = free;
                else if (vAlign == 3 && lines > 1)
                    dy = int((long long)free * index / (lines - 1));
                line.m_nBaseline += dy;
                line.m_lineRect.OffsetRect(0, dy);
            }
            bottom += vAlign == 1 ? free / 2 : free;
        }
        result.usedHeight = ClampedDifference(bottom, box.top);
        // A column is overset when a line is wider than its place, or when one passes the foot of
        // a client column that is not artistic.
        for (const CLinePart& line : result.lines)
            if (line.GetUsedWidth() > line.GetLineRect().Width() ||
                (c < clients && !(m_bArtistic && column->IsArtistic()) && line.GetLineRect().bottom > box.bottom))
                result.overset = true;
        // The box before is worked out only when it is needed, from the
        // composition replaced and the flow box it was set in.
        const CRect flowBefore = column->m_flowBox;
        std::shared_ptr<const CComposedColumn> replaced;
        // Also tells whether the new result differs; an equal one causes neither a repaint nor a
        // call of OnComposed.
        const bool changed = column->SwapComposed(results[size_t(c)], &replaced);
        // Equal to the one kept when nothing changed.
        const CComposedColumn* now = results[size_t(c)].get();
        // An artistic column's flow box is the box of its text, unless the
        // owner sizes it.
        if (c < clients && m_bArtistic && column->IsArtistic() && !IsWrapping())
            column->m_flowBox = CColumn::BoxOf(now, column->m_flowBox);
        if (changed) {
            CRect area = CColumn::BoxOf(now, column->m_flowBox);
            // The former box is joined in, so the place that text has left is repainted too.
            area |= CColumn::BoxOf(replaced.get(), flowBefore);
            InvalidateColumnArea(nullptr, 0, 0, column, area);
            OnComposed(column);
        }
        // A column that had notes and now has none is still given its empty list, so that the
        // former notes can go.
        if (!notes[size_t(c)].empty() || column->GetNotePlacer())
            column->UseNotePlacer(*this).Place(notes[size_t(c)], noteAreas[size_t(c)]);
    }
    // Stored last and with release order: a thread that reads this serial with acquire also sees
    // the results written before it. If a hook edits the story meanwhile, the serial is already
    // behind, and the layout does not count as current.
    m_nPublishedEdit.store(serial, std::memory_order_release);
}

void CLayout::MarkPublishedCurrent()
{
    m_nPublishedEdit.store(m_story ? m_story->GetEditSerial() : 0, std::memory_order_release);
}

// True only while the story has not been edited since the lines were published; a layout without a
// story is never current.
bool CLayout::IsPublishedCurrent() const
{
    const CStory* story = m_story.get();
    return story && m_nPublishedEdit.load(std::memory_order_acquire) == story->GetEditSerial();
}

// Checked before the numbers are cast to their enumerations. A factor of NaN fails too, as its
// comparisons are false.
bool CLayout::Settings::IsValid() const
{
    return target >= ComposeTarget::Print && target <= ComposeTarget::Screen && autoFit >= TextAutoFit::None &&
           autoFit <= TextAutoFit::BestFit && precision >= 1 && factor > 0 && factor <= 1e6;
}

// The columns must be distinct, not null and in no layout: Attach would throw only after the
// former ones are gone. Settings can be assigned directly, because Remove has already marked the
// layout dirty.
void CLayout::Replace(const Settings& settings, std::vector<Kernel::CPtr<CColumn>> columns)
{
    Remove(0, GetColumnCount());
    m_target = ComposeTarget::Type(settings.target);
    m_nPrecision = settings.precision;
    m_autoFit = TextAutoFit::Type(settings.autoFit);
    m_dAutoFitFactor = settings.factor;
    for (auto& column : columns)
        ClientAppend(column.get());
}

void CLayout::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        // Reading takes the fields in exactly this order and these widths, so both sides must
        // change together. The overflow column is not written, as composing fills it again.
        ar << BYTE(m_target) << LONG(m_nPrecision) << BYTE(m_autoFit) << m_dAutoFitFactor;
        ar.WriteCount(m_columns.size());
        for (const auto& column : m_columns)
            ar.WriteObject(column.get());
        return;
    }
    BYTE target = 0, autoFit = 0;
    LONG precision = 0;
    Settings read;
    ar >> target >> precision >> autoFit >> read.factor;
    read.target = target;
    read.precision = precision;
    read.autoFit = autoFit;
    if (!read.IsValid())
        throw CArchiveException(CArchiveException::badIndex);
    const ULONGLONG count = ar.ReadCount(1);
    // Bounds the loop below before a single column is read.
    if (count > kMaxColumns)
        throw CArchiveException(CArchiveException::badIndex);
    std::vector<Kernel::CPtr<CColumn>> columns;
    for (ULONGLONG i = 0; i < count; ++i) {
        Kernel::CPtr<CColumn> column(static_cast<CColumn*>(ar.ReadNewObject(RUNTIME_CLASS(CColumn))));
        // A column that already belongs to a layout is refused here, while the present columns are
        // still in place.
        if (!column || column->m_pLayout)
            throw CArchiveException(CArchiveException::badIndex);
        columns.push_back(std::move(column));
    }
    // Everything read: only now does the layout change.
    Replace(read, std::move(columns));
}

// Serves both loading and storing, which keeps names and order the same both ways. The chain stops
// at the first property that fails, and the ranges are checked last.
bool CLayout::ExchangeSettings(PropertyExchange& ex, Settings& settings)
{
    using VorelGDI::Props::Exchange;
    return Exchange(ex, CString(u"ComposeTarget"), settings.target, 0) &&
           Exchange(ex, CString(u"TargetPrecision"), settings.precision, 750) &&
           Exchange(ex, CString(u"TextAutoFit"), settings.autoFit, 0) &&
           Exchange(ex, CString(u"AutoFitFactor"), settings.factor, 1.0) && settings.IsValid();
}

bool CLayout::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    Settings settings{m_target, m_nPrecision, m_autoFit, m_dAutoFitFactor};
    ExchangeSettings(ex, settings);
    // Columns are added in chain order, and SetProperties appends them in the order it gets the
    // children.
    for (const auto& column : m_columns)
        node->AddChild(CString(u"Column"))->PutObject(column->GetOutputRuntimeClassName(), column.get());
    return true;
}

// Settings and columns are read into locals first, so a false answer leaves the layout as it was.
// Columns already taken are then freed by the local vector.
bool CLayout::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    Settings settings;
    if (!ExchangeSettings(ex, settings))
        return false;
    QVector<IClassProperty*> children;
    node->GetChildren(CString(u"Column"), children);
    std::vector<Kernel::CPtr<CColumn>> columns;
    for (IClassProperty* child : children) {
        std::unique_ptr<CColumn> column = TakeOwnedObject<CColumn>(child);
        if (!column)
            return false;
        // Ownership passes from the unique pointer to the counted one.
        columns.emplace_back(column.release());
    }
    Replace(settings, std::move(columns));
    return true;
}

namespace {

// Each published line part of the layout, columns in chain order; stops
// when the visit answers true.
template <typename Visit> void ForEachComposedLine(const CLayout& layout, Visit visit)
{
    // Runs up to and including the column count, so the overflow column comes last.
    for (int c = 0; c <= layout.GetColumnCount(); ++c) {
        const auto composed = layout.GetColumnOrOverflow(c)->GetComposed();
        if (!composed)
            continue;
        // The line before is null at each column's first line, even when the text runs on from the
        // column before.
        for (size_t i = 0; i < composed->lines.size(); ++i)
            if (visit(c, int(i), composed->lines[i], i > 0 ? &composed->lines[i - 1] : nullptr))
                return;
    }
}

} // namespace

CLayPos CLayout::MapToLayout(const CLogPos& pos) const
{
    const CParagraph* paragraph = pos.GetParagraph();
    if (!paragraph || pos.GetStory() != m_story.get())
        return CLayPos();
    CLayPos found;
    ForEachComposedLine(*this, [&](int c, int i, const CLinePart& line, const CLinePart*) {
        // The end is exclusive, so a position on a line boundary belongs to the later line: with
        // parts 0 to 12 and 12 to 20, glyph 12 is found in the second. A position that no
        // published line holds gives the default one.
        if (line.GetParagraph() != paragraph || pos.GetIGlyph() < line.GetFirst() || pos.GetIGlyph() >= line.GetEnd())
            return false;
        found = CLayPos(const_cast<CLayout*>(this), c, i, pos.GetIGlyph());
        return true;
    });
    return found;
}

std::vector<CLayout::WholeLine> CLayout::GetWholeLines() const
{
    std::vector<WholeLine> out;
    ForEachComposedLine(*this, [&](int c, int i, const CLinePart& line, const CLinePart* before) {
        // Joined to the line before only within a column, so the list has an entry by the time
        // back() is used. If part 0 is not the last of its whole line, parts 0, 1 and 2 give the
        // ranges 0 to 1 and 2 to 2.
        if (before && !before->IsLastInWholeLine() && before->GetParagraph() == line.GetParagraph())
            out.back().last = i;
        else
            out.push_back({c, i, i});
        return false;
    });
    return out;
}

// Measured from the column's left edge, so a caret at 5300 in a column that starts at 5000 gives
// 300, and keeps that distance when it moves to a column elsewhere.
int CLayout::GetColumnX(const CLayPos& pos) const
{
    const CColumn* column = pos.GetColumn();
    return column ? pos.GetPos().x - column->GetFlowBox().left : 0;
}

CLayPos CLayout::NearestOnWholeLine(const WholeLine& line, int columnX) const
{
    CColumn* column = GetColumnOrOverflow(line.column);
    const auto composed = column->GetComposed();
    const int x = columnX + column->GetFlowBox().left;
    int best = line.first;
    long long bestDistance = LLONG_MAX;
    for (int i = line.first; i <= line.last; ++i) {
        const CRect& r = composed->lines[size_t(i)].GetLineRect();
        // Zero inside the part, otherwise the distance to the nearer edge. The right edge itself
        // is outside: for a part from 100 to 200, x 200 gives 1 and x 90 gives 10. On a tie the
        // earlier part wins.
        const long long d = x < r.left ? (long long)r.left - x : x >= r.right ? (long long)x - r.right + 1 : 0;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    const CLinePart& part = composed->lines[size_t(best)];
    return CLayPos(const_cast<CLayout*>(this), line.column, best, CVHitTest::GlyphAt(part, x));
}

// Moves by whole lines across columns, up when lines is negative. targetX is measured from the
// column's left edge, as GetColumnX gives it. A move past the first or last line returns the
// position unchanged.
CLayPos CLayout::MoveVertical(const CLayPos& pos, int lines, int targetX) const
{
    if (!pos.HasPosition())
        return pos;
    const std::vector<WholeLine> all = GetWholeLines();
    for (size_t k = 0; k < all.size(); ++k) {
        if (all[k].column != pos.GetColumnIndex() || pos.GetLineIndex() < all[k].first ||
            pos.GetLineIndex() > all[k].last)
            continue;
        // In 64 bits, so a very large line count cannot wrap around into a valid index.
        const long long to = (long long)k + lines;
        if (to < 0 || to >= (long long)all.size())
            return pos;
        return NearestOnWholeLine(all[size_t(to)], targetX);
    }
    return pos;
}

CLayPos CLayout::GetWholeLineStart(const CLayPos& pos) const
{
    for (const WholeLine& line : GetWholeLines())
        if (line.column == pos.GetColumnIndex() && pos.GetLineIndex() >= line.first && pos.GetLineIndex() <= line.last) {
            // Glyph 0 serves only to reach the line part; the real start is that part's first
            // glyph.
            const CLayPos first(const_cast<CLayout*>(this), line.column, line.first, 0);
            return CLayPos(first.GetLayout(), line.column, line.first, first.GetLine()->GetFirst());
        }
    return pos;
}

CLayPos CLayout::GetWholeLineEnd(const CLayPos& pos) const
{
    for (const WholeLine& line : GetWholeLines())
        if (line.column == pos.GetColumnIndex() && pos.GetLineIndex() >= line.first && pos.GetLineIndex() <= line.last) {
            const CLinePart* last = CLayPos(const_cast<CLayout*>(this), line.column, line.last, 0).GetLine();
            // Before a paragraph's end or a break, else after the trailing
            // space: the next line starts there.
            int end = last->GetEnd();
            // A last part with glyphs 10 to 25 that ends its paragraph gives 24, before the end
            // mark. A line broken by its width gives 25 and still names this line, while
            // MapToLayout would put that glyph on the next.
            if (last->EndsParagraph() || (end > last->GetFirst() && last->GetParagraph()->operator[](end - 1).GetGlyph()->IsHardLineEnd()))
                --end;
            return CLayPos(const_cast<CLayout*>(this), line.column, line.last, end);
        }
    return pos;
}

} // namespace Story
