#pragma once

#include <unordered_map>

#include "model/text/arttext/ArtTextRenderer.h"

class PathTextCurve;
class PathTextObject;

// Draws the text of a path text object along its curves. Each column is
// set straight by the engine; a line is cut into runs that keep one angle
// (a straight stretch is one run, every glyph of a bend its own), and each
// run is drawn turned about the point where it lands on the curve.
class PathTextRenderer : public ArtTextRenderer
{
public:
    // The stack may be null for measuring; the scheme may be null.
    PathTextRenderer(PathTextObject* object, VorelGDI::CRenderContextStack* stack,
                     const Kernel::CPtr<ColourScheme>& colourScheme);

    virtual void RenderAllCurves();
    // One curve's column.
    void RenderCurve(PathTextCurve& curve);
    virtual CRect GetBounds();

    void VisitColumn(Story::CColumn& column) override;
    void VisitRun(const Story::CLinePart& line, int first, int end) override;

protected:
    void RenderLine(const Story::CLinePart& line, int first, int end) override;
    void DrawTextRun(const CPoint& point, const CString& text, const std::vector<int>& advances) override;
    // Wavy lines under misspelt words that follow the curve.
    void DrawSpellingMarks() override;
    // Where the run from point, width wide, lands on the curve.
    bool PlaceRun(const CPoint& point, int width, CPoint& placed, double& angle) const;

    PathTextObject* pathObject;
    PathTextCurve* curve = nullptr;
    int ascent = 0;
    int descent = 0;
    // The room before the ink of the run's first glyph and after that of
    // its last, in the run's font; negative where the ink overhangs. Set by
    // MeasureEndBearings for the run being drawn.
    int firstA = 0;
    int lastC = 0;
    // From the run's text when it is drawn: the current font is then the
    // run's, as a change of font draws what went before first.
    void MeasureEndBearings(const CString& text, const std::vector<int>& advances);

private:
    VorelGDI::CGDIFontABC GetABCWidths(char32_t code);

    // The bearings of the characters met so far in one font: round a bend
    // every glyph is a run of its own and asks again.
    LOGFONT bearingsFont;
    std::unordered_map<char32_t, VorelGDI::CGDIFontABC> bearings;
};
