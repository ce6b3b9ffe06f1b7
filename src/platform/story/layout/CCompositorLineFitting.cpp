/*
 * Turns a run of measured glyphs into positioned line parts. For one line, FitLine hands the
 * band's stretches one after another to FillPart, which consumes glyphs until a stretch is full
 * and chooses where to break; FitLine then checks the resulting height and refills from a taller
 * band if needed. MakeLine takes a finished part and a shared LineFrame and produces the aligned,
 * justified CLinePart, while MakeDropCapLine does the same for an enlarged initial. The steps lean
 * on state prepared earlier for the same paragraph: break opportunities, bidi levels, field texts
 * and shaped clusters. Glyph indices are the paragraph's throughout, so a part's own arrays are
 * indexed from its first glyph.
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

// Tab stops every half inch where the paragraph sets none.
constexpr int kDefaultTabInterval = 36000;
// Limits how far FillPart looks around an overflowing glyph for a word to hyphenate. A longer run
// of letters still has a word character beside the scanned range, so it fails the whole-word test
// and is not hyphenated.
constexpr int kMaxHyphenatedWord = 64;

// Digits count as well as letters, and the straight apostrophe keeps a word such as "don't" in one
// piece for the hyphenator.
bool IsWordChar(char32_t c)
{
    return QChar::isLetterOrNumber(c) || c == u'\'';
}

} // namespace

// Starts from ascent plus descent and lets the leading rule replace it. With ascent 9000 and
// descent 3000, Multiple at 1.5 gives 18000 and AtLeast 15000 gives 15000. PercentOfSize scales
// the font size instead, so the font's ascent and descent have no say there.
int CCompositor::LineHeight(const CParaAtts& atts, int ascent, int descent, int size)
{
    const long long natural = static_cast<long long>(ascent) + descent;
    const int value = atts.Get(ParaInt::LeadingValue);
    const double factor = atts.Get(ParaFloat::LineSpacing);
    long long h = natural;
    switch (atts.Get(ParaInt::LeadingKind)) {
    case Leading::Multiple:
        if (factor > 0)
            h = std::llround(natural * factor);
        break;
    case Leading::AtLeast:
        h = std::max<long long>(natural, value);
        break;
    // A value of zero or less cannot be a line height, so the natural height stands; the factor
    // rules fall back the same way.
    case Leading::Exactly:
        if (value > 0)
            h = value;
        break;
    case Leading::PercentOfSize:
        if (factor > 0)
            h = std::llround(size * factor);
        break;
    default:
        break;
    }
    // The lower bound gives even a line of glyphs without height some extent; the upper one leaves
    // room to add the result to a position without overflowing int.
    return int(std::clamp<long long>(h, 1, INT_MAX / 4));
}

// Answers how wide the tab at glyph i must be when it starts at x. Stops are measured from
// columnLeft, not from the stretch's left edge, so tabs line up in stretches that begin beside a
// wrap shape.
int CCompositor::TabAdvance(const std::vector<Glyph>& glyphs, int i, int x, int columnLeft, const CParaAtts& atts,
                            WORD& leader) const
{
    const int pos = x - columnLeft;
    const auto* stops = dynamic_cast<const CTabStops*>(atts.Get(ParaAtt::TabStops));
    const CTabStop* stop = stops ? stops->FindAfter(pos) : nullptr;
    leader = 0;
    if (!stop) {
        // The next multiple strictly beyond pos: from 50000 the tab reaches 72000 and is 22000
        // wide, and from exactly 36000 it goes a whole interval on, so a tab here is never empty.
        const long long next = ((long long)pos / kDefaultTabInterval + 1) * kDefaultTabInterval;
        return int(std::min<long long>(next - pos, INT_MAX / 4));
    }
    // A stop that asks for a leader without naming its character gets full stops; leader stays 0
    // when there is none, which FillPart takes as nothing to record.
    if (stop->leader != 0)
        leader = stop->leaderChar ? stop->leaderChar : WORD(u'.');
    const long long toStop = (long long)stop->position - pos;
    if (stop->type == CTabStop::Left)
        return int(std::max<long long>(toStop, 0));
    // The text up to the next tab or line end, or up to the decimal point.
    long long width = 0;
    for (size_t k = size_t(i) + 1; k < glyphs.size(); ++k) {
        const Glyph& g = glyphs[k];
        if (g.kind == Glyph::Tab || g.kind == Glyph::HardEnd || g.kind == Glyph::Eop)
            break;
        // A full stop or a comma ends the measured text, whichever comes first, so that character
        // lands on the stop.
        if (stop->type == CTabStop::Decimal && (g.ch == u'.' || g.ch == u','))
            break;
        width += g.advance;
    }
    if (stop->type == CTabStop::Centre)
        width /= 2;
    // The following text is pulled back over the stop by its width. With the stop 52000 ahead and
    // 10000 of text, a centred stop gives 47000 and a right or decimal one 42000. Text too wide to
    // be pulled back that far gets a tab of width 0, never a negative one.
    return int(std::clamp<long long>(toStop - width, 0, INT_MAX / 4));
}

// Walks the glyphs from g, adding advances to x and remembering the last place a line may end. On
// the first glyph past `right` it goes back to that break, or to a later hyphenation point that
// fits. When neither exists it answers g, meaning nothing was placed, unless `emergency` is set;
// then it places at least one cluster so that composition moves forward.
int CCompositor::FillPart(const std::vector<Glyph>& glyphs, int g, int left, int right, int columnLeft,
                          const CParaAtts& atts, bool hyphenate, Part& part, bool emergency)
{
    const int n = int(glyphs.size());
    part = Part();
    part.first = g;
    part.left = left;
    part.right = right;
    long long x = left;
    std::vector<long long> xs; // x before glyph g + k
    int lastBreak = -1;
    bool lastBreakHyphen = false;
    int i = g;
    // A word cut at the part's start begins in the forms of a word's start;
    // shaped as far as the part could reach, so that a word far longer than
    // a line is not shaped whole again for each of its lines.
    if (g > 0 && CutsJoinedWord(glyphs, g)) {
        // A quarter more than the stretch's width, since the reshaped forms may be narrower than
        // the measured ones: a stretch 100000 wide has 125000 of glyphs looked at.
        const long long room = (long long)std::max(right - left, 1) * 5 / 4;
        int reach = g;
        for (long long width = 0; reach < n && width <= room; ++reach)
            width += std::max(glyphs[size_t(reach)].advance, 0);
        part.head = ShapePiece(glyphs, g, WordEnd(glyphs, g, reach));
    }
    // Reads a glyph through the reshaped head where that covers it. Advances and cluster flags
    // must come from here, or the part would be measured in forms it is not drawn with.
    const auto at = [&](int k) -> const Glyph& {
        return part.head && part.head->Covers(k) ? part.head->glyphs[size_t(k - part.head->first)] : glyphs[size_t(k)];
    };
    // How much wider the part's text before `end` grows when the word
    // there is cut and ends in the forms of a word's end.
    const auto cutWidening = [&](int end, long long xAtEnd) -> long long {
        // Shaping the word's beginning alone may change its width. If those letters took 5000 in
        // the running text and take 5200 as a word of their own, the answer is 200, which the
        // caller adds before testing against `right`. The result can be negative.
        if (end >= n || !CutsJoinedWord(glyphs, end))
            return 0;
        const int from = WordStart(glyphs, end, g);
        if (size_t(from - g) >= xs.size())
            return 0;
        const auto tail = ShapePiece(glyphs, from, end);
        long long width = 0;
        for (const Glyph& glyph : tail->glyphs)
            width += glyph.advance;
        return width - (xAtEnd - xs[size_t(from - g)]);
    };
    // Ends the part before glyph `end`, which may lie well before the glyph reached: advances and
    // tab leaders gathered beyond it are dropped, so `advances` again holds one entry for each
    // glyph of the part.
    auto cut = [&](int end, bool hyphenated) {
        part.advances.resize(size_t(end - g));
        while (!part.leaders.empty() && part.leaders.back().first >= end)
            part.leaders.pop_back();
        part.hyphenated = hyphenated;
        part.end = end;
        if (end < n && CutsJoinedWord(glyphs, end)) {
            part.tail = ShapePiece(glyphs, WordStart(glyphs, end, g), end);
            // A tail starting no later than the head means the part holds a single piece of one
            // word, cut at both ends. The tail was shaped with both cuts, so the head's forms no
            // longer apply.
            if (part.head && part.tail->first <= part.head->first)
                part.head.reset();
            for (int k = part.tail->first; k < end; ++k)
                part.advances[size_t(k - g)] = part.tail->glyphs[size_t(k - part.tail->first)].advance;
        }
        return end;
    };
    while (i < n) {
        ++m_nSteps;
        const Glyph& G = at(i);
        // Recorded before the glyph is handled, so xs has an entry for glyph i itself; the
        // hyphenation test below may ask for a break right at i.
        xs.push_back(x);
        // The ending glyph belongs to the part, hence i + 1, so the next part starts after it. It
        // is taken without a width test and ends even a full stretch.
        if (G.kind == Glyph::HardEnd || G.kind == Glyph::Eop) {
            part.advances.push_back(G.kind == Glyph::Eop ? G.advance : 0);
            part.hardEnd = true;
            part.eop = G.kind == Glyph::Eop;
            part.hardType = G.breakType;
            part.end = i + 1;
            return part.end;
        }
        int adv = G.advance;
        // The tab's width depends on where it starts, so it is worked out here and not while
        // measuring. Afterwards it is tested against `right` like an ordinary glyph.
        if (G.kind == Glyph::Tab) {
            WORD leader = 0;
            adv = TabAdvance(glyphs, i, int(std::min<long long>(x, INT_MAX / 4)), columnLeft, atts, leader);
            if (leader)
                part.leaders.emplace_back(i, leader);
        }
        // No width test here: x may pass `right`, and the next glyph that needs room then
        // overflows and goes back to the break after the spaces.
        if (G.kind == Glyph::Space) {
            // Spaces hang past the stretch's end.
            part.advances.push_back(adv);
            x += adv;
            if (BreaksBefore(++i)) {
                lastBreak = i;
                lastBreakHyphen = false;
            }
            continue;
        }
        if (G.kind == Glyph::SoftHyphen) {
            part.advances.push_back(0);
            ++i;
            // The break counts only if the hyphen it would show fits too; otherwise the earlier
            // break stays. The soft hyphen itself remains the part's last glyph with advance 0,
            // and MakeLine adds the hyphen's width from it.
            if ((i >= n || !at(i).inCluster) && x + cutWidening(i, x) + G.hyphenAdvance <= right) {
                lastBreak = i;
                lastBreakHyphen = true;
            }
            continue;
        }
        if (x + adv > right) {
            int best = lastBreak;
            bool bestHyphen = lastBreakHyphen;
            int ws = i, we = i;
            if (hyphenate && m_pHyphenator && G.kind == Glyph::Char && IsWordChar(G.ch)) {
                // Longer words are not words a dictionary knows; looking at
                // all of one on every line would cost its length squared.
                while (ws > g && i - ws < kMaxHyphenatedWord && glyphs[size_t(ws - 1)].kind == Glyph::Char &&
                       IsWordChar(glyphs[size_t(ws - 1)].ch))
                    --ws;
                while (we < n && we - ws < kMaxHyphenatedWord && glyphs[size_t(we)].kind == Glyph::Char &&
                       IsWordChar(glyphs[size_t(we)].ch))
                    ++we;
            }
            // True only when both ends of the scan stopped at a real word boundary or at the start
            // of the part or the end of the paragraph. When no scan was made the range is empty,
            // and the next test skips it.
            const bool wholeWord = (ws == g || glyphs[size_t(ws - 1)].kind != Glyph::Char ||
                                    !IsWordChar(glyphs[size_t(ws - 1)].ch)) &&
                                   (we == n || glyphs[size_t(we)].kind != Glyph::Char || !IsWordChar(glyphs[size_t(we)].ch));
            if (we > ws && wholeWord) {
                m_nSteps += we - ws;
                QString word;
                for (int k = ws; k < we; ++k) {
                    const char32_t c = glyphs[size_t(k)].ch;
                    word += QString::fromUcs4(&c, 1);
                }
                // A character outside the basic plane takes two QString units, and the
                // hyphenator's points would then no longer match glyph indices. Such words are
                // left unhyphenated.
                if (word.size() == we - ws) {
                    // Keeps the furthest point that fits with its hyphen. For a word starting at
                    // glyph 10 that overflows at glyph 17, points 2 and 6 mean breaks before 12
                    // and 16, and 16 wins if it fits. Points at or before `best` are passed over,
                    // so an ordinary break later in the line is not given up for a hyphen.
                    for (int p : m_pHyphenator->GetHyphenPoints(word, atts.Get(ParaInt::Hyphenation8))) {
                        const int point = ws + p;
                        if (p <= 0 || point > i || point <= best || point <= g || at(point).inCluster)
                            continue;
                        if (xs[size_t(point - g)] + cutWidening(point, xs[size_t(point - g)]) + G.hyphenAdvance <=
                            right) {
                            best = point;
                            bestHyphen = true;
                        }
                    }
                }
            }
            if (best > g)
                return cut(best, bestHyphen);
            // No break was found, so the text is cut where it overflows. If even the first glyph
            // is too wide it is placed anyway; without that the caller would get the same g back
            // and make no progress.
            if (emergency) {
                if (i == g) {
                    part.advances.push_back(adv);
                    ++i;
                }
                // A cluster stays whole.
                while (i < n && at(i).inCluster)
                    part.advances.push_back(at(i++).advance);
                // The forms of a word's end may be wider than those the
                // cut word had there: give back clusters until they fit,
                // keeping one.
                for (int tries = 0; tries < 8 && i < n && CutsJoinedWord(glyphs, i); ++tries) {
                    const int from = WordStart(glyphs, i, g);
                    if (size_t(from - g) >= xs.size())
                        break;
                    const auto tail = ShapePiece(glyphs, from, i);
                    long long width = 0;
                    for (const Glyph& glyph : tail->glyphs)
                        width += glyph.advance;
                    int back = i - 1;
                    while (back > g && at(back).inCluster)
                        --back;
                    // Stops when the reshaped word fits, or when going back one more cluster would
                    // leave the part empty.
                    if (xs[size_t(from - g)] + width <= right || back <= g)
                        break;
                    i = back;
                    part.advances.resize(size_t(i - g));
                }
                return cut(i, false);
            }
            // Whatever was gathered in `part` is not usable now; the caller recognises this by the
            // returned g and discards the part.
            part.end = g;
            return g;
        }
        part.advances.push_back(adv);
        x += adv;
        ++i;
        // After hyphens and dashes, between ideographs, after a tab or an
        // object; not before closing punctuation.
        if (BreaksBefore(i)) {
            lastBreak = i;
            lastBreakHyphen = false;
        }
    }
    part.end = i;
    return i;
}

// On entry h is the height the given spans were computed for, on return the line's own. A line may
// need more height than its band, a taller band may have narrower stretches, and those may hold
// other glyphs with another height, so fitting repeats, at most three times. `spans` must hold at
// least one stretch. On false, `next` is still g.
bool CCompositor::FitLine(const std::vector<Glyph>& glyphs, int g, CSpans spans, const CSpan& extent, int top,
                          int column, int minWidth, int columnLeft, bool inOverflow, const CParaAtts& atts,
                          bool hyphenate, std::vector<Part>& parts, int& next, int& h)
{
    const int n = int(glyphs.size());
    for (int attempt = 0; attempt < 3; ++attempt) {
        parts.clear();
        next = g;
        for (const CSpan& s : spans) {
            if (next >= n)
                break;
            Part p;
            const int end = FillPart(glyphs, next, s.left, s.right, columnLeft, atts, hyphenate, p, false);
            // Nothing fits this stretch without a forced cut; a later one in the same band may be
            // wider, so the same glyphs are offered to it.
            if (end == next)
                continue;
            parts.push_back(std::move(p));
            next = end;
            if (parts.back().hardEnd)
                break;
        }
        if (parts.empty()) {
            int widest = 0;
            for (const CSpan& s : spans)
                widest = std::max(widest, s.Width());
            // Moving down helps only if a wrap shape is what narrows the band. With a full-width
            // stretch, no shapes, or in the overflow column, the text is forced into the first
            // stretch.
            if (widest >= extent.Width() || inOverflow || Shapes(column).empty()) {
                Part p;
                next = FillPart(glyphs, g, spans[0].left, spans[0].right, columnLeft, atts, hyphenate, p, true);
                parts.push_back(std::move(p));
            } else {
                return false;
            }
        }
        int ascent = 0, descent = 0, size = 0;
        for (const Part& p : parts)
            for (int k = p.first; k < p.end; ++k) {
                ascent = std::max(ascent, glyphs[size_t(k)].ascent);
                descent = std::max(descent, glyphs[size_t(k)].descent);
                size = std::max(size, glyphs[size_t(k)].size);
            }
        const int real = LineHeight(atts, ascent, descent, size);
        // A line lower than its band keeps the stretches found and shrinks h to its own height.
        // The third attempt is final: h becomes the larger of the two heights.
        if (real <= h || attempt == 2) {
            h = std::max(real, attempt == 2 ? h : real);
            break;
        }
        // Asks again for the band at the height the glyphs need. If 12000 was tried and the line
        // needs 20000, the stretches of the 20000 band decide: the same ones, or none at all,
        // leave the parts as they are, and different ones start a refill from g.
        CSpans taller = Bands(extent, top, top + real, column, minWidth);
        h = real;
        if (taller == spans || taller.empty())
            break;
        spans = std::move(taller);
    }
    return true;
}

CLinePart CCompositor::MakeDropCapLine(CParagraph& paragraph, const DropCap& drop, int left, int top,
                                       int baseline) const
{
    CLinePart cap;
    cap.m_pParagraph = &paragraph;
    cap.m_nStamp = paragraph.GetStamp();
    cap.m_nFirst = 0;
    cap.m_nEnd = drop.end;
    cap.m_nBaseline = Snap(baseline);
    cap.m_nAscent = drop.ascent;
    cap.m_nDescent = drop.descent;
    cap.m_lineRect = CRect(left, top, left + drop.width, baseline + drop.descent);
    cap.m_nWholeLine = 0;
    cap.m_bLastInWholeLine = false;
    cap.m_bStartsPara = true;
    cap.m_nX = Snap(left);
    long long cx = left;
    for (size_t k = 0; k < drop.advances.size(); ++k) {
        // Shaped caps carry offsets in the order they show, which need not follow the running sum
        // of advances that places unshaped ones.
        const long long at = drop.isShaped ? (long long)left + drop.shaped.offsets[k] : cx;
        cap.m_glyphX.push_back(Snap(int(at)));
        cap.m_advances.push_back(drop.advances[k]);
        cap.m_justify.push_back(0);
        cx += drop.advances[k];
    }
    cap.m_nUsedWidth = drop.width;
    cap.m_dropCapAtts = drop.atts;
    if (drop.isShaped) {
        // The cap's glyphs are its first: generated indices are
        // the paragraph's.
        if (std::any_of(drop.shaped.levels.begin(), drop.shaped.levels.end(), [](std::uint8_t l) { return l; }))
            cap.m_levels = drop.shaped.levels;
        cap.m_clusterOf = drop.shaped.clusterOf;
        cap.m_caretSteps = drop.shaped.caretSteps;
        cap.m_clusters = drop.shaped.shaping.clusters;
        cap.m_shaped = drop.shaped.shaping.glyphs;
    }
    return cap;
}

// Works in logical order first: natural width, free space, alignment, then a position for each
// glyph. If the paragraph has bidi levels, the positions are rearranged afterwards and the field
// texts follow their glyphs.
CLinePart CCompositor::MakeLine(CParagraph& paragraph, const std::vector<Glyph>& glyphs, const Part& p,
                                const LineFrame& frame, const ListMarker* marker, long long& endX) const
{
    CLinePart line;
    line.m_pParagraph = &paragraph;
    line.m_nStamp = paragraph.GetStamp();
    line.m_nFirst = p.first;
    line.m_nEnd = p.end;
    line.m_nBaseline = frame.baseline;
    line.m_nAscent = frame.ascent;
    line.m_nDescent = frame.descent;
    line.m_nInternalLeading = frame.leading;
    line.m_lineRect = CRect(p.left, frame.top, p.right, frame.top + frame.height);
    line.m_nWholeLine = frame.wholeLine;
    line.m_bLastInWholeLine = frame.lastInWholeLine;
    // With a drop cap, the text after it counts as the paragraph's start too, though its first
    // glyph is not 0.
    line.m_bStartsPara = p.first == 0 || (frame.dropLines > 0 && p.first == frame.dropEnd && frame.wholeLine == 0);
    line.m_bEndsPara = p.eop;
    line.m_bHyphenated = p.hyphenated;
    line.m_leaders = p.leaders;
    // The natural width leaves out trailing spaces and the end.
    int lastInk = p.end;
    while (lastInk > p.first && (glyphs[size_t(lastInk - 1)].kind == Glyph::Space ||
                                 glyphs[size_t(lastInk - 1)].kind == Glyph::HardEnd ||
                                 glyphs[size_t(lastInk - 1)].kind == Glyph::Eop))
        --lastInk;
    long long width = 0;
    for (int k = p.first; k < lastInk; ++k)
        width += p.advances[size_t(k - p.first)];
    // The hyphen is no glyph of the part, so its width is added here; otherwise centred,
    // right-aligned and justified lines would run over by it.
    if (p.hyphenated)
        width += glyphs[size_t(std::max(p.end - 1, p.first))].hyphenAdvance;
    const long long free = (long long)p.right - p.left - width;
    long long offset = 0;
    std::vector<int> justify(p.advances.size(), 0);
    // Alignment 3 leaves the paragraph's last line and lines ended by a line break unstretched,
    // while 4 stretches those as well. A line ended by another kind of break is still justified
    // under 3.
    const bool lastOfLine = p.hardEnd && (p.eop || p.hardType == Break::Line);
    const int align = frame.align;
    // A line without free space, or wider than its stretch, starts at the left edge whatever its
    // alignment.
    if (free > 0) {
        if (align == 1)
            offset = free / 2;
        else if (align == 2)
            offset = free;
        else if ((align == 3 && !lastOfLine) || align == 4) {
            std::vector<int> spaces;
            for (int k = p.first; k < lastInk; ++k)
                if (glyphs[size_t(k)].kind == Glyph::Space)
                    spaces.push_back(k - p.first);
            if (!spaces.empty()) {
                // The remainder goes out one unit at a time from the first space, so the shares
                // add up exactly: 10000 over three spaces gives 3334, 3333 and 3333.
                const long long each = free / (long long)spaces.size();
                long long rest = free - each * (long long)spaces.size();
                for (int s : spaces) {
                    justify[size_t(s)] = int(each + (rest > 0 ? 1 : 0));
                    if (rest > 0)
                        --rest;
                }
            }
        }
    }
    long long x = p.left + offset;
    // Added before any field text, so the ranges noted in fieldsAt begin after the marker and the
    // bidi shift below leaves it in place.
    if (marker)
        AddGenerated(line, marker->glyphs, marker->advances, marker->isShaped ? &marker->shaped : nullptr,
                     frame.markerX);
    line.m_nX = Snap(int(std::clamp<long long>(x, INT_MIN, INT_MAX)));
    // Where each field's text went: it moves with its glyph.
    std::vector<std::pair<int, size_t>> fieldsAt;
    for (size_t k = 0; k < p.advances.size(); ++k) {
        if (auto field = m_fields.find(p.first + int(k)); field != m_fields.end()) {
            const FieldText& shown = field->second;
            fieldsAt.emplace_back(p.first + int(k), line.m_generated.size());
            AddGenerated(line, shown.shown, shown.advances, shown.shaped ? &shown.shaping : nullptr, x);
        }
        // Snapping applies to the stored position while x runs on unsnapped, so rounding does not
        // build up along the line.
        line.m_glyphX.push_back(Snap(int(std::clamp<long long>(x, INT_MIN, INT_MAX))));
        const int adv = p.advances[k] + justify[k];
        line.m_advances.push_back(adv);
        x += adv;
    }
    if (!m_levels.empty()) {
        // PlaceVisually overwrites the glyph positions, so the logical ones are copied first. A
        // field glyph moved from 10000 to 46000 then moves its text by the same 36000. Its text
        // runs up to where the next field's begins, or to the end of the generated glyphs.
        const std::vector<int> logicalX = line.m_glyphX.Get();
        PlaceVisually(line, p, glyphs);
        for (size_t f = 0; f < fieldsAt.size(); ++f) {
            const size_t k = size_t(fieldsAt[f].first - p.first);
            const long long shift = (long long)line.m_glyphX[k] - logicalX[k];
            const size_t end = f + 1 < fieldsAt.size() ? fieldsAt[f + 1].second : line.m_generated.size();
            for (size_t j = fieldsAt[f].second; j < end; ++j)
                line.m_generatedX[j] = int(std::clamp<long long>(line.m_generatedX[j] + shift, INT_MIN, INT_MAX));
        }
    }
    // Reshaped pieces must be attached even if the paragraph has no clusters of its own. Either
    // pointer may be null here.
    if (!m_shaping.clusters.empty() || p.head || p.tail)
        AttachClusters(line, glyphs, {p.head.get(), p.tail.get()});
    // Most lines are not justified: they keep no row of zeros to copy.
    if (std::any_of(justify.begin(), justify.end(), [](int added) { return added != 0; }))
        line.m_justify = std::move(justify);
    line.m_nUsedWidth = int(std::clamp<long long>(width, 0, INT_MAX));
    // Includes hanging spaces and justification, so it can lie beyond the stretch's right edge,
    // unlike the used width above, which leaves both out.
    endX = x;
    return line;
}

} // namespace Story
