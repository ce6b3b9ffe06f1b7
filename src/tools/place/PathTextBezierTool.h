#pragma once

#include "tools/curve/BezierTool.h"
#include "tools/place/ArtTextPreview.h"

// The pen whose drawing becomes text along it: when the drawing ends (a
// closed curve, Esc, a double click that ends it, or a drag on one of its
// segments that sizes the text) the drawn curve is replaced by path text
// in one step.
class PathTextBezierTool : public BezierTool
{
    DECLARE_DYNCREATE(PathTextBezierTool)

public:
    static constexpr UINT kCursorText = 17032;

    PathTextBezierTool();
    ~PathTextBezierTool() override;

    // Over a segment of the drawn curve, where a drag places the text.
    bool IsTextPlacementMode() const;
    // The drawn curve is a line object whose first curve is closed.
    bool IsDrawnCurveClosed();
    // Replaces the drawn curve by path text; the start point in paper
    // units, a size above 0 sets the text size.
    void ConvertDrawnCurve(const CPoint* start, int textSize);

    // PolyCurveEditor.
    bool AppendEscapeHint(CString& text) override;
    bool TestsSegmentsWhileDrawing() override { return true; }

    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    void Cancel() override;
    void DrawDragFeedback(VorelGDI::CRenderContextStack& surface) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void OnDoubleClick(UINT flags, int x, int y) override;

private:
    ArtTextPreview m_preview;
};
