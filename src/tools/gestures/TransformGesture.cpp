/*
 * Carries the common course of a transforming drag, from snapshot to feedback to end or cancel.
 * Start captures the objects twice: m_drag keeps the starting state, while m_reference is taken
 * again after each outline step. Subclasses do the actual change in RunEntryPoint, using BeginStep
 * and PrepareFeedback around it. Between outline steps the objects stand at their starting places,
 * and drawing moves them to the reference state for a moment.
 */
#include "tools/gestures/TransformGesture.h"

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/ThreeDObject.h"
#include "platform/geom/V2DLtGeneral.h"
#include "tools/SelectTool.h"

namespace {

constexpr LONG kHintObjectsMoved = 9;

void Outline(VorelGDI::CRenderContextStack& surface, const V2DLtGeneral& toPaper, const CRect& box)
{
    // The first corner is repeated at the end because Polyline does not close the figure. Drawing
    // through the transform lets the box of a turned object appear turned.
    const POINT corners[5] = {
        {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}, {box.left, box.top}};
    surface.PushWorldTransform(toPaper);
    surface.Polyline(corners, 5);
    surface.PopWorldTransform();
}

} // namespace

TransformGesture::TransformGesture(SelectTool& tool, bool opensViewUpdate, bool full)
    : DragGesture(tool), m_bOpensViewUpdate(opensViewUpdate), m_bFull(full)
{
}

TransformGesture::~TransformGesture()
{
    // Covers a gesture destroyed without Finish or Cancel, which would otherwise leave the tool's
    // view update open.
    CloseViewUpdate();
}

void TransformGesture::Start(UINT)
{
    if (m_bOpensViewUpdate) {
        Tool().BeginViewUpdate();
        m_bViewUpdateOpen = true;
    }
    Capture();
}

void TransformGesture::Step(UINT)
{
    RunEntryPoint(true);
}

void TransformGesture::Finish(UINT)
{
    RunEntryPoint(false);
    CloseViewUpdate();
}

void TransformGesture::Capture()
{
    Selection* selection = GetSelection();
    // Without a selection this stays an empty list, and both captures below still have a valid
    // object to work on.
    m_pObjects = std::make_unique<Selection>(selection ? selection->GetDocument() : nullptr);
    for (int i = 0; selection && i < selection->GetCount(); ++i) {
        DrawObject* object = selection->GetAt(i);
        DrawObject* parent = object->GetParentDrawObject();
        // For a face of a 3-D object the parent is captured in its place; any other object is
        // captured itself.
        m_pObjects->AddObject(dynamic_cast<ThreeDObject*>(parent) ? parent : object);
    }
    m_reference.CaptureAndRestore(*m_pObjects, m_bFull);
    m_drag.CaptureAndRestore(*m_pObjects, m_bFull);
}

bool TransformGesture::BeginStep(bool inProgress)
{
    Selection* selection = GetSelection();
    if (!selection || !View() || selection->IsEmpty())
        return false;
    // This must come before the restore: the objects still stand where the last step left them,
    // and those are the places to redraw.
    if (inProgress && Tool().IsSolidDrag())
        InvalidateBeforeSolidStep();
    RestoreDragPositions(false);
    return true;
}

void TransformGesture::RestoreDragPositions(bool refresh)
{
    m_drag.RestoreAll(refresh);
}

void TransformGesture::InvalidateBeforeSolidStep()
{
    Selection* selection = GetSelection();
    DornelView* view = View();
    if (!selection || !view)
        return;
    if (DornelDoc* document = view->GetDornelDoc())
        document->UpdateAllViews(nullptr, kHintObjectsMoved, selection);
    Tool().InvalidateRotationCentre();
}

void TransformGesture::PrepareFeedback()
{
    Selection* selection = GetSelection();
    DornelView* view = View();
    if (!selection || !view)
        return;
    if (Tool().IsSolidDrag()) {
        if (DornelDoc* document = view->GetDornelDoc())
            document->UpdateAllViews(nullptr, kHintObjectsMoved, selection);
        // A solid drag leaves the objects at their new places; the next step puts them back first.
        return;
    }
    // The command has just moved the objects, so the capture has to run before m_drag sends them
    // back. In the other order the outline would show the starting places.
    m_reference.Clear();
    m_reference.CaptureAndRestore(*m_pObjects, true);
    m_drag.RestoreAll(false);
}

void TransformGesture::Settle()
{
    if (Selection* selection = GetSelection())
        Tool().RecomputeStickiness(*selection);
    Tool().ResetSelectionCache(true);
    Tool().InvalidateSelection();
}

void TransformGesture::CloseViewUpdate()
{
    if (!m_bViewUpdateOpen)
        return;
    // Cleared before the call, so Finish followed by the destructor ends the update just once.
    m_bViewUpdateOpen = false;
    Tool().EndViewUpdate();
}

void TransformGesture::Cancel()
{
    Selection* selection = GetSelection();
    DornelDoc* document = View() ? View()->GetDornelDoc() : nullptr;
    // The views are told twice, before and after the restore, so that both the places left and the
    // places returned to are redrawn.
    if (document && selection)
        document->UpdateAllViews(nullptr, kHintObjectsMoved, selection);
    m_drag.RestoreAll(true);
    if (document && selection)
        document->UpdateAllViews(nullptr, kHintObjectsMoved, selection);
    Tool().ResetSelectionCache(true);
    CloseViewUpdate();
}

void TransformGesture::DrawFeedback(VorelGDI::CRenderContextStack& surface)
{
    // The outline shows the reference snapshot: the objects stand there
    // only for the time of the drawing.
    const bool solid = Tool().IsSolidDrag();
    if (!solid)
        m_reference.RestoreAll(false);
    DrawOutlines(surface);
    Tool().DrawOnDraggedObjects(surface);
    // Undoes the restore made for the drawing, so the objects are at their starting places again
    // when the next step or command comes.
    if (!solid)
        m_drag.RestoreAll(false);
}

void TransformGesture::DrawOutlines(VorelGDI::CRenderContextStack& surface)
{
    TileEngine* engine = Engine();
    Selection* selection = GetSelection();
    if (!engine || !selection || selection->IsEmpty())
        return;
    for (int i = 0; i < selection->GetCount(); ++i) {
        DrawObject* object = selection->GetAt(i);
        Outline(surface, engine->GetObjectTransform(object, false), CRect(object->GetBBox(true)));
    }
    // Several objects also show the box round them all, on one spread.
    if (selection->GetCount() < 2 || selection->SpansSpreads())
        return;
    Spread* spread = selection->GetFirstSpread();
    V2DLtGeneral toPaper = engine->GetSpreadTransform(spread);
    Outline(surface, toPaper, selection->GetBoundsOnSpread(spread, V2DLtGeneral()));
}
