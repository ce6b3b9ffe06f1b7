#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "model/ColourScheme.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fonts/CGDIFont.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/visitors/CVisitorGlyph.h"
#include "platform/story/visitors/CVisitorLayout.h"

class Frame;
class LineAtt;
namespace VorelGDI {
class CRenderContextStack;
} // namespace VorelGDI
namespace Story {
class CComposedColumn;
class CGlyphAtts;
class CTabStop;
} // namespace Story

// Draws composed text into a render stack: each run's characters are
// gathered with the advances composition gave them and drawn in one text
// call whenever anything about them changes; highlights, drawn underlines,
// tab leaders, paragraph rules, the note separator, inline objects and the
// wavy lines under misspelt words are drawn around them. A renderer serves
// one drawing pass. Without a stack nothing is drawn (measuring).
//
// Drawing only reads the columns' published compositions and never
// composes. Off the application's thread it draws under the rendering lock
// of the story's document.
class TextRenderer : public Story::CVisitorLayout, public Story::CVisitorGlyph
{
public:
    TextRenderer(VorelGDI::CRenderContextStack* stack, const Kernel::CPtr<ColourScheme>& colourScheme);
    ~TextRenderer() override;
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Both answer the previous value.
    bool SetAllowGradientText(bool allow);
    bool SetSpellingMarks(bool on);
    // Set by the caller before drawing.
    bool drawText = true;
    bool drawHighlights = false;

    // Entry points: a text frame (its text columns, then its note columns),
    // one column, or the engine's VisitLayout / VisitColumn.
    virtual void RenderFrame(Frame& frame);
    virtual void RenderColumn(Story::CColumn& column);

    void VisitLayout(Story::CLayout& layout) override;
    // The published lines of the column, then its notes.
    void VisitColumn(Story::CColumn& column) override;
    void VisitLine(const Story::CLinePart& line, int first, int end) override;
    void VisitRun(const Story::CLinePart& line, int first, int end) override;

    // Glyphs drawn by other means (a field's text, marks): only their room
    // is kept.
    void VisitGlyph(const Story::CGlyph& glyph, const Story::CLogGlyphState& state) override;
    void VisitEop(const Story::CGlyphEop& glyph, const Story::CLogGlyphState& state) override;
    void VisitBreak(const Story::CGlyphBreak& glyph, const Story::CLogGlyphState& state) override;
    void VisitChar(const Story::CGlyphChar& glyph, const Story::CLogGlyphState& state) override;
    void VisitTab(const Story::CGlyphTab& glyph, const Story::CLogGlyphState& state) override;
    void VisitPlaceHolder(Story::CGlyphPlaceHolder& glyph, const Story::CLogGlyphState& state) override;

    // Render flags the page view sets.
    static constexpr DWORD kShowSpecialMarks = 1024;
    static constexpr DWORD kShowSpecialCharacters = 2048;
    // Clipped to the rectangle, the point on the baseline.
    static constexpr int kTextOptions = 17;

protected:
    virtual void DrawCharLeader(WORD character, const Story::CLogGlyphState& state);
    virtual void DrawLeaderLine(int thickness, int offset, const Story::CLogGlyphState& state);
    virtual void DrawLineLeader(const Story::CTabStop& stop, const Story::CLogGlyphState& state);
    virtual void Flush();
    virtual void DrawTextRun(const CPoint& point, const CString& text, const std::vector<int>& advances);
    virtual void DrawParagraphRule(const Story::CLinePart& line, int which);
    virtual void DrawNoteSeparator(Story::CColumn& column);
    virtual void DrawRuleLine(Story::CColumn& column, const CRect& rect, const LineAtt& line);
    virtual void SetAttributes(const Story::CGlyphAtts* atts);
    virtual void SetFont(const Story::CGlyphAtts* atts);
    virtual void SetHighlight(const Story::CGlyphAtts* atts);
    virtual void SetTextFill(const Story::CGlyphAtts* atts);
    virtual void SetLineFill(const Story::CGlyphAtts* atts);
    virtual void SetLineStyle(const Story::CGlyphAtts* atts);
    virtual void SetTransparency(const Story::CGlyphAtts* atts);
    virtual std::optional<DWORD> GetOverrideTextColour(const Story::CGlyphAtts* atts);
    virtual std::optional<DWORD> GetHighlightColour(const Story::CGlyphAtts* atts);
    virtual void TrackSpellingRange(const Story::CGlyphAtts* atts);
    virtual void DrawSpellingMarks();
    virtual bool IsVisible(const CRect& rect);
    virtual bool GetOversetClip(std::vector<POINT>& polygon);
    virtual void RenderLine(const Story::CLinePart& line, int first, int end);
    virtual void DrawParagraphRules(const Story::CLinePart& line);
    // A replacement for the text fill, or null to keep it.
    virtual std::unique_ptr<VorelGDI::CFill> OverrideTextFill(const VorelGDI::CFill& fill) { return nullptr; }

    // Collecting characters into the pending run.
    void AddGlyph(char32_t character, int advance);
    void AddSpace(int advance) { AddGlyph(U' ', advance); }
    void AddGlyphCentred(char32_t character, int advance);
    void AddGlyphWithAtts(char32_t character, int advance, const Story::CGlyphAtts* atts);
    // A glyph by its id, `lead` on from where the pending run ends, raised
    // `rise` above the baseline.
    void AddGlyphId(std::uint32_t glyph, int lead, int advance, int rise);
    // The attributes a glyph of the line is drawn in: a drop cap's own.
    static const Story::CGlyphAtts* DrawnAtts(const Story::CLinePart& line, const Story::CLogGlyphState& state);
    // Whether the cluster goes by its shaped glyphs: they are ids of the
    // current font (else it is drawn by its characters).
    bool DrawsById(const Story::CLinePart& line, const Story::CLinePart::Cluster& cluster);
    // The shaped glyphs of a cluster, from where the pending run ends.
    void AddCluster(const Story::CLinePart& line, const Story::CLinePart::Cluster& cluster);
    void AddClusterGlyphs(std::span<const Story::CLinePart::ShapedGlyph> glyphs, int width);
    // Text the composition made (list markers, what fields show), each
    // glyph or cluster where composition put it.
    void RenderGenerated(const Story::CLinePart& line);
    void RenderGeneratedGlyphs(const Story::CLinePart& line);

    // Integer attribute 11, or an underlined hyperlink.
    static bool IsUnderlined(const Story::CGlyphAtts* atts);
    // Whether the current line draws its underlines as rectangles (some
    // underlined glyph is an object or outline text); asked once per line.
    bool LineNeedsDrawnUnderline();
    // The room of the glyph being visited, as composition placed it.
    int GlyphAdvance() const;
    // The advance of the character alone in the current font.
    int CharWidth(char32_t character);
    // The font being drawn with, made when first asked after a change.
    const VorelGDI::CGDIFont& GetGDIFont();
    bool GetRCFlag(DWORD flag) const;
    // The highlight box over [x, x + width) of the current line.
    void DrawHighlightBox(int x, int width);

    VorelGDI::CRenderContextStack* stack;
    Kernel::CPtr<ColourScheme> colourScheme;
    std::unique_ptr<VorelGDI::CFill> textFill;
    std::unique_ptr<VorelGDI::CFill> transparency;
    std::unique_ptr<VorelGDI::CLineStyle> lineStyle;
    std::unique_ptr<VorelGDI::CFill> lineFill;
    LOGFONT font;
    std::unique_ptr<VorelGDI::CFillSolid> highlightFill;
    bool highlightOn = false;
    const Story::CGlyphAtts* currentAtts = nullptr;
    Frame* currentFrame = nullptr;
    const Story::CLinePart* currentLine = nullptr;
    CPoint pen;
    CRect lineRect;
    CRect contentRect;
    CString pendingText;
    std::vector<int> pendingAdvances;
    // With glyph ids: how far each glyph stands above the baseline.
    std::vector<int> pendingRises;
    int pendingWidth = 0;
    int pendingCount = 0;
    bool glyphIndexRun = false;
    bool overflowClipPushed = false;
    std::vector<POINT> overflowClip;
    int underlineCache = 3;
    bool allowGradientText = true;
    bool spellingMarks = true;
    struct SpellingRange
    {
        int start = 0;
        int end = 0;
        int descent = 0;
    };
    std::vector<SpellingRange> spellingRanges;
    bool inMisspelling = false;
    // Draws the marks of the pending ranges in one red poly-polyline, each
    // mark's points appended by the callback (a mark of fewer than two is
    // left out); the ranges are then done.
    void DrawSpellingZigzags(const std::function<void(const SpellingRange& range, std::vector<POINT>& points)>& mark);

    // The column being drawn, its published composition, and the index of
    // the glyph being visited.
    Story::CColumn* currentColumn = nullptr;
    std::shared_ptr<const Story::CComposedColumn> composed;
    int currentGlyph = 0;

private:
    class RenderingLock;
    std::unique_ptr<VorelGDI::CGDIFont> m_gdiFont;
    // Outline text is drawn by another call, and drawn underlines follow
    // the run: a change of either ends the run.
    bool m_bHollowFont = false;
    bool m_bUnderlinedFont = false;
    int m_nLockDepth = 0;
};
