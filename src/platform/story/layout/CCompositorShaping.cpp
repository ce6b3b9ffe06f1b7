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
#include "platform/story/layout/CNoteMark.h"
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

// Appends the character as UTF-16 without a string of its own (a value
// past the last code point becomes U+FFFD); answers the units added.
int AppendCharacter(QString& text, char32_t c)
{
    if (c > 0x10FFFF) {
        text += QChar(QChar::ReplacementCharacter);
        return 1;
    }
    if (QChar::requiresSurrogates(c)) {
        text += QChar(QChar::highSurrogate(c));
        text += QChar(QChar::lowSurrogate(c));
        return 2;
    }
    text += QChar(char16_t(c));
    return 1;
}

constexpr char32_t kSoftHyphen = 0xAD;
constexpr qsizetype kMaxShapedRun = 1024;

// The unit that stands for a glyph in the paragraph's text as line breaking
// and bidi levels see it: an inline object or field as the object
// replacement, marks that take no room as a word joiner, so that they
// neither make nor take away a break.
char32_t AnalysisChar(const CGlyph& glyph)
{
    if (glyph.IsChar())
        return glyph.Get();
    if (glyph.IsEop())
        return 0x2029;
    if (glyph.GetBreakType() >= 0)
        return u'\n';
    if (glyph.IsWhiteSpace())
        return u'\t';
    if (glyph.AsPlaceHolder() || dynamic_cast<const CGlyphField*>(&glyph) || dynamic_cast<const CGlyphMerge*>(&glyph))
        return 0xFFFC;
    return 0x2060;
}

// Scripts whose letters stand alone, one unjoined glyph each: the drawing's
// own shaping of their characters gives what composition gave.
// Every other script is drawn by the glyph ids composition shaped.
bool IsSimpleScript(const QString& script)
{
    for (const char16_t* simple : {u"Latn", u"Grek", u"Cyrl", u"Armn", u"Geor", u"Hebr", u"Zyyy", u"Zinh", u"Zzzz",
                                   u"Hani", u"Hira", u"Kana", u"Bopo"})
        if (script == QStringView(simple))
            return true;
    return false;
}

// Characters from Greek on, beside the marks analysis puts in.
bool IsBeyondLatin(QChar c)
{
    const char16_t u = c.unicode();
    return u >= 0x0370 && u != 0x2029 && u != 0x2060 && u != 0xFFFC;
}

} // namespace

// What measuring gave a paragraph, kept on its thread from one composition
// to the next: a keystroke composes again paragraphs that did not change
// (the one before the edit, those whose lines a pushed line moves past a
// wrap shape), and measuring is much of a paragraph's cost.
struct CCompositor::Measured
{
    std::vector<Glyph> glyphs;
    std::vector<char> breakBefore;
    std::vector<std::uint8_t> levels;
    int baseLevel = 0;
    std::vector<int> scriptRuns;
    std::vector<char> complexScript;
    Shaping shaping;
    std::vector<ShapingRun> runs;
};

namespace {

// The most glyphs kept measured on one thread, and the most paragraphs: a
// table's few thousand short cells fit.
constexpr size_t kMeasuredGlyphs = size_t(1) << 15;
constexpr size_t kMeasuredParagraphs = size_t(1) << 13;

} // namespace

void CCompositor::MeasureOrReuse(const CParagraph& paragraph, std::vector<Glyph>& glyphs)
{
    thread_local MeasuredParagraphCache<Measured> kept(kMeasuredParagraphs, kMeasuredGlyphs);
    const MeasuredParagraphKey key{&paragraph, paragraph.GetStamp(), m_fonts.GetInstance(), m_dScale, m_bHiddenEop};
    if (const Measured* m = kept.Find(key)) {
        m_fields.clear();
        m_lastPiece.reset();
        glyphs = m->glyphs;
        m_breakBefore = m->breakBefore;
        m_levels = m->levels;
        m_nBaseLevel = m->baseLevel;
        m_scriptRuns = m->scriptRuns;
        m_complexScript = m->complexScript;
        m_shaping = m->shaping;
        m_runs = m->runs;
        return;
    }
    Measure(paragraph, glyphs);
    // Fields show what their column makes of them, and objects and notes
    // may measure otherwise, without a change of the paragraph's stamp.
    if (m_bFields || glyphs.size() > kMeasuredGlyphs / 4 ||
        std::any_of(glyphs.begin(), glyphs.end(), [](const Glyph& g) { return g.kind == Glyph::Object; }))
        return;
    Measured m;
    m.glyphs = glyphs;
    m.breakBefore = m_breakBefore;
    m.levels = m_levels;
    m.baseLevel = m_nBaseLevel;
    m.scriptRuns = m_scriptRuns;
    m.complexScript = m_complexScript;
    m.shaping = m_shaping;
    m.runs = m_runs;
    kept.Insert(key, std::move(m), glyphs.size());
}

void CCompositor::Measure(const CParagraph& paragraph, std::vector<Glyph>& glyphs)
{
    const int n = paragraph.size();
    m_fields.clear();
    glyphs.assign(size_t(n), Glyph());
    AnalyseParagraph(paragraph);
    QString text;
    std::vector<int> unitState;
    m_shaping = Shaping();
    m_runs.clear();
    m_lastPiece.reset();
    const CGlyphAtts* runAtts = nullptr;
    int runLevel = 0;
    int runScript = 0;
    auto flush = [&] {
        if (text.isEmpty())
            return;
        ShapeOptions options;
        if (runLevel % 2)
            options.direction = TextDirection::RightToLeft;
        const FontHandle handle = GetFont(runAtts).handle;
        const ShapedRun run = m_fonts.Shape(text, handle, options);
        const bool complex = !m_complexScript.empty() && m_complexScript[size_t(runScript)];
        for (int glyph : unitState)
            glyphs[size_t(glyph)].run = int(m_runs.size());
        m_runs.push_back({handle, runLevel % 2 != 0, complex});
        AddShapedRun(run, text, unitState, complex, runLevel % 2, glyphs, 0, m_shaping);
        text.clear();
        unitState.clear();
    };
    // Glyphs of a run share their set: one look-up a run.
    const CGlyphAtts* fontAtts = nullptr;
    const FontInfo* fontOf = nullptr;
    for (int i = 0; i < n; ++i) {
        const CLogGlyphState& state = paragraph[i];
        const CGlyph* glyph = state.GetGlyph();
        Glyph& out = glyphs[size_t(i)];
        if (!fontOf || state.GetAtts() != fontAtts) {
            fontAtts = state.GetAtts();
            fontOf = &GetFont(fontAtts);
        }
        const FontInfo& font = *fontOf;
        out.ascent = font.metrics.ascent;
        out.descent = font.metrics.descent;
        out.leading = font.metrics.internalLeading;
        out.size = font.metrics.emSize;
        out.hyphenAdvance = font.hyphenAdvance;
        const bool softHyphen = glyph->IsChar() && glyph->Get() == kSoftHyphen;
        const bool shaped = glyph->IsChar() && !softHyphen;
        // In a script whose letters join, a soft hyphen is shaped as if it
        // were absent, so that the word joins across it; a line ending
        // there shapes each side again (ShapePiece).
        const bool joinsAcross = softHyphen && !text.isEmpty() && state.GetAtts() == runAtts &&
                                 !m_complexScript.empty() && m_complexScript[size_t(runScript)];
        // Runs are shaped in pieces, ended after a space where one comes, so
        // that a run's advance stays far inside the int range.
        const bool longRun = text.size() >= kMaxShapedRun && i > 0 && paragraph[i - 1].GetGlyph()->IsWhiteSpace();
        // A run is shaped in one direction and one script.
        const int level = m_levels.empty() ? 0 : m_levels[size_t(i)];
        const int script = m_scriptRuns.empty() ? 0 : m_scriptRuns[size_t(i)];
        if (!joinsAcross && (!shaped || state.GetAtts() != runAtts || level != runLevel || script != runScript ||
                             longRun || text.size() >= 4 * kMaxShapedRun)) {
            flush();
            runAtts = state.GetAtts();
            runLevel = level;
            runScript = script;
        }
        if (glyph->IsEop()) {
            out.kind = Glyph::Eop;
            // A hidden end shows as the space the expander puts there.
            if (m_bHiddenEop)
                out.advance = m_fonts.Shape(QStringLiteral(" "), font.handle, ShapeOptions()).advance;
        } else if (glyph->GetBreakType() >= 0) {
            out.kind = Glyph::HardEnd;
            out.breakType = glyph->GetBreakType();
        } else if (glyph->IsChar()) {
            out.ch = glyph->Get();
            if (out.ch == kSoftHyphen) {
                out.kind = Glyph::SoftHyphen;
                continue;
            }
            out.kind = glyph->IsWhiteSpace() ? Glyph::Space : Glyph::Char;
            for (int u = AppendCharacter(text, out.ch); u > 0; --u)
                unitState.push_back(i);
        } else if (glyph->IsWhiteSpace()) {
            out.kind = Glyph::Tab;
        } else if (const CGlyphPlaceHolder* holder = glyph->AsPlaceHolder()) {
            out.kind = Glyph::Object;
            const CGlyphAtts& atts = *state.GetAtts();
            out.advance = std::max(holder->GetABCWidths(atts).Advance(), 0);
            out.ascent = std::max(out.ascent, holder->GetAscent(atts));
            out.descent = std::max(out.descent, holder->GetDescent(atts));
        } else {
            out.kind = Glyph::Object;
            if (m_pExpander && (dynamic_cast<const CGlyphField*>(glyph) || dynamic_cast<const CGlyphMerge*>(glyph))) {
                m_bFields = true;
                ExpandField(paragraph, i, out);
            } else if (const auto* note = glyph->IsMutable() ? dynamic_cast<const CGlyphNote*>(glyph) : nullptr) {
                // A note shows its mark; its number follows the notes
                // before it, which the paragraph's stamp does not cover.
                m_bFields = true;
                SetShownText(i, CNoteMark::GetGlyphs(*note, state), out);
            }
        }
    }
    flush();
    // A line never ends inside a cluster.
    for (int i = 0; i < n; ++i)
        if (glyphs[size_t(i)].inCluster)
            m_breakBefore[size_t(i)] = 0;
}

void CCompositor::AddShapedRun(const ShapedRun& run, QStringView text, const std::vector<int>& unitGlyph, bool byId,
                               bool rightToLeft, std::span<Glyph> glyphs, int base, Shaping& out)
{
    const int size = int(std::min(unitGlyph.size(), size_t(text.size())));
    // A cluster's text runs from its own value up to the next larger one.
    std::vector<int> starts;
    starts.reserve(run.glyphs.size());
    for (const ShapedGlyph& g : run.glyphs)
        if (g.cluster >= 0 && g.cluster < size)
            starts.push_back(g.cluster);
    // Left to right they come in order already.
    if (!std::is_sorted(starts.begin(), starts.end()))
        std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    std::vector<int> graphemes; // boundaries, asked for once when a cluster holds several characters
    size_t j = 0;
    while (j < run.glyphs.size()) {
        const int c = run.glyphs[j].cluster;
        size_t k = j;
        long long width = 0;
        while (k < run.glyphs.size() && run.glyphs[k].cluster == c)
            width += run.glyphs[k++].advance;
        if (c < 0 || c >= size) {
            j = k;
            continue;
        }
        const auto after = std::upper_bound(starts.begin(), starts.end(), c);
        const int cEnd = after == starts.end() ? size : *after;
        const int first = unitGlyph[size_t(c)];
        const int last = unitGlyph[size_t(cEnd - 1)];
        // The cluster's room is its first character's.
        glyphs[size_t(first - base)].advance += int(std::clamp<long long>(width, INT_MIN / 4, INT_MAX / 4));
        const ShapedGlyph& lone = run.glyphs[j];
        // A character shown by its own glyph alone is drawn by its code.
        // Ids of no drawing face are no use to drawing: such a run keeps
        // only the clusters that hold several characters.
        if (first == last && (run.face == 0 || (!byId && k - j == 1 && lone.xOffset == 0 && lone.yOffset == 0 &&
                                                 lone.nominal))) {
            j = k;
            continue;
        }
        bool offset = false;
        for (size_t g = j; g < k; ++g)
            offset = offset || run.glyphs[g].xOffset != 0 || run.glyphs[g].yOffset != 0;
        CLinePart::Cluster cluster;
        cluster.first = first;
        cluster.end = last + 1;
        cluster.face = byId || rightToLeft || offset || first == last ? run.face : 0;
        // The characters a user sees in it (a letter with its marks is
        // one), so that a caret can stand inside a ligature.
        cluster.graphemes = 1;
        for (int u = c + 1; u < cEnd; ++u) {
            if (unitGlyph[size_t(u)] == unitGlyph[size_t(u - 1)])
                continue;
            if (graphemes.empty()) {
                thread_local const GraphemeBoundaryFinder finder;
                graphemes = finder.Boundaries(text.first(size));
            }
            glyphs[size_t(unitGlyph[size_t(u)] - base)].caretStep =
                std::binary_search(graphemes.begin(), graphemes.end(), u) ? cluster.graphemes++ : -1;
        }
        cluster.glyphBegin = int(out.glyphs.size());
        long long pen = 0;
        for (size_t g = j; g < k; ++g) {
            const ShapedGlyph& shaped = run.glyphs[g];
            out.glyphs.push_back({shaped.glyphId, int(std::clamp<long long>(pen + shaped.xOffset, INT_MIN, INT_MAX)),
                                  shaped.yOffset});
            pen += shaped.advance;
        }
        cluster.glyphEnd = int(out.glyphs.size());
        for (int m = first; m <= last; ++m) {
            Glyph& inside = glyphs[size_t(m - base)];
            inside.cluster = int(out.clusters.size());
            inside.inCluster = m > first;
            // A soft hyphen shaped away inside a ligature is no caret stop.
            if (inside.kind == Glyph::SoftHyphen)
                inside.caretStep = -1;
        }
        out.clusters.push_back(cluster);
        m_nSteps += (long long)(k - j);
        j = k;
    }
}

void CCompositor::AttachClusters(CLinePart& line, const std::vector<Glyph>& glyphs,
                                 std::initializer_list<const Piece*> pieces) const
{
    for (int k = line.m_nFirst; k < line.m_nEnd; ++k) {
        const Piece* piece = nullptr;
        for (const Piece* p : pieces)
            if (p && p->Covers(k))
                piece = p;
        const Glyph& glyph = piece ? piece->glyphs[size_t(k - piece->first)] : glyphs[size_t(k)];
        if (glyph.cluster < 0 || glyph.inCluster)
            continue;
        const Shaping& shaping = piece ? piece->shaping : m_shaping;
        const CLinePart::Cluster& cluster = shaping.clusters[size_t(glyph.cluster)];
        // Cut by the part's end (never by a line's): drawn by character.
        if (cluster.end > line.m_nEnd)
            continue;
        if (line.m_clusterOf.empty())
            line.m_clusterOf.assign(size_t(line.m_nEnd - line.m_nFirst), -1);
        CLinePart::Cluster own = cluster;
        own.glyphBegin = int(line.m_shaped.size());
        line.m_shaped.insert(line.m_shaped.end(), shaping.glyphs.begin() + cluster.glyphBegin,
                             shaping.glyphs.begin() + cluster.glyphEnd);
        own.glyphEnd = int(line.m_shaped.size());
        if (line.m_caretSteps.empty())
            line.m_caretSteps.assign(size_t(line.m_nEnd - line.m_nFirst), 0);
        for (int m = cluster.first; m < cluster.end; ++m) {
            line.m_clusterOf[size_t(m - line.m_nFirst)] = int(line.m_clusters.size());
            line.m_caretSteps[size_t(m - line.m_nFirst)] =
                piece ? piece->glyphs[size_t(m - piece->first)].caretStep : glyphs[size_t(m)].caretStep;
        }
        line.m_clusters.push_back(own);
    }
}

bool CCompositor::CutsJoinedWord(const std::vector<Glyph>& glyphs, int at) const
{
    const int n = int(glyphs.size());
    int before = at - 1, after = at;
    while (before >= 0 && glyphs[size_t(before)].kind == Glyph::SoftHyphen)
        --before;
    while (after < n && glyphs[size_t(after)].kind == Glyph::SoftHyphen)
        ++after;
    if (before < 0 || after >= n)
        return false;
    const Glyph& left = glyphs[size_t(before)];
    const Glyph& right = glyphs[size_t(after)];
    return left.kind == Glyph::Char && right.kind == Glyph::Char && left.run >= 0 && left.run == right.run &&
           m_runs[size_t(left.run)].complex;
}

namespace {

template <typename G>
bool InWord(const G& glyph, int run)
{
    return glyph.kind == G::SoftHyphen || (glyph.kind == G::Char && glyph.run == run);
}

} // namespace

int CCompositor::WordStart(const std::vector<Glyph>& glyphs, int at, int limit) const
{
    int k = at;
    while (k > limit && glyphs[size_t(k - 1)].kind == Glyph::SoftHyphen)
        --k;
    const int run = k > limit ? glyphs[size_t(k - 1)].run : -1;
    while (k > limit && InWord(glyphs[size_t(k - 1)], run))
        --k;
    // Whole clusters of the paragraph's shaping.
    while (k > limit && glyphs[size_t(k)].inCluster)
        --k;
    return k;
}

int CCompositor::WordEnd(const std::vector<Glyph>& glyphs, int at, int limit) const
{
    int k = at;
    while (k < limit && glyphs[size_t(k)].kind == Glyph::SoftHyphen)
        ++k;
    const int run = k < limit ? glyphs[size_t(k)].run : -1;
    while (k < limit && InWord(glyphs[size_t(k)], run))
        ++k;
    while (size_t(k) < glyphs.size() && glyphs[size_t(k)].inCluster)
        ++k;
    return k;
}

std::shared_ptr<const CCompositor::Piece> CCompositor::ShapePiece(const std::vector<Glyph>& glyphs, int first,
                                                                  int end)
{
    // A stretch tried again, or the cut measured before it is made.
    if (m_lastPiece && m_lastPiece->first == first && m_lastPiece->end == end)
        return m_lastPiece;
    Piece piece;
    piece.first = first;
    piece.end = end;
    piece.glyphs.assign(glyphs.begin() + first, glyphs.begin() + end);
    QString text;
    std::vector<int> unitGlyph;
    int run = -1;
    for (int k = first; k < end; ++k) {
        Glyph& glyph = piece.glyphs[size_t(k - first)];
        const bool softHyphen = glyph.kind == Glyph::SoftHyphen;
        if (!softHyphen && ((glyph.kind != Glyph::Char && glyph.kind != Glyph::Space) || glyph.run < 0 ||
                            (run >= 0 && glyph.run != run)))
            continue;
        glyph.cluster = -1;
        glyph.inCluster = false;
        glyph.caretStep = 0;
        if (softHyphen)
            continue;
        glyph.advance = 0;
        run = glyph.run;
        for (int u = AppendCharacter(text, glyph.ch); u > 0; --u)
            unitGlyph.push_back(k);
    }
    if (run < 0)
        return std::make_shared<const Piece>(std::move(piece));
    const ShapingRun& shaping = m_runs[size_t(run)];
    ShapeOptions options;
    if (shaping.rightToLeft)
        options.direction = TextDirection::RightToLeft;
    AddShapedRun(m_fonts.Shape(text, shaping.handle, options), text, unitGlyph, shaping.complex, shaping.rightToLeft,
                 piece.glyphs, first, piece.shaping);
    m_lastPiece = std::make_shared<const Piece>(std::move(piece));
    return m_lastPiece;
}

void CCompositor::PlaceVisually(CLinePart& line, const Part& part, const std::vector<Glyph>& glyphs) const
{
    const int count = part.end - part.first;
    std::vector<std::uint8_t> levels(m_levels.begin() + part.first, m_levels.begin() + part.end);
    if (std::all_of(levels.begin(), levels.end(), [](std::uint8_t l) { return l == 0; }))
        return;
    // Spaces and ends at the line's end take the paragraph's level.
    long long trailing = 0;
    for (int k = count; k-- > 0;) {
        const Glyph::Kind kind = glyphs[size_t(part.first + k)].kind;
        if (kind != Glyph::Space && kind != Glyph::Tab && kind != Glyph::Eop && kind != Glyph::HardEnd)
            break;
        levels[size_t(k)] = std::uint8_t(m_nBaseLevel);
        // Set right to left, they stand left of the text and hang out of
        // the stretch there, as they hang past its right end otherwise.
        if (m_nBaseLevel % 2)
            trailing += line.m_advances[size_t(k)];
    }
    long long x = (long long)line.m_nX - trailing;
    for (int logical : BidiParagraph::VisualOrder(levels)) {
        line.m_glyphX.Edit()[size_t(logical)] = Snap(int(std::clamp<long long>(x, INT_MIN, INT_MAX)));
        x += line.m_advances[size_t(logical)];
    }
    line.m_levels = std::move(levels);
}

void CCompositor::AnalyseParagraph(const CParagraph& paragraph)
{
    const int n = paragraph.size();
    QString text;
    text.reserve(n);
    std::vector<int> unitGlyph;
    unitGlyph.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const char32_t c = AnalysisChar(*paragraph[i].GetGlyph());
        if (QChar::requiresSurrogates(c)) {
            text += QChar(QChar::highSurrogate(c));
            text += QChar(QChar::lowSurrogate(c));
            unitGlyph.push_back(i);
        } else {
            text += QChar(char16_t(c));
        }
        unitGlyph.push_back(i);
    }
    // Where lines may end, by the Unicode rules for the text.
    thread_local const LineBreakFinder finder;
    m_breakBefore.assign(size_t(n) + 1, 0);
    for (const LineBreakOpportunity& b : finder.Find(text))
        m_breakBefore[size_t(unitGlyph[size_t(b.position)])] = 1;
    m_nSteps += n;
    // Script runs only where a script beyond Latin may stand.
    m_scriptRuns.clear();
    m_complexScript.clear();
    if (std::any_of(text.begin(), text.end(), IsBeyondLatin)) {
        const std::vector<ScriptRun> runs = ScriptRunFinder::Find(text);
        if (runs.size() > 1 || (runs.size() == 1 && !IsSimpleScript(runs.front().script))) {
            m_scriptRuns.assign(size_t(n), 0);
            for (size_t r = 0; r < runs.size(); ++r) {
                m_complexScript.push_back(!IsSimpleScript(runs[r].script));
                for (int u = runs[r].start; u < runs[r].end && size_t(u) < unitGlyph.size(); ++u)
                    m_scriptRuns[size_t(unitGlyph[size_t(u)])] = int(r);
            }
        }
    }
    // Levels only where some text runs right to left. The paragraph's
    // direction is that of its first strong character.
    m_levels.clear();
    m_nBaseLevel = 0;
    if (!BidiParagraph::MayHaveRightToLeft(text))
        return;
    const BidiParagraph bidi(text, BidiParagraph::Base::Auto);
    m_nBaseLevel = bidi.GetBaseLevel() % 2;
    if (bidi.IsPlainLeftToRight())
        return;
    m_levels.assign(size_t(n), 0);
    for (size_t u = unitGlyph.size(); u-- > 0;)
        m_levels[size_t(unitGlyph[u])] = bidi.GetLevels()[u];
}

void CCompositor::ExpandField(const CParagraph& paragraph, int i, Glyph& out)
{
    // Fields are set as the text they expand to, measured in its own sets.
    std::vector<CLogGlyphState> shown;
    const bool inArea = m_nFieldColumn >= 0 && m_nFieldColumn < int(m_areas.size());
    m_pExpander->SetColumn(inArea ? m_areas[size_t(m_nFieldColumn)].column : nullptr);
    try {
        shown = m_pExpander->Expand(paragraph[i], CLogPos(paragraph.GetStory(), paragraph.GetIndex(), i));
    } catch (const std::exception&) {
        m_pExpander->SetColumn(nullptr);
        return;
    }
    m_pExpander->SetColumn(nullptr);
    SetShownText(i, std::move(shown), out);
}

void CCompositor::SetShownText(int i, std::vector<CLogGlyphState> shown, Glyph& out)
{
    FieldText field;
    for (const CLogGlyphState& g : shown) {
        int adv = 0;
        if (g.GetGlyph() && g.GetGlyph()->IsChar()) {
            const char32_t c = g.GetGlyph()->Get();
            const FontInfo& font = GetFont(g.GetAtts());
            adv = m_fonts.Shape(QString::fromUcs4(&c, 1), font.handle, ShapeOptions()).advance;
            out.ascent = std::max(out.ascent, font.metrics.ascent);
            out.descent = std::max(out.descent, font.metrics.descent);
        }
        field.advances.push_back(adv);
        // Sizes read from a file can be absurd: the sum stops at the largest width.
        out.advance = int(std::min<long long>(std::numeric_limits<int>::max(), (long long)out.advance + adv));
        m_madeAtts.push_back(g.GetAttsPtr());
    }
    field.shaped = ShapeGenerated(shown, field.shaping);
    if (field.shaped) {
        field.advances = field.shaping.advances;
        long long width = 0;
        for (int adv : field.advances)
            width += adv;
        out.advance = int(std::clamp<long long>(width, 0, INT_MAX / 4));
    }
    field.shown = std::move(shown);
    m_fields[i] = std::move(field);
}

bool CCompositor::ShapeGenerated(const std::vector<CLogGlyphState>& shown, GeneratedText& out)
{
    const size_t n = shown.size();
    QString text;
    std::vector<int> unitGlyph;
    for (size_t k = 0; k < n; ++k) {
        const CGlyph* glyph = shown[k].GetGlyph();
        const char32_t c = glyph && glyph->IsChar() ? glyph->Get() : 0xFFFC;
        for (int u = AppendCharacter(text, c); u > 0; --u)
            unitGlyph.push_back(int(k));
    }
    if (!std::any_of(text.begin(), text.end(), IsBeyondLatin))
        return false;
    std::vector<int> scriptOf(n, 0);
    std::vector<char> complex;
    const std::vector<ScriptRun> runs = ScriptRunFinder::Find(text);
    for (size_t r = 0; r < runs.size(); ++r) {
        complex.push_back(!IsSimpleScript(runs[r].script));
        for (int u = runs[r].start; u < runs[r].end && size_t(u) < unitGlyph.size(); ++u)
            scriptOf[size_t(unitGlyph[size_t(u)])] = int(r);
    }
    // In the paragraph's direction, as the text around it.
    std::vector<std::uint8_t> levels(n, 0);
    if (BidiParagraph::MayHaveRightToLeft(text)) {
        const BidiParagraph bidi(text, m_nBaseLevel % 2 ? BidiParagraph::Base::RightToLeft
                                                        : BidiParagraph::Base::LeftToRight);
        for (size_t u = unitGlyph.size(); u-- > 0;)
            levels[size_t(unitGlyph[u])] = bidi.GetLevels()[u];
    }
    if (std::none_of(complex.begin(), complex.end(), [](char c) { return c; }) &&
        std::none_of(levels.begin(), levels.end(), [](std::uint8_t l) { return l % 2; }))
        return false;
    const auto isChar = [&](size_t k) { return shown[k].GetGlyph() && shown[k].GetGlyph()->IsChar(); };
    std::vector<Glyph> glyphs(n);
    // Runs of one set, direction and script.
    for (size_t k = 0; k < n;) {
        if (!isChar(k)) {
            glyphs[k].kind = Glyph::Object;
            ++k;
            continue;
        }
        QString runText;
        std::vector<int> runUnits;
        size_t e = k;
        while (e < n && isChar(e) && shown[e].GetAtts() == shown[k].GetAtts() && levels[e] == levels[k] &&
               scriptOf[e] == scriptOf[k]) {
            const char32_t c = shown[e].GetGlyph()->Get();
            for (int u = AppendCharacter(runText, c); u > 0; --u)
                runUnits.push_back(int(e));
            ++e;
        }
        const bool rightToLeft = levels[k] % 2;
        ShapeOptions options;
        if (rightToLeft)
            options.direction = TextDirection::RightToLeft;
        AddShapedRun(m_fonts.Shape(runText, GetFont(shown[k].GetAtts()).handle, options), runText, runUnits,
                     complex[size_t(scriptOf[k])], rightToLeft, glyphs, 0, out.shaping);
        k = e;
    }
    out.advances.clear();
    out.clusterOf.clear();
    out.caretSteps.clear();
    for (const Glyph& glyph : glyphs) {
        out.advances.push_back(glyph.advance);
        out.clusterOf.push_back(glyph.cluster);
        out.caretSteps.push_back(glyph.caretStep);
    }
    out.levels = levels;
    out.offsets.assign(n, 0);
    long long x = 0;
    for (int logical : BidiParagraph::VisualOrder(levels)) {
        out.offsets[size_t(logical)] = int(std::clamp<long long>(x, INT_MIN, INT_MAX));
        x += out.advances[size_t(logical)];
    }
    return true;
}

void CCompositor::AddGenerated(CLinePart& line, const std::vector<CLogGlyphState>& shown,
                               const std::vector<int>& advances, const GeneratedText* shaped, long long x) const
{
    const int base = int(line.m_generated.size());
    std::vector<int> lineCluster(shaped ? shaped->shaping.clusters.size() : 0, -1);
    // Once some generated text of the line is shaped, every generated glyph
    // has its entry.
    const bool tracked = shaped || !line.m_generatedClusterOf.empty();
    if (tracked)
        line.m_generatedClusterOf.resize(size_t(base), -1);
    long long pen = x;
    for (size_t k = 0; k < shown.size(); ++k) {
        line.m_generated.push_back(shown[k]);
        const long long at = shaped ? x + shaped->offsets[k] : pen;
        line.m_generatedX.push_back(Snap(int(std::clamp<long long>(at, INT_MIN, INT_MAX))));
        line.m_generatedAdvances.push_back(advances[k]);
        pen += advances[k];
        if (!tracked)
            continue;
        const int cluster = shaped ? shaped->clusterOf[k] : -1;
        if (cluster >= 0 && lineCluster[size_t(cluster)] < 0) {
            const CLinePart::Cluster& source = shaped->shaping.clusters[size_t(cluster)];
            CLinePart::Cluster own = source;
            own.first += base;
            own.end += base;
            own.glyphBegin = int(line.m_shaped.size());
            line.m_shaped.insert(line.m_shaped.end(), shaped->shaping.glyphs.begin() + source.glyphBegin,
                                 shaped->shaping.glyphs.begin() + source.glyphEnd);
            own.glyphEnd = int(line.m_shaped.size());
            lineCluster[size_t(cluster)] = int(line.m_generatedClusters.size());
            line.m_generatedClusters.push_back(own);
        }
        line.m_generatedClusterOf.push_back(cluster >= 0 ? lineCluster[size_t(cluster)] : -1);
    }
}

} // namespace Story
