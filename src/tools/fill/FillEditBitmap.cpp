/*
 * Edits a bitmap fill as a tile with a centre and two axis ends, shown as three handles inside a
 * dotted frame. BeginDrag copies the three points, and each OnDrag has DragThreeHandles derive new
 * ones from them, writes these to the fill copy and previews it. Closing or cancelling the edit is
 * left to the base class.
 */
#include "tools/fill/FillEditBitmap.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "model/DrawObject.h"
#include "platform/gdi/fills/CFillBitmap.h"
#include "tools/fill/BaseFillTransEditTool.h"

IMPLEMENT_DYNAMIC(FillEditBitmap, FillEdit)

FillEditBitmap::FillEditBitmap(BaseFillTransEditTool& tool, const VorelGDI::CFill& fill) : FillEdit(tool, fill)
{
    // The inherited default of 0 would count the centre as selected before any handle was touched.
    m_nSelected = kNone;
}

bool FillEditBitmap::IsKindFor(const VorelGDI::CFill& fill) const
{
    return fill.IsKindOf(RUNTIME_CLASS(VorelGDI::CFillBitmap));
}

double FillEditBitmap::GetAspectRatio() const
{
    const auto* bitmap = dynamic_cast<const VorelGDI::CFillBitmap*>(m_pFill.get());
    // The picture's proportions replace the object's, so a new tile is not distorted: a picture of
    // 400 by 200 gets a second axis half as long as the first.
    const CSize size = bitmap ? bitmap->GetPictureSize() : CSize(0, 0);
    if (!GetObject() || size.cx == 0)
        return 1.0;
    return double(size.cy) / size.cx;
}

std::vector<CPoint> FillEditBitmap::HandlePoints() const
{
    std::vector<CPoint> controls = m_pFill->GetControls();
    // Guarantees that the indices 0 to 2 used throughout exist.
    controls.resize(3);
    return controls;
}

std::vector<CPoint> FillEditBitmap::Corners() const
{
    const std::vector<CPoint> c = HandlePoints();
    const CPoint a(c[1].x - c[0].x, c[1].y - c[0].y), b(c[2].x - c[0].x, c[2].y - c[0].y);
    // Listed in order round the frame, as DrawPolygon needs. Centre (100, 100) with ends (140,
    // 100) and (100, 80) gives (60, 120), (140, 120), (140, 80) and (60, 80).
    return {CPoint(c[0].x - a.x - b.x, c[0].y - a.y - b.y), CPoint(c[0].x + a.x - b.x, c[0].y + a.y - b.y),
            CPoint(c[0].x + a.x + b.x, c[0].y + a.y + b.y), CPoint(c[0].x - a.x + b.x, c[0].y - a.y + b.y)};
}

CRect FillEditBitmap::HandleBounds() const
{
    // The frame reaches beyond the handles on the far sides of the centre, so bounds of the
    // handles alone would leave parts of it without a redraw.
    const std::vector<CPoint> corners = Corners();
    CRect box(corners[0].x, corners[0].y, corners[0].x, corners[0].y);
    for (const CPoint& p : corners) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

void FillEditBitmap::Draw(QPainter& painter, const V2DLtGeneral& toClient)
{
    const std::vector<CPoint> c = HandlePoints();
    DrawGuide(painter, toClient, c[0], c[1]);
    DrawGuide(painter, toClient, c[0], c[2]);
    DrawPolygon(painter, toClient, Corners());
    DrawTileHandles(painter, toClient);
}

void FillEditBitmap::DrawTileHandles(QPainter& painter, const V2DLtGeneral& toClient)
{
    const std::vector<CPoint> c = HandlePoints();
    for (size_t i = 0; i < c.size(); ++i)
        DrawHandle(painter, toClient, c[i], Qt::white, int(i), false);
}

void FillEditBitmap::SetTile(const CPoint& origin, const CPoint& xPoint, const CPoint& yPoint)
{
    if (auto* bitmap = dynamic_cast<VorelGDI::CFillBitmap*>(m_pFill.get()))
        bitmap->SetTileControls(origin, xPoint, yPoint);
}

void FillEditBitmap::BeginDrag(UINT flags)
{
    FillEdit::BeginDrag(flags);
    // Tests where the drag started, since the pointer may have left the handle by now.
    m_nSelected = HitTestHandle(EditTool().PaperToClient(EditTool().GetDragStart()));
    const std::vector<CPoint> c = HandlePoints();
    m_p0 = c[0];
    m_p1 = c[1];
    m_p2 = c[2];
    Invalidate();
}

void FillEditBitmap::OnDrag(UINT flags)
{
    CPoint origin, a, b;
    if (!DragThreeHandles(flags, false, origin, a, b))
        return;
    SetTile(origin, a, b);
    Preview();
}

UINT FillEditBitmap::StatusStringId(int dragState, bool busy) const
{
    if (dragState == 0)
        return 2928;
    if (dragState == kCreating)
        return 2927;
    // Follows the handle stored by PressAt, not the selected one, which hovering can change.
    switch (m_nPressed) {
    case 0:
        return busy ? 2929 : 2932;
    case 1:
        return busy ? 2930 : 2933;
    case 2:
        return busy ? 2931 : 2934;
    default:
        return 0;
    }
}
