/*
 * Drags one handle of a path's text and writes the value into the object while the pointer moves.
 * Start keeps the three old values and the old area in the tool, not in the gesture, and raises
 * m_bSavedPending; Step and Cancel change nothing unless that flag is set. Finish hands the tool's
 * curves to ApplyEdit with the kind the subclass gives. The subclasses differ only in the object
 * method that moves the value and in that kind.
 */
#include "tools/gestures/PathTextHandleGesture.h"

#include "app/tile/TileEngine.h"
#include "commands/text/PathTextEditCmd.h"
#include "model/Spread.h"
#include "model/SpreadRect.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DPolyCurve.h"
#include "tools/connectors/PathTextEditTool.h"

std::unique_ptr<PathTextHandleGesture> PathTextHandleGesture::Create(int state, PathTextEditTool& tool)
{
    switch (state) {
    case PathTextEditTool::StateStartHandle:
        return std::make_unique<PathTextStartGesture>(tool);
    case PathTextEditTool::StateEndHandle:
        return std::make_unique<PathTextEndGesture>(tool);
    case PathTextEditTool::StateOffsetHandle:
        return std::make_unique<PathTextOffsetGesture>(tool);
    default:
        return nullptr;
    }
}

PathTextHandleGesture::PathTextHandleGesture(PathTextEditTool& tool) : DragGesture(tool), m_tool(tool) {}

void PathTextHandleGesture::Start(UINT)
{
    PathTextObject* object = m_tool.GetPathText();
    if (!object)
        return;
    const int path = m_tool.m_nCurrentPath;
    // Where the text was, for the other views once the drag ends.
    if (auto* spread = dynamic_cast<Spread*>(object->GetSpread())) {
        CRect box = CRect(object->GetBBox(true));
        object->GetWorldTransform().ApplyTo(static_cast<RECT&>(box));
        // Rotation or mirroring in the world transform can swap the edges, so the box is put in
        // order before it is stored.
        box.NormalizeRect();
        m_tool.m_pOldArea = std::make_unique<SpreadRect>(spread, box.left, box.top, box.right, box.bottom);
    }
    // All three values are kept whichever handle is dragged, so Cancel needs no knowledge of the
    // subclass.
    m_tool.m_dSavedStart = object->GetCurveStart(path);
    m_tool.m_dSavedEnd = object->GetCurveEnd(path);
    m_tool.m_dSavedOffset = object->GetCurveVerticalAdjust(path);
    m_tool.m_bSavedPending = true;
}

void PathTextHandleGesture::Step(UINT)
{
    PathTextObject* object = m_tool.GetPathText();
    TileEngine* engine = Engine();
    if (!object || !engine || !m_tool.m_bSavedPending)
        return;
    // Called before and after the move: once for the text where it stood, once for where it has
    // gone.
    m_tool.InvalidatePathText();
    CPoint local = m_tool.GetDragPoint();
    // MoveTo expects object coordinates, so the drag point goes through the inverse object
    // transform, on a copy.
    engine->GetInverseObjectTransform(object, false).ApplyTo(static_cast<POINT&>(local));
    MoveTo(*object, m_tool.m_nCurrentPath, local);
    object->InvalidateBounds(DrawObject::InvalidateDelay);
    m_tool.InvalidatePathText();
}

void PathTextHandleGesture::Finish(UINT)
{
    // The move empties the tool's pointer, so the old area is redrawn once and freed here.
    if (std::unique_ptr<SpreadRect> area = std::move(m_tool.m_pOldArea))
        SpreadRect::Redraw(area->m_pSpread, area->m_Rect);
    V2DPolyCurve curves;
    if (m_tool.GetCurves(curves))
        m_tool.ApplyEdit(GetKind(), curves);
    m_tool.m_bSavedPending = false;
}

void PathTextHandleGesture::Cancel()
{
    PathTextObject* object = m_tool.GetPathText();
    // Dropped ahead of the early return, so no old area is left behind even when the object has
    // gone.
    m_tool.m_pOldArea.reset();
    if (!object || !m_tool.m_bSavedPending)
        return;
    m_tool.InvalidatePathText();
    const int path = m_tool.m_nCurrentPath;
    object->SetCurveStart(path, m_tool.m_dSavedStart);
    object->SetCurveEnd(path, m_tool.m_dSavedEnd);
    object->SetCurveVerticalAdjust(path, m_tool.m_dSavedOffset);
    m_tool.m_bSavedPending = false;
    object->InvalidateBounds(DrawObject::InvalidateDelay);
    // Composed only after all three values are back, so the layout never mixes old and dragged
    // ones.
    object->ComposeAllPaths();
    m_tool.InvalidatePathText();
    m_tool.SetHandlesHidden(true);
}

void PathTextStartGesture::MoveTo(PathTextObject& object, int path, const CPoint& local)
{
    object.MoveStartTo(path, local);
}

int PathTextStartGesture::GetKind() const
{
    return PathTextEditCmd::MoveTextStart;
}

void PathTextEndGesture::MoveTo(PathTextObject& object, int path, const CPoint& local)
{
    object.MoveEndTo(path, local);
}

int PathTextEndGesture::GetKind() const
{
    return PathTextEditCmd::MoveTextEnd;
}

void PathTextOffsetGesture::MoveTo(PathTextObject& object, int path, const CPoint& local)
{
    object.MoveVerticalOffsetTo(path, local);
}

int PathTextOffsetGesture::GetKind() const
{
    return PathTextEditCmd::AdjustTextVertical;
}
