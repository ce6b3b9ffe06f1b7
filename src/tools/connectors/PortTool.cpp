/*
 * Shows and edits the ports of one object, which the tool keeps in a selection of its own while
 * the view's selection is emptied. Hovering records the drag state, the port under the pointer and
 * the grab offset; a press reads that record to grab a custom port, switch to another object or
 * add a port. The drag that follows is passed on to a gesture object. Adding and deleting run as
 * commands on the tool's own selection, and redrawing is requested by invalidating the shown
 * object.
 */
#include "tools/connectors/PortTool.h"

#include <QCursor>
#include <QPainter>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/shapes/PortCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/connect/Port.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "settings/Snapper.h"
#include "tools/gestures/PortDragGesture.h"

IMPLEMENT_DYNCREATE(PortTool, MouseTool)

namespace {

constexpr UINT kDeleteKey = 46;
constexpr LONG kHintSelectionRemoved = 5;
constexpr LONG kHintSelectionTool = 13;
constexpr LONG kHintSelectionChanged = 3;
// The string of the command: what the tool is for.
constexpr UINT kStatusText = 35170;
const QColor kPortColour(0, 0, 255);

} // namespace

PortTool::PortTool() = default;

PortTool::~PortTool() = default;

// Null until Activate has stored a selection and again after Deactivate has taken it out, so
// callers test the result before using it.
DrawObject* PortTool::GetObject() const
{
    return m_pOwnSelection ? m_pOwnSelection->GetSingleObject() : nullptr;
}

int PortTool::GetCursorId() const
{
    switch (GetDragState()) {
    case kOverOtherObject:
        return 0;
    case kOverOwnPort:
        return kOwnPortCursor;
    case kOverCustomPort:
        return kCustomPortCursor;
    default:
        return kCursor;
    }
}

CPoint PortTool::ToObject(const CPoint& paper)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    DrawObject* object = GetObject();
    CPoint point = paper;
    if (!view || !engine || !object)
        return point;
    // Snapping works on the paper point, so it has to come before the inverse transform turns that
    // point into object coordinates.
    Snapper::SnapPoint(*view, point, kSnapKinds, 0, 3, false, false);
    engine->GetInverseObjectTransform(object, false).ApplyTo(static_cast<POINT&>(point));
    return point;
}

// Ends the drag's hold on the port but leaves m_pSelectedPort alone, so a port that was just
// dragged stays selected and Delete still applies to it.
void PortTool::ClearDraggedPort()
{
    m_pDraggedPort = nullptr;
    m_grabOffset = CPoint();
}

// ---- Framework ----

void PortTool::Activate()
{
    MouseTool::Activate();
    // Giving the object back while leaving runs the view's tool round
    // again; the tool takes nothing then.
    if (m_bLeaving)
        return;
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    // The view's selection is emptied before the copy is taken: emptying
    // it announces the objects leaving the selection.
    Selection copy(selection ? *selection : Selection());
    m_pSelectedPort = m_pPortUnderPointer = nullptr;
    ClearDraggedPort();
    if (view)
        view->ClearSelection(false);
    // Stored only after the view's selection has been cleared: while m_pOwnSelection is null,
    // OnUpdate drops the removal hint that would otherwise take the same objects out of it.
    m_pOwnSelection = std::make_unique<Selection>(copy);
    InvalidatePorts();
}

void PortTool::Deactivate()
{
    m_pGesture.reset();
    // Has to run while m_pOwnSelection is still set; once it is moved out below, GetObject returns
    // null and nothing would be invalidated.
    InvalidatePorts();
    MouseTool::Deactivate();
    // Taken first: giving the object back to the view's selection may
    // deactivate the tool again.
    std::unique_ptr<Selection> own = std::move(m_pOwnSelection);
    m_pSelectedPort = m_pPortUnderPointer = nullptr;
    DornelView* view = GetDornelView();
    if (view && own && own->GetSingleObject()) {
        m_bLeaving = true;
        view->SelectObject(own->GetSingleObject(), false);
        m_bLeaving = false;
    }
}

bool PortTool::GetCursor(QCursor& cursor)
{
    const int id = GetCursorId();
    cursor = id ? CXTPCursorManager::LoadCursorW(UINT(id)) : QCursor(Qt::ArrowCursor);
    return true;
}

bool PortTool::GetStatusText(CString& text)
{
    text = LoadResString(kStatusText);
    return true;
}

// Leaves the list as it was when there is no engine; both callers pass an empty one and read that
// as nothing hit.
void PortTool::ObjectsAt(const CPoint& paper, Selection& out)
{
    TileEngine* engine = GetTileEngine();
    if (engine)
        engine->HitTest(out, paper, false, 0, 0);
}

void PortTool::OnHover(UINT, const CPoint& client)
{
    SetDragState(kIdle);
    m_pPortUnderPointer = nullptr;
    const CPoint paper = ToPaper(client);
    Selection hits(GetSelection() ? GetSelection()->GetDocument() : nullptr);
    ObjectsAt(paper, hits);
    DrawObject* object = GetObject();
    // Only the topmost hit counts. With no object shown, GetObject is null and a hit on anything
    // is a hit on another object.
    if (!hits.IsEmpty() && hits.GetAt(0) != object) {
        SetDragState(kOverOtherObject);
        return;
    }
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    if (!object || !view || !engine)
        return;
    // The reach is converted from pixels to paper units, so a port can be caught within 3 screen
    // pixels of its centre at any zoom.
    const CSize half = view->PixelsToPaper(CSize(kPortHalfPixels, kPortHalfPixels));
    const V2DLtGeneral toPaper = engine->GetObjectTransform(object, false);
    for (int i = 0; i < object->GetPortCount(); ++i) {
        Port* port = object->GetPort(i);
        CPoint centre = port->GetPosition();
        toPaper.ApplyTo(static_cast<POINT&>(centre));
        if (std::abs(paper.x - centre.x) > std::abs(half.cx) || std::abs(paper.y - centre.y) > std::abs(half.cy))
            continue;
        // The first port in the object's order wins where squares overlap.
        m_pPortUnderPointer = port;
        // Centre minus pointer, in paper units: a centre at (100, 50) caught at (102, 49) gives
        // (-2, 1). Adding this to a pointer position gives the centre that belongs to it.
        m_grabOffset = CPoint(centre.x - paper.x, centre.y - paper.y);
        SetDragState(object->IsDefaultPort(port) ? kOverOwnPort : kOverCustomPort);
        return;
    }
}

void PortTool::OnPress(UINT flags, const CPoint& client)
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    if (!view || !document)
        return;
    // Relies on the last OnHover for both the state and the port. Grabbing an existing port runs
    // no command here; it only selects the port and starts the drag.
    if (GetDragState() == kOverCustomPort && m_pPortUnderPointer) {
        InvalidatePorts();
        m_pSelectedPort = m_pDraggedPort = m_pPortUnderPointer;
        BeginDragInState(kOverCustomPort, flags, client.x, client.y);
        return;
    }
    if (m_pSelectedPort)
        InvalidatePorts();
    // A press anywhere else drops the selected port, and the zero offset means that a port added
    // below is held by its centre.
    m_pSelectedPort = nullptr;
    m_grabOffset = CPoint();
    CPoint paper = ToPaper(client);
    Snapper::SnapPoint(*view, paper, kSnapKinds, 0, 3, false, false);
    Selection hits(GetSelection() ? GetSelection()->GetDocument() : nullptr);
    ObjectsAt(paper, hits);
    DrawObject* object = GetObject();
    // Tested again although OnHover did so too, because the point has been snapped since and may
    // lie over a different object.
    if (!hits.IsEmpty() && hits.GetAt(0) != object) {
        Selection topmost(hits.GetDocument(), hits.GetAt(0));
        ShowObjects(topmost);
        return;
    }
    // A default port can be neither dragged nor covered by a new one, so the press ends here.
    if (!object || GetDragState() == kOverOwnPort)
        return;
    TileEngine* engine = GetTileEngine();
    CPoint local = paper;
    engine->GetInverseObjectTransform(object, false).ApplyTo(static_cast<POINT&>(local));
    // The port takes its position in object coordinates, the same ones that OnHover and
    // DrawTransients map outwards again.
    auto* port = new Port(object, local);
    {
        // The inner scope closes the transaction before the drag begins. The command is given the
        // tool's own selection because Activate emptied the view's.
        CmdTransaction transaction(document, true, CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new PortCmd(PortCmd::Add, port)), m_pOwnSelection.get());
    }
    m_pSelectedPort = m_pDraggedPort = port;
    InvalidatePorts();
    // Starting in kOverCustomPort makes OnDragStart treat the new port just like one that was
    // grabbed.
    BeginDragInState(kOverCustomPort, flags, client.x, client.y);
}

void PortTool::OnDragStart(UINT flags)
{
    MouseTool::OnDragStart(flags);
    if (GetDragState() != kOverCustomPort || !m_pDraggedPort)
        return;
    m_pGesture = std::make_unique<PortDragGesture>(*this, m_pDraggedPort);
    m_pGesture->Start(flags);
}

void PortTool::OnDragMove(UINT flags)
{
    if (m_pGesture) {
        // Invalidated on both sides of the step, so the old place of the port is repainted as well
        // as the new one.
        InvalidatePorts();
        m_pGesture->Step(flags);
        InvalidatePorts();
    }
    MouseTool::OnDragMove(flags);
}

void PortTool::OnDragEnd(UINT flags)
{
    // The gesture leaves the member before it finishes, so a redraw or a move arriving meanwhile
    // finds none. GetDraggedPort and GetGrabOffset still answer until Finish has returned.
    if (std::unique_ptr<PortDragGesture> gesture = std::move(m_pGesture)) {
        InvalidatePorts();
        gesture->Finish(flags);
        InvalidatePorts();
    }
    ClearDraggedPort();
    MouseTool::OnDragEnd(flags);
}

void PortTool::Cancel()
{
    // With a gesture running, only the drag is given up and the base class is not asked. A port
    // added by the same press was already committed by the transaction in OnPress.
    if (m_pGesture) {
        InvalidatePorts();
        m_pGesture->Cancel();
        m_pGesture.reset();
        CancelDrag();
        SetDragState(kIdle);
        InvalidatePorts();
        return;
    }
    MouseTool::Cancel();
}

void PortTool::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    if (key != kDeleteKey || !m_pSelectedPort || !document) {
        MouseTool::OnKeyDown(key, repeat, flags);
        return;
    }
    InvalidatePorts();
    Port* port = m_pSelectedPort;
    {
        CmdTransaction transaction(document, true, CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new PortCmd(PortCmd::Delete, port)),
                                   m_pOwnSelection.get());
    }
    // A linked point stays where it is, and stays selected.
    if (DrawObject* object = GetObject(); !object || object->FindPort(port) < 0)
        m_pSelectedPort = nullptr;
    InvalidatePorts();
}

void PortTool::OnUpdate(CView* sender, LONG hint, CObject* hintObject)
{
    MouseTool::OnUpdate(sender, hint, hintObject);
    if (!m_pOwnSelection)
        return;
    if (hint == kHintSelectionRemoved) {
        if (auto* removed = dynamic_cast<Selection*>(hintObject))
            m_pOwnSelection->RemoveObjects(*removed);
    } else if (hint == kHintSelectionTool) {
        // An empty selection makes ShowObjects drop the shown object, so no ports are left to draw
        // or edit.
        ShowObjects(Selection(m_pOwnSelection->GetDocument()));
    }
}

// Needs an active tool, as it assigns through m_pOwnSelection. The old object is invalidated
// before the assignment and the new one after it, and the port pointers are cleared because they
// belong to the old object.
void PortTool::ShowObjects(const Selection& objects)
{
    DornelView* view = GetDornelView();
    InvalidatePorts();
    m_pSelectedPort = m_pPortUnderPointer = nullptr;
    *m_pOwnSelection = objects;
    if (view)
        view->GetDornelDoc()->UpdateAllViews(nullptr, kHintSelectionChanged,
                                             objects.IsEmpty() ? nullptr : m_pOwnSelection.get());
    InvalidatePorts();
}

void PortTool::InvalidatePorts()
{
    DornelView* view = GetDornelView();
    if (!view)
        return;
    if (DrawObject* object = GetObject())
        view->InvalidateObject(object);
}

void PortTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    MouseTool::DrawTransients(surface, invalidate);
    DrawObject* object = GetObject();
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface);
    if (invalidate) {
        InvalidatePorts();
        return;
    }
    // Ports are painted only into a screen context that has a bitmap; other surfaces get nothing
    // from here.
    if (!object || !view || !engine || !screen || !screen->GetBitmap())
        return;
    QPainter painter(&screen->GetBitmap()->GetImage());
    screen->ClipToDevice(painter);
    painter.setPen(QPen(kPortColour, 1));
    painter.setBrush(Qt::NoBrush);
    V2DLtGeneral toClient = engine->GetObjectTransform(object, false);
    // Joins object to paper and paper to client, so only the centres scale with the zoom. The
    // squares keep their pixel size: a centre at (40, 20) gives one that starts at (37, 17) with
    // sides of 6.
    toClient += view->GetPaperToClient();
    for (int i = 0; i < object->GetPortCount(); ++i) {
        const Port* port = object->GetPort(i);
        CPoint centre = port->GetPosition();
        toClient.ApplyTo(static_cast<POINT&>(centre));
        const QRect square(centre.x - kPortHalfPixels, centre.y - kPortHalfPixels, 2 * kPortHalfPixels,
                           2 * kPortHalfPixels);
        painter.drawRect(square);
        if (port == m_pSelectedPort) {
            painter.drawLine(square.topLeft(), square.bottomRight());
            painter.drawLine(square.topRight(), square.bottomLeft());
        }
    }
}

void PortTool::DrawDragFeedback(VorelGDI::CRenderContextStack& surface)
{
    if (m_pGesture)
        m_pGesture->DrawFeedback(surface);
}
