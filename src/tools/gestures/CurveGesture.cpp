/*
 * Maps the curve editor's hit kinds to gesture objects and gives those gestures access to the
 * editor's state. Working and DragPoint read from the editor on each call, so the gestures change
 * the editor's own curves and see the pointer in the same coordinates. Nodes and joins are dragged
 * by the same class.
 */
#include "tools/gestures/CurveGesture.h"

#include "tools/curve/PolyCurveEditor.h"
#include "tools/gestures/ControlPointGesture.h"
#include "tools/gestures/CurvedSegmentGesture.h"
#include "tools/gestures/NewSegmentGesture.h"
#include "tools/gestures/NodeDragGesture.h"
#include "tools/gestures/PullHandleGesture.h"
#include "tools/gestures/StraightSegmentGesture.h"

CurveGesture::CurveGesture(SelectTool& tool, PolyCurveEditor& editor) : DragGesture(tool), m_editor(editor)
{
}

CurveGesture::~CurveGesture() = default;

std::unique_ptr<CurveGesture> CurveGesture::Create(int kind, SelectTool& tool, PolyCurveEditor& editor)
{
    switch (kind) {
    case PolyCurveEditor::HitControl:
        return std::make_unique<ControlPointGesture>(tool, editor);
    case PolyCurveEditor::HitNode:
    case PolyCurveEditor::HitJoin:
        return std::make_unique<NodeDragGesture>(tool, editor);
    case PolyCurveEditor::HitCurvedSegment:
        return std::make_unique<CurvedSegmentGesture>(tool, editor);
    case PolyCurveEditor::HitStraightSegment:
        return std::make_unique<StraightSegmentGesture>(tool, editor);
    case PolyCurveEditor::HitExtend:
        return std::make_unique<NewSegmentGesture>(tool, editor);
    case PolyCurveEditor::HitPullHandle:
        return std::make_unique<PullHandleGesture>(tool, editor);
    default:
        return nullptr;
    }
}

// The editor keeps ownership, and the result is null while it holds no working curves, so a step
// must test it before use.
V2DPolyCurve* CurveGesture::Working() const
{
    return m_editor.m_pWorking.get();
}

CPoint CurveGesture::DragPoint() const
{
    return m_editor.CurrentObjectPoint();
}
