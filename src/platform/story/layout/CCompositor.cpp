#include "platform/story/layout/CCompositor.h"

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
    return int(std::clamp<long long>(value, INT_MIN / 4, INT_MAX / 4));
}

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

// Tab stops every half inch where the paragraph sets none.
constexpr int kDefaultTabInterval = 36000;
constexpr char32_t kSoftHyphen = 0xAD;
constexpr int kMaxHyphenatedWord = 64;
constexpr qsizetype kMaxShapedRun = 1024;

bool IsWordChar(char32_t c)
{
    return QChar::isLetterOrNumber(c) || c == u'\'';
}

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

struct CCompositor::Glyph
{
    enum Kind : unsigned char
    {
        Char,
        Space,
        Tab,
        SoftHyphen,
        HardEnd,
        Eop,
        Object
    };
    Kind kind = Char;
    int advance = 0;
    int ascent = 0;
    int descent = 0;
    int leading = 0;
    int size = 0;
    int breakType = -1;
    char32_t ch = 0;
    int hyphenAdvance = 0;
    // The cluster drawn by glyph id the glyph belongs to, or -1; whether
    // it is not the cluster's first (no line ends before it).
    int cluster = -1;
    bool inCluster = false;
    // Which character of its cluster the glyph starts; -1 for a mark.
    int caretStep = 0;
    // The shaping run (m_runs) the glyph's character was shaped in, or -1.
    int run = -1;
};

struct CCompositor::Piece
{
    int first = 0;
    int end = 0;
    // Glyphs [first, end) as shaped alone, with their clusters.
    std::vector<Glyph> glyphs;
    Shaping shaping;

    bool Covers(int k) const { return k >= first && k < end; }
};

struct CCompositor::Part
{
    int first = 0;
    int end = 0;
    int left = 0;
    int right = 0;
    std::vector<int> advances;
    std::vector<std::pair<int, WORD>> leaders;
    bool hyphenated = false;
    bool hardEnd = false;
    bool eop = false;
    int hardType = -1;
    // The words the part's ends cut, shaped as ended there.
    std::shared_ptr<const Piece> head;
    std::shared_ptr<const Piece> tail;
};

CCompositor::CCompositor(std::vector<Area> areas, FontProvider& fonts, CHyphenator* hyphenator, double scale,
                         int precision, CFieldExpander* expander)
    : m_areas(std::move(areas)), m_fonts(fonts), m_pHyphenator(hyphenator), m_pExpander(expander), m_dScale(scale),
      m_nPrecision(std::max(precision, 1)), m_floating(m_areas.size()), m_merged(m_areas.size())
{
}

CCompositor::~CCompositor() = default;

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

bool CCompositor::AddFloating(int column, CWrapShape* shape)
{
    CWrapShapes& shapes = m_floating[size_t(column)];
    if (std::find_if(shapes.begin(), shapes.end(), [&](const auto& s) { return s.get() == shape; }) != shapes.end())
        return false;
    shapes.emplace_back(shape);
    return true;
}

bool CCompositor::IsBandClear(int column, int top, int bottom)
{
    for (const auto& shape : Shapes(column))
        if (shape->IsColumn() ? shape->GetWrapStyle() != WrapStyle::None : shape->MeetsBand(top, bottom))
            return false;
    return true;
}

CSpans CCompositor::Bands(const CSpan& extent, int top, int bottom, int column, int minWidth)
{
    m_nReach = std::max(m_nReach, bottom);
    return CBandIntervals::Get(extent, top, bottom, Shapes(column), minWidth);
}

int CCompositor::Snap(int v) const
{
    if (m_nPrecision <= 1)
        return v;
    const long long q = m_nPrecision;
    const long long r = ((long long)v + (v >= 0 ? q / 2 : -q / 2)) / q * q;
    return int(std::clamp<long long>(r, INT_MIN, INT_MAX));
}

const CCompositor::FontInfo& CCompositor::GetFont(const CGlyphAtts* atts)
{
    auto it = m_fontCache.find(atts);
    if (it != m_fontCache.end())
        return it->second;
    FontRequest request = FontRequest::FromAtts(*atts);
    request.size = int(std::lround(request.size * m_dScale));
    FontInfo info;
    info.handle = m_fonts.ResolveRequest(request);
    info.metrics = m_fonts.GetMetrics(info.handle);
    info.hyphenAdvance = m_fonts.Shape(u"-", info.handle, ShapeOptions()).advance;
    return m_fontCache.emplace(atts, info).first->second;
}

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
    return int(std::clamp<long long>(h, 1, INT_MAX / 4));
}

int CCompositor::TabAdvance(const std::vector<Glyph>& glyphs, int i, int x, int columnLeft, const CParaAtts& atts,
                            WORD& leader) const
{
    const int pos = x - columnLeft;
    const auto* stops = dynamic_cast<const CTabStops*>(atts.Get(ParaAtt::TabStops));
    const CTabStop* stop = stops ? stops->FindAfter(pos) : nullptr;
    leader = 0;
    if (!stop) {
        const long long next = ((long long)pos / kDefaultTabInterval + 1) * kDefaultTabInterval;
        return int(std::min<long long>(next - pos, INT_MAX / 4));
    }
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
        if (stop->type == CTabStop::Decimal && (g.ch == u'.' || g.ch == u','))
            break;
        width += g.advance;
    }
    if (stop->type == CTabStop::Centre)
        width /= 2;
    return int(std::clamp<long long>(toStop - width, 0, INT_MAX / 4));
}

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
        const long long room = (long long)std::max(right - left, 1) * 5 / 4;
        int reach = g;
        for (long long width = 0; reach < n && width <= room; ++reach)
            width += std::max(glyphs[size_t(reach)].advance, 0);
        part.head = ShapePiece(glyphs, g, WordEnd(glyphs, g, reach));
    }
    const auto at = [&](int k) -> const Glyph& {
        return part.head && part.head->Covers(k) ? part.head->glyphs[size_t(k - part.head->first)] : glyphs[size_t(k)];
    };
    // How much wider the part's text before `end` grows when the word
    // there is cut and ends in the forms of a word's end.
    const auto cutWidening = [&](int end, long long xAtEnd) -> long long {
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
    auto cut = [&](int end, bool hyphenated) {
        part.advances.resize(size_t(end - g));
        while (!part.leaders.empty() && part.leaders.back().first >= end)
            part.leaders.pop_back();
        part.hyphenated = hyphenated;
        part.end = end;
        if (end < n && CutsJoinedWord(glyphs, end)) {
            part.tail = ShapePiece(glyphs, WordStart(glyphs, end, g), end);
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
        xs.push_back(x);
        if (G.kind == Glyph::HardEnd || G.kind == Glyph::Eop) {
            part.advances.push_back(G.kind == Glyph::Eop ? G.advance : 0);
            part.hardEnd = true;
            part.eop = G.kind == Glyph::Eop;
            part.hardType = G.breakType;
            part.end = i + 1;
            return part.end;
        }
        int adv = G.advance;
        if (G.kind == Glyph::Tab) {
            WORD leader = 0;
            adv = TabAdvance(glyphs, i, int(std::min<long long>(x, INT_MAX / 4)), columnLeft, atts, leader);
            if (leader)
                part.leaders.emplace_back(i, leader);
        }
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
                if (word.size() == we - ws) {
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
                    if (xs[size_t(from - g)] + width <= right || back <= g)
                        break;
                    i = back;
                    part.advances.resize(size_t(i - g));
                }
                return cut(i, false);
            }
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

CComposeCursor CCompositor::NextColumn(const CComposeCursor& cur, int breakType) const
{
    const int overflow = GetOverflowIndex();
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
    if (newColumn && !cur.atTop)
        cur = NextColumn(cur, Break::Column);
    // Fields expand once per paragraph, for the column it starts in.
    m_nFieldColumn = cur.column;
    m_bHiddenEop = m_pExpander && m_pExpander->IsHiddenEop(paragraph);
    m_nReach = cur.y;
    m_bObjects = false;
    m_bFields = false;
    std::vector<Glyph> glyphs;
    MeasureOrReuse(paragraph, glyphs);
    const bool keepTogether = atts.Get(ParaBool::KeepTogether);
    const bool widows = atts.Get(ParaBool::WidowControl);
    const size_t start = out.size();
    std::set<int> breaks;
    CComposeCursor end;
    for (int attempt = 0; attempt < 4; ++attempt) {
        out.resize(start);
        end = ComposeLines(paragraph, glyphs, cur, out, breaks, listNumber);
        // The column of each whole line and its first glyph.
        std::vector<std::pair<int, int>> lines;
        int lastWhole = -1;
        for (size_t k = start; k < out.size(); ++k) {
            if (out[k].noteOffset >= 0)
                continue;
            if (lines.empty() || out[k].part->GetWholeLine() != lastWhole)
                lines.emplace_back(out[k].column, out[k].part->GetFirst());
            lastWhole = out[k].part->GetWholeLine();
        }
        const int overflow = GetOverflowIndex();
        const bool spans = !lines.empty() && lines.front().first != lines.back().first;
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
        if (lines.size() >= 3 && lines[last].first != lines[last - 1].first &&
            breaks.insert(lines[last - 1].second).second)
            continue; // one line alone at a column's head: take one more
        return end;
    }
    return end;
}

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
    numbers[size_t(level)] = CNumberFormatter::Get(list->GetNumberFormat(), list->GetStartNumber() + listNumber - 1);
    QString text;
    // A stored marker may hold a tab, a NUL or a lone surrogate: no
    // character glyph stands for those.
    for (const char32_t c : list->GetMarkerText(numbers).ToQString().toUcs4())
        if (IsValidTextChar(c))
            text += QString::fromUcs4(&c, 1);
    if (text.isEmpty())
        text = list->GetType() == ParaList::Bullet ? QString(QChar(0x2022)) : numbers[size_t(level)].ToQString() + u'.';
    // The marker is in the list's own face, size and colour where
    // the list gives them, else in those of the paragraph's text.
    CGlyphAttsDelta flag;
    if (const CGlyphAttsDelta* own = list->GetGlyphAttsDelta())
        flag.Merge(*own);
    flag.Add(GlyphBool::IgnorableAtLineStart, true);
    const Kernel::CPtr<const CGlyphAtts> markerAtts = paragraph[0].GetAtts()->ApplyToCopy(flag);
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
        for (int k = 0; k < codes.size(); ++k)
            for (int u = 0; u < (codes[k] > 0xFFFF ? 2 : 1); ++u)
                unitCode.push_back(k);
        for (const ShapedGlyph& g : run.glyphs)
            if (g.cluster >= 0 && size_t(g.cluster) < unitCode.size())
                result.advances[size_t(unitCode[size_t(g.cluster)])] += g.advance;
    }
    long long width = font.metrics.emSize / 2;
    for (int a : result.advances)
        width += a;
    result.width = Bounded(width);
    return result;
}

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
    while (drop.end < n && glyphs[size_t(drop.end)].inCluster)
        ++drop.end;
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
        if (real <= h || attempt == 2) {
            h = std::max(real, attempt == 2 ? h : real);
            break;
        }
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
    if (p.hyphenated)
        width += glyphs[size_t(std::max(p.end - 1, p.first))].hyphenAdvance;
    const long long free = (long long)p.right - p.left - width;
    long long offset = 0;
    std::vector<int> justify(p.advances.size(), 0);
    const bool lastOfLine = p.hardEnd && (p.eop || p.hardType == Break::Line);
    const int align = frame.align;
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
        line.m_glyphX.push_back(Snap(int(std::clamp<long long>(x, INT_MIN, INT_MAX))));
        const int adv = p.advances[k] + justify[k];
        line.m_advances.push_back(adv);
        x += adv;
    }
    if (!m_levels.empty()) {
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
    if (!m_shaping.clusters.empty() || p.head || p.tail)
        AttachClusters(line, glyphs, {p.head.get(), p.tail.get()});
    // Most lines are not justified: they keep no row of zeros to copy.
    if (std::any_of(justify.begin(), justify.end(), [](int added) { return added != 0; }))
        line.m_justify = std::move(justify);
    line.m_nUsedWidth = int(std::clamp<long long>(width, 0, INT_MAX));
    endX = x;
    return line;
}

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
        size_t part = lineStart;
        while (part + 1 < out.size() && out[part].part->GetEnd() <= k)
            ++part;
        const CLayout* layout = area.column->GetLayout();
        CWrapShape* known = holder->GetLayoutInfo(layout);
        int effect = known ? int(OnPlacedEffect::WrapShapeStored)
                           : holder->OnPlaced(CLayPos(const_cast<CLayout*>(layout), cur.column, k,
                                                      out[part].part.get()));
        if (effect == OnPlacedEffect::WrapShapeStored && (known || (known = holder->GetLayoutInfo(layout)))) {
            if (AddFloating(cur.column, known))
                redo = known->MeetsBand(top, top + h);
        } else if (effect == OnPlacedEffect::DoesNotFit && !cur.atTop && cur.column < overflow &&
                   m_movedOn.insert({holder, cur.column}).second) {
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
    cur.runOn = false;
    if (runOn) {
        marker.glyphs.clear();
        drop.lines = 0;
    } else if (!cur.atTop) {
        cur.y = Bounded((long long)cur.y + std::max(atts.Get(ParaInt::SpaceBefore), 0));
    }
    int lastTop = cur.y;
    long long lineEndX = 0;
    int g = drop.lines > 0 ? drop.end : 0;
    int wholeLine = 0;
    while (g < n) {
        if (g > 0 && breaks.count(g) && !cur.atTop)
            cur = NextColumn(cur, Break::Column);
        const Area& area = m_areas[size_t(cur.column)];
        const bool inOverflow = cur.column >= overflow;
        const Glyph& g0 = glyphs[size_t(g)];
        int h = LineHeight(atts, g0.ascent, g0.descent, g0.size);
        const int firstHeight = h;
        const int top = cur.y;
        ++m_nSteps;
        if (!inOverflow && (long long)top + h + cur.notes > area.box.bottom) {
            cur = NextColumn(cur, Break::Column);
            continue;
        }
        const bool firstLine = wholeLine == 0;
        // Indents, caps and markers read from a file may be absurd: the
        // sums stay within the range the layout computes in.
        CSpan extent = {Bounded((long long)area.box.left + leftIndent + (firstLine ? firstIndent : 0)),
                        Bounded((long long)area.box.right - rightIndent)};
        if (firstLine && runOn && !cur.atTop && runOnX < extent.right)
            extent.left = std::max(extent.left, runOnX);
        const int capLeft = extent.left;
        if (wholeLine < drop.lines)
            extent.left = Bounded((long long)extent.left + drop.width + drop.gap);
        const int markerX = extent.left;
        if (firstLine && !marker.glyphs.empty())
            extent.left = std::max(Bounded((long long)extent.left + marker.width),
                                   Bounded((long long)area.box.left + leftIndent));
        const int minWidth = std::max(1, std::min(std::max(g0.size, 3600), extent.Width()));
        CSpans spans = Bands(extent, top, top + h, cur.column, minWidth);
        if (spans.empty()) {
            if (inOverflow) {
                spans = {{extent.left, std::max(extent.right, extent.left + 1)}};
            } else if (Shapes(cur.column).empty()) {
                // Nothing in this column can take text.
                cur = NextColumn(cur, Break::Column);
                continue;
            } else {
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
        const int noteHeight = ComposeNotes(paragraph, g, next, area, noteLines);
        const int notesNeeded = noteLines.empty() ? 0 : noteHeight + (cur.notes == 0 ? kNoteSeparator : 0);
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
        frame.baseline = Snap(top + h - frame.descent);
        frame.top = top;
        frame.height = h;
        frame.wholeLine = wholeLine;
        frame.dropLines = drop.lines;
        frame.dropEnd = drop.end;
        frame.align = align;
        frame.markerX = markerX;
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
            out.resize(lineStart);
            if (placed == ObjectsPlaced::MoveOn)
                cur = NextColumn(cur, Break::Column);
            continue;
        }
        if (!noteLines.empty()) {
            const int offset = cur.notes + (cur.notes == 0 ? kNoteSeparator : 0);
            for (auto& note : noteLines)
                out.push_back({cur.column, std::move(note), offset});
            cur.notes += notesNeeded;
        }
        g = next;
        ++wholeLine;
        ++m_nLines;
        m_nReach = std::max(m_nReach, top + std::max(firstHeight, h));
        lastTop = top;
        cur.y = Bounded((long long)top + h);
        cur.atTop = false;
        const Part& last = parts.back();
        if (last.hardEnd && !last.eop && last.hardType != Break::Line && cur.column < overflow &&
            !area.frame->IsIgnoreColumnBreakRequests())
            cur = NextColumn(cur, last.hardType);
    }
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
        if (note && note->GetType() == Note::Footnote && note->GetBody() && note->GetBody() != paragraph.GetStory())
            bodies.push_back(note->GetBody());
    }
    if (bodies.empty())
        return 0;
    // A note area without a bottom, as wide as the column.
    Area noteArea{CRect(area.box.left, 0, area.box.right, INT_MAX / 4), &m_noNoteShapes, CFrame::GetNullFrame(),
                  nullptr};
    CCompositor notes({noteArea}, m_fonts, m_pHyphenator, m_dScale, m_nPrecision, m_pExpander);
    CComposeCursor cur{0, 0, true, 0};
    std::vector<CComposedLine> out;
    for (CStory* body : bodies)
        for (int p = 0; p < body->GetParagraphCount(); ++p)
            cur = notes.ComposeParagraph(*body->GetParagraph(p), cur, out, false, 0);
    m_nSteps += notes.GetSteps();
    for (CComposedLine& line : out)
        lines.push_back(std::move(line.part));
    return cur.y;
}

} // namespace Story
