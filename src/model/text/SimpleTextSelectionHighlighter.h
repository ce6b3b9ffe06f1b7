#pragma once

#include "platform/mfc/CRect.h"
#include "platform/story/visitors/CVisitorLayout.h"

class DrawObject;
class V2DPolyPolygon;
namespace VorelGDI {
class CRenderContextStack;
}

// Covers the selected parts of each line with the translucent blue of a
// text selection, in the render stack's current coordinates: a layout
// visitor that the engine walks over the selection.
class SimpleTextSelectionHighlighter : public Story::CVisitorLayout
{
public:
    // Render-context flag of a view that does not have the keyboard focus.
    static constexpr unsigned long kUnfocused = 128;
    static constexpr unsigned long kColour = 0xCC7640;          // RGB(64, 118, 204)
    static constexpr unsigned long kUnfocusedColour = 0x7F4726; // RGB(38, 71, 127)
    static constexpr int kTransparency = 90;

    // Filled covers the polygons; otherwise they are outlined.
    SimpleTextSelectionHighlighter(VorelGDI::CRenderContextStack& stack, bool filled);
    ~SimpleTextSelectionHighlighter() override = default;

    void VisitColumnRect(Story::CColumn& column, const CRect& rect) override;
    void VisitLine(const Story::CLinePart& line, int first, int end) override;
    using Story::CVisitorLayout::VisitLine;

    void DrawPolygons(const V2DPolyPolygon& polygons);
    void HighlightRect(const CRect& rect);

protected:
    VorelGDI::CRenderContextStack& GetStack() const { return m_stack; }
    // The selected glyphs' box on the line, in column coordinates.
    static CRect LineRange(const Story::CLinePart& line, int first, int end);

private:
    VorelGDI::CRenderContextStack& m_stack;
    bool m_bFilled;
};
