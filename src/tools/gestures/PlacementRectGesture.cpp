/*
 * Builds a letter preview at the press, draws it in the drag rectangle and clears it at the end,
 * when the tool places the text.
 */
#include "tools/gestures/PlacementRectGesture.h"

#include "app/view/DornelView.h"
#include "tools/place/ArtTextTool.h"

PlacementRectGesture::PlacementRectGesture(ArtTextTool& tool) : DragGesture(tool), m_text(tool)
{
}

void PlacementRectGesture::Start(UINT)
{
    DornelView* view = View();
    m_preview.Build(view ? view->GetDornelDoc() : nullptr);
}

void PlacementRectGesture::Finish(UINT flags)
{
    m_preview.Clear();
    m_text.PlaceText(flags);
}

void PlacementRectGesture::Cancel()
{
    m_preview.Clear();
}

void PlacementRectGesture::DrawFeedback(VorelGDI::CRenderContextStack& surface)
{
    const CRect rect = m_text.GetDragRect(true);
    if (!rect.IsRectEmpty())
        m_preview.Draw(surface, rect);
}

CRect PlacementRectGesture::GetFeedbackBounds(const CRect& rect) const
{
    CRect area = rect;
    // The bounds take in both the rectangle and the preview, since the letter's bounds need not
    // match the rectangle.
    area.UnionRect(area, m_preview.GetBounds(rect));
    return area;
}
