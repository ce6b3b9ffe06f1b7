/*
 * Sets paragraphs into lines one at a time: ComposeParagraph takes a cursor giving column and
 * height, appends the lines to the caller's list and returns the cursor for the next paragraph. It
 * measures the glyphs once, then has ComposeLines set them up to four times until the
 * keep-together and widow rules are met. For each line ComposeLines asks Bands for the free
 * widths, FitLine for the glyphs that go in them, ComposeNotes for the footnotes and
 * PlaceLineObjects for the objects; a line that fails is tried again lower down or in the next
 * column. Floating shapes and fonts stay in the compositor between paragraphs, so a result can
 * depend on what the same compositor set before.
 */
#include "platform/story/layout/CCompositor.h"
#include "platform/story/layout/CCompositorParts.h"

#include <QString>

#include <algorithm>
#include <limits>
#include <climits>
#include <cmath>

#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CDropCapAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CTabStops.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/glyphs/CGlyphChar.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/glyphs/CGlyphField.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/text/CStory.h"
#include "platform/story/layout/CBandIntervals.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CFrame.h"
#include "platform/story/layout/BidiParagraph.h"
#include "platform/story/layout/CHyphenator.h"
#include "platform/story/layout/LineBreakFinder.h"
#include "platform/story/layout/MeasuredParagraphCache.h"
#include "platform/story/layout/CWrapShape.h"
#include "platform/story/layout/FontProvider.h"
#include "platform/story/layout/GraphemeBoundaryFinder.h"
#include "platform/story/layout/ScriptRunFinder.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CNumberFormatter.h"


namespace Story {

namespace {

// A length the layout can add a few of without leaving int.
int Bounded(long long value)
{
    // A quarter of the int range at each end, so the sum of four such values still fits in an int.
    // Callers add up in long long first and bound the result.
    return int(std::clamp<long long>(value, INT_MIN / 4, INT_MAX / 4));
}

} // namespace

// The vectors for floating and merged shapes are sized from m_areas, not from the parameter, which
// has been moved from by then. Each area points to its shape list, so those lists must outlive the
// compositor. A precision below 1 becomes 1, which turns snapping off.
CCompositor::CCompositor(std::vector<Area> areas, FontProvider& fonts, CHyphenator* hyphenator, double scale,
                         int precision, CFieldExpander* expander)
    : m_areas(std::move(areas)), m_fonts(fonts), m_pHyphenator(hyphenator), m_pExpander(expander), m_dScale(scale),
      m_nPrecision(std::max(precision, 1)), m_floating(m_areas.size()), m_merged(m_areas.size())
{
}

CCompositor::~CCompositor() = default;

// Gives the area's own list while nothing floats in the column, else a merged copy rebuilt on each
// call. Don't hold iterators into the result across another call for the same column: the rebuild
// can invalidate them.
const CWrapShapes& CCompositor::Shapes(int column)
{
    const CWrapShapes& floating = m_floating[size_t(column)];
    if (floating.empty())
        return *m_areas[size_t(column)].shapes;
    CWrapShapes& merged = m_merged[size_t(column)];
    merged = *m_areas[size_t(column)].shapes;
    merged.insert(merged.end(), floating.begin(), floating.end());
    return merged;
}

// True only when the shape is new to the column. PlaceLineObjects relies on this to end its redo:
// on the second pass the shape is already listed, so the same line is not thrown away again.
bool CCompositor::AddFloating(int column, CWrapShape* shape)
{
    CWrapShapes& shapes = m_floating[size_t(column)];
    if (std::find_if(shapes.begin(), shapes.end(), [&](const auto& s) { return s.get() == shape; }) != shapes.end())
        return false;
    shapes.emplace_back(shape);
    return true;
}

// A column shape counts against the band whatever its height, unless its wrap style is None; other
// shapes count only when they meet the band.
bool CCompositor::IsBandClear(int column, int top, int bottom)
{
    for (const auto& shape : Shapes(column))
        if (shape->IsColumn() ? shape->GetWrapStyle() != WrapStyle::None : shape->MeetsBand(top, bottom))
            return false;
    return true;
}

CSpans CCompositor::Bands(const CSpan& extent, int top, int bottom, int column, int minWidth)
{
    // Raised even when no span is found, because a band that was tried and refused also shaped the
    // result: a change there could alter the paragraph.
    m_nReach = std::max(m_nReach, bottom);
    return CBandIntervals::Get(extent, top, bottom, Shapes(column), minWidth);
}

int CCompositor::Snap(int v) const
{
    if (m_nPrecision <= 1)
        return v;
    const long long q = m_nPrecision;
    // Rounds to the nearest multiple, halves away from zero. With precision 360, 500 gives 680 /
    // 360 = 1, so 360; 540 gives 720 and -540 gives -720. Adding half with the sign of v keeps
    // both sides symmetric, as integer division cuts towards zero.
    const long long r = ((long long)v + (v >= 0 ? q / 2 : -q / 2)) / q * q;
    return int(std::clamp<long long>(r, INT_MIN, INT_MAX));
}

// The cache is keyed by the address of the attributes, not their content. Attributes must
// therefore stay alive as long as the cache, or a new object at the same address would be given
// the old font.
const CCompositor::FontInfo& CCompositor::GetFont(const CGlyphAtts* atts)
{
    auto it = m_fontCache.find(atts);
    if (it != m_fontCache.end())
        return it->second;
    FontRequest request = FontRequest::FromAtts(*atts);
    // The size is scaled before the font is resolved, so metrics and advances come out in scaled
    // units and need no scaling later.
    request.size = int(std::lround(request.size * m_dScale));
    FontInfo info;
    info.handle = m_fonts.ResolveRequest(request);
    info.metrics = m_fonts.GetMetrics(info.handle);
    info.hyphenAdvance = m_fonts.Shape(u"-", info.handle, ShapeOptions()).advance;
    return m_fontCache.emplace(atts, info).first->second;
}

// The cursor returned starts with no notes and no run-on, as both belong to the column left
// behind. A break type of 1 takes the very next column; others skip on until the frame says the
// column begins what was asked for.
CComposeCursor CCompositor::NextColumn(const CComposeCursor& cur, int breakType) const
{
    const int overflow = GetOverflowIndex();
    // There is nothing after the overflow column, so the height and atTop are kept and lines
    // simply go on downwards there.
    if (cur.column >= overflow)
        return {overflow, cur.y, cur.atTop};
    for (int c = cur.column + 1; c < overflow; ++c) {
        const Area& area = m_areas[size_t(c)];
        if (breakType == 1 || !area.column || area.frame->IsBegin(*area.column, breakType))
            return {c, area.box.top, true};
    }
    return {overflow, m_areas.back().box.top, true};
}

CComposeCursor CCompositor::ComposeParagraph(CParagraph& paragraph, const CComposeCursor& at,
                                             std::vector<CComposedLine>& out, bool newColumn, int listNumber)
{
    const CParaAtts& atts = *paragraph.GetAtts();
    CComposeCursor cur = at;
    if (atts.Get(ParaBool::PageBreakBefore) && !cur.atTop)
        cur = NextColumn(cur, Break::Page);
    // Moving on sets atTop, so a paragraph that has a page break before it and also asks for a new
    // column moves once, not twice.
    if (newColumn && !cur.atTop)
        cur = NextColumn(cur, Break::Column);
    // Fields expand once per paragraph, for the column it starts in.
    m_nFieldColumn = cur.column;
    m_bHiddenEop = m_pExpander && m_pExpander->IsHiddenEop(paragraph);
    m_nReach = cur.y;
    m_bObjects = false;
    m_bFields = false;
    std::vector<Glyph> glyphs;
    // Measured outside the loop below: the tries differ only in where they start and break, not in
    // the glyphs.
    MeasureOrReuse(paragraph, glyphs);
    const bool keepTogether = atts.Get(ParaBool::KeepTogether);
    const bool widows = atts.Get(ParaBool::WidowControl);
    const size_t start = out.size();
    // Glyph indexes at which a line must start a new column. They hold only for the start position
    // they were found with, so they are cleared whenever cur moves on.
    std::set<int> breaks;
    CComposeCursor end;
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Drops the lines of the try before. As the cut is made only at the start of a try, out
        // and end still belong together when the tries run out.
        out.resize(start);
        end = ComposeLines(paragraph, glyphs, cur, out, breaks, listNumber);
        // The column of each whole line and its first glyph.
        std::vector<std::pair<int, int>> lines;
        int lastWhole = -1;
        for (size_t k = start; k < out.size(); ++k) {
            // Footnote lines are left out: they belong to the notes' paragraphs and would upset
            // the count of lines in each column.
            if (out[k].noteOffset >= 0)
                continue;
            // A whole line split by shapes has several parts but counts once, under its first
            // part's glyph.
            if (lines.empty() || out[k].part->GetWholeLine() != lastWhole)
                lines.emplace_back(out[k].column, out[k].part->GetFirst());
            lastWhole = out[k].part->GetWholeLine();
        }
        const int overflow = GetOverflowIndex();
        const bool spans = !lines.empty() && lines.front().first != lines.back().first;
        // Moving the paragraph on can't help when it starts at a column's top, is in the overflow
        // column or does not span columns. Only a last line standing alone is then still worth
        // another try.
        if (cur.atTop || cur.column >= overflow || !spans) {
            if (!widows || lines.size() < 3 || lines[lines.size() - 1].first == lines[lines.size() - 2].first)
                return end;
        }
        if (keepTogether && spans && !cur.atTop && cur.column < overflow) {
            cur = NextColumn(cur, Break::Column);
            breaks.clear();
            continue;
        }
        if (!widows || lines.size() < 2)
            return end;
        if (lines[0].first != lines[1].first && !cur.atTop && cur.column < overflow) {
            // One line alone at a column's foot.
            cur = NextColumn(cur, Break::Column);
            breaks.clear();
            continue;
        }
        const size_t last = lines.size() - 1;
        // Breaking before the last line but one sends two lines over. Five lines set as 4 and 1
        // break at the fourth line's first glyph and become 3 and 2. A failed insert means this
        // break was already tried, so the result is kept rather than repeated.
        if (lines.size() >= 3 && lines[last].first != lines[last - 1].first &&
            breaks.insert(lines[last - 1].second).second)
            continue; // one line alone at a column's head: take one more
        return end;
    }
    return end;
}

// An empty glyph list in the result means no marker, and ComposeLines tests for that. The
// paragraph must have at least one glyph, as the marker's attributes derive from the first one.
CCompositor::ListMarker CCompositor::ShapeListMarker(CParagraph& paragraph, const CParaAtts& atts, int listNumber)
{
    ListMarker result;
    const auto* lists = dynamic_cast<const CListAtts*>(atts.Get(ParaAtt::List));
    if (!lists)
        return result;
    const int level = std::clamp(atts.Get(ParaInt::ListLevel), 0, CListAtt::kMaxLevels - 1);
    const CListAtt* list = lists->GetAt(level);
    if (!list || list->GetType() == ParaList::None)
        return result;
    std::vector<CString> numbers(size_t(level + 1));
    // Only the paragraph's own level gets a number; the entries for the levels above stay empty.
    // listNumber counts from 1: a list starting at 5 shows 5 for listNumber 1 and 7 for listNumber
    // 3.
    numbers[size_t(level)] = CNumberFormatter::Get(list->GetNumberFormat(), list->GetStartNumber() + listNumber - 1);
    QString text;
    // A stored marker may hold a tab, a NUL or a lone surrogate: no
    // character glyph stands for those.
    for (const char32_t c : list->GetMarkerText(numbers).ToQString().toUcs4())
        if (IsValidTextChar(c))
            text += QString::fromUcs4(&c, 1);
    // Without usable marker text a bullet list falls back to a round bullet and other types to the
    // number and a full stop, such as "5.".
    if (text.isEmpty())
        text = list->GetType() == ParaList::Bullet ? QString(QChar(0x2022)) : numbers[size_t(level)].ToQString() + u'.';
    // The marker is in the list's own face, size and colour where
    // the list gives them, else in those of the paragraph's text.
    CGlyphAttsDelta flag;
    if (const CGlyphAttsDelta* own = list->GetGlyphAttsDelta())
        flag.Merge(*own);
    flag.Add(GlyphBool::IgnorableAtLineStart, true);
    const Kernel::CPtr<const CGlyphAtts> markerAtts = paragraph[0].GetAtts()->ApplyToCopy(flag);
    // Kept for the compositor's lifetime because GetFont caches by address.
    m_madeAtts.push_back(markerAtts);
    const FontInfo& font = GetFont(markerAtts.get());
    // A symbol face's bullet shows as its look-alike when the face
    // is missing, never as a box.
    const CString face = markerAtts->Get(GlyphString::FontName);
    QList<uint> codes = text.toUcs4();
    for (uint& c : codes)
        c = uint(VCFontMap::GetSymbolStandIn(face, char32_t(c)));
    text = QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()), codes.size());
    for (uint c : codes)
        result.glyphs.emplace_back(CGlyphFactory::GetInstance().GetChar(char32_t(c)), markerAtts);
    result.isShaped = ShapeGenerated(result.glyphs, result.shaped);
    if (result.isShaped) {
        result.advances = result.shaped.advances;
    } else {
        const ShapedRun run = m_fonts.Shape(text, font.handle, ShapeOptions());
        result.advances.assign(size_t(codes.size()), 0);
        std::vector<int> unitCode;
        // Shaping reports clusters in UTF-16 units while advances are kept per character. A
        // character above 0xFFFF takes two units, so one of those followed by a plain letter gives
        // the table 0, 0, 1, and cluster 2 leads to the second character.
        for (int k = 0; k < codes.size(); ++k)
            for (int u = 0; u < (codes[k] > 0xFFFF ? 2 : 1); ++u)
                unitCode.push_back(k);
        // Glyphs of the same cluster add up on one character, and a character merged into its
        // neighbour keeps an advance of 0. The total width is the same either way.
        for (const ShapedGlyph& g : run.glyphs)
            if (g.cluster >= 0 && size_t(g.cluster) < unitCode.size())
                result.advances[size_t(unitCode[size_t(g.cluster)])] += g.advance;
    }
    // Starts from half an em as the gap between marker and text: with an em of 1000 and advances
    // of 300 and 200 the width is 1000.
    long long width = font.metrics.emSize / 2;
    for (int a : result.advances)
        width += a;
    result.width = Bounded(width);
    return result;
}

// Zero lines in the result means no drop cap. A height of one line or less, or a paragraph of a
// single glyph, gives none.
CCompositor::DropCap CCompositor::ShapeDropCap(CParagraph& paragraph, const std::vector<Glyph>& glyphs,
                                               const CParaAtts& atts)
{
    DropCap drop;
    const int n = int(glyphs.size());
    if (!atts.Get(ParaBool::DropCap) || atts.Get(ParaInt::DropCapLines) <= 1 || n <= 1)
        return drop;
    const Glyph& g0 = glyphs[0];
    drop.lines = std::min(atts.Get(ParaInt::DropCapLines), 32);
    drop.end = std::clamp(atts.Get(ParaInt::DropCapMode), 1, 16);
    while (drop.end > 1 && glyphs[size_t(drop.end - 1)].kind != Glyph::Char)
        --drop.end;
    // Takes in the glyphs that continue the last cluster, so that none is split between the cap
    // and the first line.
    while (drop.end < n && glyphs[size_t(drop.end)].inCluster)
        ++drop.end;
    // A cap needs a character to start with and at least one glyph after it, as the lines beside
    // it are built from what is left.
    if (glyphs[0].kind != Glyph::Char || drop.end >= n) {
        drop.lines = 0;
        return drop;
    }
    const int line = LineHeight(atts, g0.ascent, g0.descent, g0.size);
    const int natural = std::max(g0.ascent, 1);
    // The cap's ascent reaches from the last line's baseline to the
    // first line's ascent.
    const double scale = double((long long)(drop.lines - 1) * line + g0.ascent) / natural;
    Kernel::CPtr<const CGlyphAtts> base = paragraph[0].GetAttsPtr();
    if (const auto* cap = dynamic_cast<const CDropCapAtts*>(atts.Get(ParaAtt::DropCap)))
        if (const CGlyphAttsDelta* own = cap->GetGlyphAttsDelta())
            base = base->ApplyToCopy(*own);
    CGlyphAttsDelta size;
    size.Add(GlyphInt::Size, int(std::lround(paragraph[0].GetAtts()->Get(GlyphInt::Size) * scale)));
    // The size goes on after the cap's own attributes, so the computed one wins over a size given
    // there.
    const Kernel::CPtr<const CGlyphAtts> capAtts = base->ApplyToCopy(size);
    m_madeAtts.push_back(capAtts);
    const FontInfo& font = GetFont(capAtts.get());
    drop.ascent = font.metrics.ascent;
    drop.descent = font.metrics.descent;
    drop.atts = capAtts;
    // Letters that join are shaped together, as a word ended after
    // them.
    std::vector<CLogGlyphState> cap;
    for (int k = 0; k < drop.end; ++k)
        cap.emplace_back(paragraph[k].GetGlyphPtr(), capAtts);
    drop.isShaped = ShapeGenerated(cap, drop.shaped);
    long long width = 0;
    for (int k = 0; k < drop.end; ++k) {
        const char32_t c = glyphs[size_t(k)].ch;
        const int adv = drop.isShaped ? drop.shaped.advances[size_t(k)]
                                      : m_fonts.Shape(QString::fromUcs4(&c, 1), font.handle, ShapeOptions()).advance;
        drop.advances.push_back(adv);
        width += adv;
    }
    drop.width = Bounded(width);
    drop.gap = Bounded(std::max(atts.Get(ParaInt::DropCapGap), 0));
    return drop;
}

// Stops at the first object that upsets the line, since the caller then discards it and what
// follows would be told a wrong place. Areas without a column, such as the note area, tell objects
// nothing.
CCompositor::ObjectsPlaced CCompositor::PlaceLineObjects(CParagraph& paragraph, int g, int next, const Area& area,
                                                         const CComposeCursor& cur, int overflow, int top, int h,
                                                         const std::vector<CComposedLine>& out, size_t lineStart)
{
    bool redo = false, moveOn = false;
    for (int k = g; k < next && !redo && !moveOn; ++k) {
        CGlyphPlaceHolder* holder = const_cast<CGlyph*>(paragraph[k].GetGlyph())->AsPlaceHolder();
        m_bObjects = m_bObjects || holder;
        if (!holder || !area.column)
            continue;
        // Finds the part that holds glyph k: the first one, from this line's start, that ends
        // beyond it.
        size_t part = lineStart;
        while (part + 1 < out.size() && out[part].part->GetEnd() <= k)
            ++part;
        const CLayout* layout = area.column->GetLayout();
        CWrapShape* known = holder->GetLayoutInfo(layout);
        // An object that already has a shape for this layout is not told again. Its shape is only
        // added to the column, which matters when the line is set a second time.
        int effect = known ? int(OnPlacedEffect::WrapShapeStored)
                           : holder->OnPlaced(CLayPos(const_cast<CLayout*>(layout), cur.column, k,
                                                      out[part].part.get()));
        if (effect == OnPlacedEffect::WrapShapeStored && (known || (known = holder->GetLayoutInfo(layout)))) {
            // The line is set again only if the new shape crosses it; a shape wholly below affects
            // just the lines still to come.
            if (AddFloating(cur.column, known))
                redo = known->MeetsBand(top, top + h);
        } else if (effect == OnPlacedEffect::DoesNotFit && !cur.atTop && cur.column < overflow &&
                   m_movedOn.insert({holder, cur.column}).second) {
            // Reached once per object and column. At a column's top, or in the overflow column,
            // the object stays although it does not fit, so the line can't be passed on for ever.
            moveOn = true;
        }
    }
    return moveOn ? ObjectsPlaced::MoveOn : redo ? ObjectsPlaced::Redo : ObjectsPlaced::Done;
}

CComposeCursor CCompositor::ComposeLines(CParagraph& paragraph, const std::vector<Glyph>& glyphs,
                                         CComposeCursor cur, std::vector<CComposedLine>& out,
                                         const std::set<int>& breaks, int listNumber)
{
    const CParaAtts& atts = *paragraph.GetAtts();
    const int n = int(glyphs.size());
    const int overflow = GetOverflowIndex();
    // Read from the column the paragraph starts in and kept for all its lines, even those that go
    // on into another column.
    const int align = m_areas[size_t(cur.column)].artistic ? 0 : atts.Get(ParaInt::Alignment);
    const int leftIndent = atts.Get(ParaInt::LeftIndent);
    const int rightIndent = atts.Get(ParaInt::RightIndent);
    const int firstIndent = atts.Get(ParaInt::FirstIndent);
    const bool hyphenate = atts.Get(ParaBool::Hyphenate);

    // The list marker, set at the start of the first line.
    ListMarker marker = ShapeListMarker(paragraph, atts, listNumber);
    // A drop cap: the first glyphs, sized to span `drop.lines` lines, set
    // in a part of their own left of those lines.
    DropCap drop = ShapeDropCap(paragraph, glyphs, atts);

    // Carrying on along the line the paragraph before ended on: no space
    // before, indent, list marker or drop cap.
    const bool runOn = cur.runOn;
    int runOnX = cur.runOnX;
    // Cleared at once so that the returned cursor carries a run-on only when this paragraph sets
    // it again at the end.
    cur.runOn = false;
    if (runOn) {
        marker.glyphs.clear();
        drop.lines = 0;
    } else if (!cur.atTop) {
        cur.y = Bounded((long long)cur.y + std::max(atts.Get(ParaInt::SpaceBefore), 0));
    }
    int lastTop = cur.y;
    long long lineEndX = 0;
    // The cap's glyphs are already taken, so the lines start with the first glyph after it.
    int g = drop.lines > 0 ? drop.end : 0;
    int wholeLine = 0;
    while (g < n) {
        // Moving on sets atTop, which keeps the same break from firing again on the next pass.
        if (g > 0 && breaks.count(g) && !cur.atTop)
            cur = NextColumn(cur, Break::Column);
        const Area& area = m_areas[size_t(cur.column)];
        const bool inOverflow = cur.column >= overflow;
        const Glyph& g0 = glyphs[size_t(g)];
        // An estimate from the line's first glyph, used to find a band. FitLine may change h,
        // which is why the foot of the column is checked again after it.
        int h = LineHeight(atts, g0.ascent, g0.descent, g0.size);
        const int firstHeight = h;
        const int top = cur.y;
        ++m_nSteps;
        // The height already taken by footnotes counts as used. There is no test for atTop: a line
        // too tall for every column passes through them all and ends in the overflow column, which
        // has no such limit.
        if (!inOverflow && (long long)top + h + cur.notes > area.box.bottom) {
            cur = NextColumn(cur, Break::Column);
            continue;
        }
        const bool firstLine = wholeLine == 0;
        // Indents, caps and markers read from a file may be absurd: the
        // sums stay within the range the layout computes in.
        CSpan extent = {Bounded((long long)area.box.left + leftIndent + (firstLine ? firstIndent : 0)),
                        Bounded((long long)area.box.right - rightIndent)};
        // Once the line has gone to a new column atTop is set, and the run-on position no longer
        // applies.
        if (firstLine && runOn && !cur.atTop && runOnX < extent.right)
            extent.left = std::max(extent.left, runOnX);
        const int capLeft = extent.left;
        if (wholeLine < drop.lines)
            extent.left = Bounded((long long)extent.left + drop.width + drop.gap);
        const int markerX = extent.left;
        // Text starts after the marker or at the left indent, whichever is further right. With an
        // indent of 720 from the box and a marker starting at the box's edge, a width of 500 gives
        // 720 and one of 900 gives 900.
        if (firstLine && !marker.glyphs.empty())
            extent.left = std::max(Bounded((long long)extent.left + marker.width),
                                   Bounded((long long)area.box.left + leftIndent));
        // The narrowest gap between shapes worth filling: the glyph size but at least 3600, and
        // never more than the extent itself. With a size of 2400 an extent of 50000 asks for 3600,
        // and one of 2000 asks for 2000.
        const int minWidth = std::max(1, std::min(std::max(g0.size, 3600), extent.Width()));
        CSpans spans = Bands(extent, top, top + h, cur.column, minWidth);
        if (spans.empty()) {
            if (inOverflow) {
                // The overflow column takes the line even where shapes leave no room, with a width
                // of at least 1, so that composition can end.
                spans = {{extent.left, std::max(extent.right, extent.left + 1)}};
            } else if (Shapes(cur.column).empty()) {
                // Nothing in this column can take text.
                cur = NextColumn(cur, Break::Column);
                continue;
            } else {
                // Goes down to the next height where the shapes change, but by no more than a
                // quarter of the line: at most 300 for a height of 1200. atTop is left alone, so a
                // first line pushed below a shape still counts as the column's first.
                cur.y = std::min(CBandIntervals::GetNextEventY(top, Shapes(cur.column)), top + std::max(1, h / 4));
                continue;
            }
        }
        std::vector<Part> parts;
        int next = g;
        if (!FitLine(glyphs, g, std::move(spans), extent, top, cur.column, minWidth, area.box.left, inOverflow, atts,
                     hyphenate, parts, next, h)) {
            cur.y = std::min(CBandIntervals::GetNextEventY(top, Shapes(cur.column)), top + std::max(1, h / 4));
            continue;
        }
        // Footnotes marked in the line go to this column's foot with it.
        std::vector<std::shared_ptr<const CLinePart>> noteLines;
        // Composed before it is known whether the line stays. Nothing is charged to the column
        // until the line is accepted, so a rejected line leaves no notes behind.
        const int noteHeight = ComposeNotes(paragraph, g, next, area, noteLines);
        const int notesNeeded = noteLines.empty() ? 0 : noteHeight + (cur.notes == 0 ? kNoteSeparator : 0);
        // With a bottom of 10000, a top of 8000, a height of 1200 and 900 needed for notes, the
        // sum is 10100 and the line moves on. A column's first line stays if it has notes, else
        // one with a very long note would find no column at all.
        if (!inOverflow && (long long)top + h + cur.notes + notesNeeded > area.box.bottom &&
            (!cur.atTop || notesNeeded == 0)) {
            cur = NextColumn(cur, Break::Column);
            continue;
        }

        LineFrame frame;
        for (const Part& p : parts)
            for (int k = p.first; k < p.end; ++k) {
                frame.ascent = std::max(frame.ascent, glyphs[size_t(k)].ascent);
                frame.descent = std::max(frame.descent, glyphs[size_t(k)].descent);
                frame.leading = std::max(frame.leading, glyphs[size_t(k)].leading);
            }
        // The deepest descent of any part sets one baseline for the whole line: top 1000, height
        // 1200 and descent 300 give 1900, then snapped.
        frame.baseline = Snap(top + h - frame.descent);
        frame.top = top;
        frame.height = h;
        frame.wholeLine = wholeLine;
        frame.dropLines = drop.lines;
        frame.dropEnd = drop.end;
        frame.align = align;
        frame.markerX = markerX;
        // Taken before the drop cap is added, so that undoing the line removes the cap too.
        const size_t lineStart = out.size();
        if (wholeLine == 0 && drop.lines > 0) {
            // The cap stands on the baseline of its last line.
            const int dropBaseline = Bounded(frame.baseline + (long long)(drop.lines - 1) * h);
            out.push_back({cur.column, std::make_shared<const CLinePart>(
                                           MakeDropCapLine(paragraph, drop, capLeft, top, dropBaseline))});
        }
        for (size_t pi = 0; pi < parts.size(); ++pi) {
            frame.lastInWholeLine = pi + 1 == parts.size();
            const bool withMarker = pi == 0 && firstLine && !marker.glyphs.empty() && drop.lines == 0;
            out.push_back({cur.column, std::make_shared<const CLinePart>(MakeLine(
                                           paragraph, glyphs, parts[pi], frame, withMarker ? &marker : nullptr,
                                           lineEndX))});
        }
        // Objects in the line are told where they stand. One that does not
        // fit takes its line on to the next column, once per column; one
        // that floats hands a shape the rest of the column flows around.
        const ObjectsPlaced placed = PlaceLineObjects(paragraph, g, next, area, cur, overflow, top, h, out, lineStart);
        if (placed != ObjectsPlaced::Done) {
            // g has not moved yet, so the next pass sets the same glyphs again, around the new
            // shape or in the next column.
            out.resize(lineStart);
            if (placed == ObjectsPlaced::MoveOn)
                cur = NextColumn(cur, Break::Column);
            continue;
        }
        if (!noteLines.empty()) {
            // The separator's room is counted only with the column's first notes; later ones start
            // right below those already there.
            const int offset = cur.notes + (cur.notes == 0 ? kNoteSeparator : 0);
            for (auto& note : noteLines)
                out.push_back({cur.column, std::move(note), offset});
            cur.notes += notesNeeded;
        }
        g = next;
        ++wholeLine;
        ++m_nLines;
        // Takes the larger of the estimate and the final height, as both bands were looked at.
        m_nReach = std::max(m_nReach, top + std::max(firstHeight, h));
        lastTop = top;
        cur.y = Bounded((long long)top + h);
        cur.atTop = false;
        const Part& last = parts.back();
        // The end of the paragraph and a plain line break stay in the column. Other hard breaks
        // move on, unless the frame ignores such requests or the text is already in overflow.
        if (last.hardEnd && !last.eop && last.hardType != Break::Line && cur.column < overflow &&
            !area.frame->IsIgnoreColumnBreakRequests())
            cur = NextColumn(cur, last.hardType);
    }
    // Not done when a hard break has just moved the cursor to a new column, as there is no line
    // there to carry on. The space after is skipped as well.
    if (m_bHiddenEop && wholeLine > 0 && !cur.atTop) {
        // The next paragraph carries on along this one's last line.
        cur.y = lastTop;
        cur.runOn = true;
        cur.runOnX = int(std::clamp<long long>(lineEndX, INT_MIN, INT_MAX));
        return cur;
    }
    cur.y = Bounded((long long)cur.y + std::max(atts.Get(ParaInt::SpaceAfter), 0));
    return cur;
}

int CCompositor::ComposeNotes(const CParagraph& paragraph, int first, int end, const Area& area,
                              std::vector<std::shared_ptr<const CLinePart>>& lines)
{
    std::vector<CStory*> bodies;
    for (int k = first; k < end; ++k) {
        // Notes are mutable glyphs; the rest are passed over without a cast.
        const CGlyph* glyph = paragraph[k].GetGlyph();
        const auto* note = glyph->IsMutable() ? dynamic_cast<const CGlyphNote*>(glyph) : nullptr;
        // A note whose body is the story being composed is passed over; composing it would come
        // back to the same note without end.
        if (note && note->GetType() == Note::Footnote && note->GetBody() && note->GetBody() != paragraph.GetStory())
            bodies.push_back(note->GetBody());
    }
    if (bodies.empty())
        return 0;
    // A note area without a bottom, as wide as the column.
    Area noteArea{CRect(area.box.left, 0, area.box.right, INT_MAX / 4), &m_noNoteShapes, CFrame::GetNullFrame(),
                  nullptr};
    // A compositor of its own keeps the notes' floating shapes, reach and flags apart from those
    // of the paragraph being set.
    CCompositor notes({noteArea}, m_fonts, m_pHyphenator, m_dScale, m_nPrecision, m_pExpander);
    CComposeCursor cur{0, 0, true, 0};
    std::vector<CComposedLine> out;
    // The cursor runs on from one body to the next, so several notes in a line stack up and its
    // final height is the height of them all.
    for (CStory* body : bodies)
        for (int p = 0; p < body->GetParagraphCount(); ++p)
            cur = notes.ComposeParagraph(*body->GetParagraph(p), cur, out, false, 0);
    // Adds the notes' work to this compositor's count, including that for lines discarded later.
    m_nSteps += notes.GetSteps();
    // Only the parts are handed on. Column and note offset are given by ComposeLines, which knows
    // the column the notes end up in.
    for (CComposedLine& line : out)
        lines.push_back(std::move(line.part));
    return cur.y;
}

} // namespace Story
