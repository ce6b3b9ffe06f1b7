#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CRect.h"
#include "platform/story/layout/CCompositionRecord.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/layout/CSpan.h"
#include "platform/story/layout/FontTypes.h"

namespace Story {

class CColumn;
class CFieldExpander;
class CFrame;
class CGlyphAtts;
class CHyphenator;
class CParaAtts;
class CParagraph;
class CWrapShape;
class FontProvider;
using CWrapShapes = std::vector<Kernel::CPtr<CWrapShape>>;

// Sets the lines of paragraphs into a layout's columns: bands and their
// stretches around and inside wrap shapes, line breaks with soft and
// automatic hyphens, tabs, indents, leading, alignment and justification,
// list markers, drop caps, breaks to the next column, frame or page, and
// keeps and widows. One compositor serves one pass over a layout.
class CCompositor
{
public:
    // One column to compose into, in chain order; the last is the
    // overflow column, which has no bottom.
    struct Area
    {
        CRect box;
        const CWrapShapes* shapes = nullptr;
        CFrame* frame = nullptr;
        CColumn* column = nullptr;
        // Lines hang from the box's top-left without a width limit; the
        // layout aligns them on the origin afterwards.
        bool artistic = false;
    };

    CCompositor(std::vector<Area> areas, FontProvider& fonts, CHyphenator* hyphenator, double scale,
                int precision, CFieldExpander* expander = nullptr);
    ~CCompositor();

    // Appends the lines of the paragraph set from the cursor; answers where
    // the next paragraph starts. `newColumn` starts it in the next column
    // unless the cursor is already at a column's top. `listNumber` is the
    // paragraph's number in its list (1 for the first).
    CComposeCursor ComposeParagraph(CParagraph& paragraph, const CComposeCursor& at,
                                    std::vector<CComposedLine>& out, bool newColumn, int listNumber);
    // Of the paragraph composed last: how far down its lines and the bands
    // tried for them reached, and whether it holds an object (objects are
    // told where they stand).
    int GetLastReach() const { return m_nReach; }
    bool LastHeldObjects() const { return m_bObjects; }
    // Whether it holds a field, which shows what its column makes of it.
    bool LastHeldFields() const { return m_bFields; }
    const Area& GetArea(int column) const { return m_areas[size_t(column)]; }
    // A floating object's shape, stored when it was placed, that the rest
    // of the column flows around; false when the column has it already.
    bool AddFloating(int column, CWrapShape* shape);
    // Whether no wrap shape of the column, floating ones placed so far
    // included, changes what any band within [top, bottom) can take.
    bool IsBandClear(int column, int top, int bottom);
    // Bands tried and lines set so far: the work done.
    long long GetSteps() const { return m_nSteps; }
    // Whole lines set so far.
    long long GetLines() const { return m_nLines; }
    // Between a column's text and its footnotes.
    static constexpr int kNoteSeparator = 6000;
    int GetOverflowIndex() const { return int(m_areas.size()) - 1; }
    // Where a line goes on after the cursor's column for a break of that
    // kind.
    CComposeCursor NextColumn(const CComposeCursor& cur, int breakType) const;
    // The line pitch the paragraph's leading rule gives a run of a font of
    // that ascent, descent and size.
    static int LineHeight(const CParaAtts& atts, int ascent, int descent, int size);

private:
    struct Glyph;
    struct Part;
    struct Piece;
    // Clusters drawn by glyph id, and their glyphs.
    struct Shaping
    {
        std::vector<CLinePart::Cluster> clusters;
        std::vector<CLinePart::ShapedGlyph> glyphs;
    };
    // One shaped run of the paragraph: its font and direction, and whether
    // its script joins or reorders its letters.
    struct ShapingRun
    {
        FontHandle handle;
        bool rightToLeft = false;
        bool complex = false;
    };
    struct FontInfo
    {
        FontHandle handle;
        FontMetrics metrics;
        int hyphenAdvance = 0;
    };

    // Text the composition makes (a list marker, what a field shows),
    // shaped as the paragraph's text is.
    struct GeneratedText
    {
        std::vector<int> advances;
        std::vector<int> offsets; // from the text's left edge, as it shows
        std::vector<int> clusterOf;
        std::vector<int> caretSteps;
        std::vector<std::uint8_t> levels;
        Shaping shaping;
    };
    struct FieldText
    {
        std::vector<CLogGlyphState> shown;
        std::vector<int> advances;
        bool shaped = false;
        GeneratedText shaping;
    };

    const FontInfo& GetFont(const CGlyphAtts* atts);
    // Shapes generated text whose letters join or that runs right to left;
    // false for text of letters that stand alone left to right, which is
    // set one character after another.
    bool ShapeGenerated(const std::vector<CLogGlyphState>& shown, GeneratedText& out);
    // Appends generated text to the line, its left edge at x.
    void AddGenerated(CLinePart& line, const std::vector<CLogGlyphState>& shown, const std::vector<int>& advances,
                      const GeneratedText* shaped, long long x) const;
    void Measure(const CParagraph& paragraph, std::vector<Glyph>& glyphs);
    // Measures, or takes what measuring gave the paragraph in an earlier
    // composition on this thread when nothing it reads has changed since.
    struct Measured;
    void MeasureOrReuse(const CParagraph& paragraph, std::vector<Glyph>& glyphs);
    // The break opportunities and bidi levels of the paragraph's glyphs.
    void AnalyseParagraph(const CParagraph& paragraph);
    // Sets the part's glyphs left to right in their visual order.
    void PlaceVisually(CLinePart& line, const Part& part, const std::vector<Glyph>& glyphs) const;
    // Takes the advances of one shaped run onto its glyphs (`unitGlyph`:
    // the glyph of each code unit of `text`), a cluster's onto its first.
    // Clusters that are not one character in its own glyph are kept for the
    // lines; they are drawn by glyph id in a run whose script joins or
    // reorders its letters (`byId`), set right to left, or with marks
    // placed off their letter. A ligature of a simple script left to right
    // is drawn by its characters: the drawing's shaping gives it again.
    // `glyphs` holds the paragraph's glyphs from `base` on.
    void AddShapedRun(const ShapedRun& run, QStringView text, const std::vector<int>& unitGlyph, bool byId,
                      bool rightToLeft, std::span<Glyph> glyphs, int base, Shaping& out);
    // Gives the line the clusters that lie whole in it, those of the
    // pieces shaped again for it before the paragraph's.
    void AttachClusters(CLinePart& line, const std::vector<Glyph>& glyphs,
                        std::initializer_list<const Piece*> pieces) const;
    // Whether a line ending before glyph `at` cuts a word whose letters
    // join or reorder (the forms shaping gave it then need the cut).
    bool CutsJoinedWord(const std::vector<Glyph>& glyphs, int at) const;
    // The word's letters of the shaping run around `at`, back to `limit`
    // or on up to it.
    int WordStart(const std::vector<Glyph>& glyphs, int at, int limit) const;
    int WordEnd(const std::vector<Glyph>& glyphs, int at, int limit) const;
    // Glyphs [first, end) of one run shaped alone, as a word ended at
    // both ends is.
    std::shared_ptr<const Piece> ShapePiece(const std::vector<Glyph>& glyphs, int first, int end);
    bool BreaksBefore(int glyph) const
    {
        return glyph >= 0 && size_t(glyph) < m_breakBefore.size() && m_breakBefore[size_t(glyph)];
    }
    void ExpandField(const CParagraph& paragraph, int i, Glyph& out);
    // Glyph i shows the text in its place: measured, and set as a field's
    // text is.
    void SetShownText(int i, std::vector<CLogGlyphState> shown, Glyph& out);
    // Lines of the paragraph from the cursor, with a new column forced
    // before each glyph index in `breaks`.
    CComposeCursor ComposeLines(CParagraph& paragraph, const std::vector<Glyph>& glyphs, CComposeCursor cur,
                                std::vector<CComposedLine>& out, const std::set<int>& breaks, int listNumber);

    // A list's marker, shaped in its own attributes; no glyphs when the
    // paragraph is not in a list.
    struct ListMarker
    {
        std::vector<CLogGlyphState> glyphs;
        std::vector<int> advances;
        GeneratedText shaped;
        bool isShaped = false;
        int width = 0; // with the gap before the text
    };
    ListMarker ShapeListMarker(CParagraph& paragraph, const CParaAtts& atts, int listNumber);
    // A drop cap: glyphs [0, end) enlarged to span `lines` lines; none
    // when lines is 0.
    struct DropCap
    {
        int lines = 0;
        int end = 0;
        int width = 0;
        int gap = 0;
        std::vector<int> advances;
        int ascent = 0;
        int descent = 0;
        Kernel::CPtr<const CGlyphAtts> atts;
        GeneratedText shaped;
        bool isShaped = false;
    };
    DropCap ShapeDropCap(CParagraph& paragraph, const std::vector<Glyph>& glyphs, const CParaAtts& atts);
    // Fits the glyphs from g into the band's stretches, trying a taller
    // band when the line's own height needs one; false when nothing fits
    // and the line must move down past a wrap shape. h is the line's height.
    bool FitLine(const std::vector<Glyph>& glyphs, int g, CSpans spans, const CSpan& extent, int top, int column,
                 int minWidth, int columnLeft, bool inOverflow, const CParaAtts& atts, bool hyphenate,
                 std::vector<Part>& parts, int& next, int& h);
    // What the parts of one whole line share.
    struct LineFrame
    {
        int top = 0;
        int height = 0;
        int baseline = 0;
        int ascent = 0;
        int descent = 0;
        int leading = 0;
        int wholeLine = 0;
        bool lastInWholeLine = false;
        int dropLines = 0;
        int dropEnd = 0;
        int align = 0;
        int markerX = 0;
    };
    CLinePart MakeDropCapLine(CParagraph& paragraph, const DropCap& drop, int left, int top, int baseline) const;
    // One part of a line, aligned and justified, with the marker when one
    // is given; endX is where its last glyph ends.
    CLinePart MakeLine(CParagraph& paragraph, const std::vector<Glyph>& glyphs, const Part& part,
                       const LineFrame& frame, const ListMarker* marker, long long& endX) const;
    // Tells the objects of glyphs [g, next) where their line put them.
    enum class ObjectsPlaced
    {
        Done,
        Redo,   // a floating object now shapes the line's band
        MoveOn, // an object does not fit: the line goes to the next column
    };
    ObjectsPlaced PlaceLineObjects(CParagraph& paragraph, int g, int next, const Area& area,
                                   const CComposeCursor& cur, int overflow, int top, int h,
                                   const std::vector<CComposedLine>& out, size_t lineStart);
    // Fills one stretch from glyph g; answers the end.
    int FillPart(const std::vector<Glyph>& glyphs, int g, int left, int right, int columnLeft,
                 const CParaAtts& atts, bool hyphenate, Part& part, bool emergency);
    int TabAdvance(const std::vector<Glyph>& glyphs, int i, int x, int columnLeft, const CParaAtts& atts,
                   WORD& leader) const;
    int Snap(int v) const;
    // The column's wrap shapes with those floating objects placed there.
    const CWrapShapes& Shapes(int column);
    // The stretches of a band of the column, noting how far down it reaches.
    CSpans Bands(const CSpan& extent, int top, int bottom, int column, int minWidth);
    // The lines of the footnotes marked in glyphs [first, end), set from
    // the top of a note area as wide as the column; answers their height.
    int ComposeNotes(const CParagraph& paragraph, int first, int end, const Area& area,
                     std::vector<std::shared_ptr<const CLinePart>>& lines);

    std::vector<Area> m_areas;
    // The area whose column fields are expanded for.
    int m_nFieldColumn = 0;
    // Whether the expander hides the end of the paragraph being composed.
    bool m_bHiddenEop = false;
    const CWrapShapes m_noNoteShapes;
    FontProvider& m_fonts;
    CHyphenator* m_pHyphenator;
    CFieldExpander* m_pExpander;
    // What each field of the paragraph being composed shows, and the
    // advance of each of those glyphs.
    std::unordered_map<int, FieldText> m_fields;
    // Of the paragraph being composed: whether a line may end before each
    // glyph, and each glyph's bidi level (empty when all runs left to right).
    std::vector<char> m_breakBefore;
    std::vector<std::uint8_t> m_levels;
    int m_nBaseLevel = 0;
    // Of the paragraph: each glyph's script run (empty when it has one
    // run), and whether a run's script joins or reorders its letters.
    std::vector<int> m_scriptRuns;
    std::vector<char> m_complexScript;
    // The paragraph's clusters drawn by glyph id, and its shaped runs.
    Shaping m_shaping;
    std::vector<ShapingRun> m_runs;
    // The piece shaped last, asked for again when a stretch is tried again.
    std::shared_ptr<const Piece> m_lastPiece;
    double m_dScale;
    int m_nPrecision;
    std::unordered_map<const CGlyphAtts*, FontInfo> m_fontCache;
    // Sets made here stay alive while their address keys the cache.
    std::vector<Kernel::CPtr<const CGlyphAtts>> m_madeAtts;
    long long m_nSteps = 0;
    long long m_nLines = 0;
    int m_nReach = 0;
    bool m_bObjects = false;
    bool m_bFields = false;
    std::vector<CWrapShapes> m_floating;
    std::vector<CWrapShapes> m_merged;
    // Objects that already took their line on from a column.
    std::set<std::pair<const void*, int>> m_movedOn;
};

} // namespace Story
