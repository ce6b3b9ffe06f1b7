/*
 * Edits the polygon of the one selected hot spot by mouse and keyboard. RebuildNodePositions fills
 * the node points and handle rectangles that hit testing, drawing and the keys read. HitTestAt
 * records the node or edge under the pointer as a drag state, which OnPress and OnDoubleClick turn
 * into an edit state. OnDragStart then picks a gesture object, and the later drag calls feed it
 * until it is finished or cancelled. What doesn't concern the polygon goes on to SelectTool.
 */
#include "tools/shape/HotSpotEditTool.h"

#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "app/CMainFrame.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/objects/EditObjectCmd.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/HotSpot.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/geom/V2DStraightLine.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/services/KeyState.h"
#include "tools/gestures/HotSpotEdgeGesture.h"
#include "tools/gestures/HotSpotInsertGesture.h"
#include "tools/gestures/HotSpotNodeGesture.h"
#include "tools/shape/ShapeToolSupport.h"

IMPLEMENT_DYNCREATE(HotSpotEditTool, SelectTool)

namespace {

constexpr int kNodeHandle = 6;
constexpr int kEdgeTolerance = 6;
constexpr int kDrawnHandle = 6;
constexpr int kEnlargedHandle = 8;
constexpr UINT kTab = 9;
constexpr UINT kDelete = 46;
constexpr UINT kMessageButtonUp = 0x0202;
constexpr UINT kEdgeWait = 250;
constexpr UINT kHyperlink = 34646;
constexpr UINT kHyperlinkBar = 35456;
constexpr UINT kImageExportOptions = 35460;
constexpr UINT kMenuRemoved[] = {34687, 34266};
constexpr LONG kHintObjectArea = 8;
const QColor kGreen(0, 128, 0);
const QColor kOrange(255, 128, 0);

} // namespace

HotSpotEditTool::HotSpotEditTool() = default;

HotSpotEditTool::~HotSpotEditTool() = default;

HotSpot* HotSpotEditTool::GetHotSpot() const
{
    return dynamic_cast<HotSpot*>(GetSingleSelectedObject());
}

int HotSpotEditTool::PixelSize() const
{
    return ShapeToolSupport::PixelSize(GetDornelView());
}

// Reads the polygon afresh from the selection, so it has to run before the node and edge tests and
// after a change to the polygon. Without a hot spot both lists end up empty, and there is nothing
// to hit, step through or draw.
const V2DArrayPoint& HotSpotEditTool::RebuildNodePositions()
{
    m_nodes.RemoveAll();
    m_handles.clear();
    if (HotSpot* hotSpot = GetHotSpot()) {
        m_nodes = hotSpot->GetPolygon();
        // m_nodes is a copy, so the scale changes these points and leaves the object's polygon
        // alone.
        hotSpot->GetScale().ApplyTo(m_nodes);
        const int size = kNodeHandle * PixelSize();
        for (int i = 0; i < m_nodes.GetSize(); ++i) {
            const CPoint& p = m_nodes[i];
            // The right side is the left side plus the size, not a second half, so an odd size
            // keeps its full width: 7 runs from p - 3 to p + 4.
            m_handles.emplace_back(p.x - size / 2, p.y - size / 2, p.x - size / 2 + size, p.y - size / 2 + size);
        }
    }
    return m_nodes;
}

// The first handle holding the point wins, so the lower index is taken where handles overlap. A
// miss leaves m_nHitNode at its earlier value, so the index counts only while the drag state says
// that a node is hit.
bool HotSpotEditTool::HitTestNode(const CPoint& local)
{
    for (std::size_t i = 0; i < m_handles.size(); ++i)
        if (m_handles[i].PtInRect(local)) {
            m_nHitNode = int(i);
            SetDragState(StateOverNode);
            return true;
        }
    return false;
}

bool HotSpotEditTool::HitTestEdge(const CPoint& local, int tolerance)
{
    // Cleared on each call, so a miss leaves both ends at -1 and not at the last edge found.
    m_nEdgeStart = m_nEdgeEnd = -1;
    const int count = m_nodes.GetSize();
    for (int i = 0; i < count; ++i) {
        // The last node joins the first: with 4 nodes, i = 3 gives j = 0.
        const int j = (i + 1) % count;
        // A one-node polygon gives i == j, and equal neighbours give an edge without length;
        // neither can be dragged as a line.
        if (i == j || m_nodes[i] == m_nodes[j])
            continue;
        const V2DStraightLine edge(V2DDblPoint{double(m_nodes[i].x), double(m_nodes[i].y)},
                                   V2DDblPoint{double(m_nodes[j].x), double(m_nodes[j].y)}, true);
        if (edge.IsPointOnLine(V2DDblPoint{double(local.x), double(local.y)}, tolerance)) {
            m_nEdgeStart = i;
            m_nEdgeEnd = j;
            SetDragState(StateOverEdge);
            return true;
        }
    }
    return false;
}

int HotSpotEditTool::HitTestAt(const CPoint& client, UINT flags)
{
    // Cleared first, so a point that hits no node or edge doesn't keep the state of the test
    // before.
    SetDragState(StateNone);
    HotSpot* hotSpot = GetHotSpot();
    TileEngine* engine = GetTileEngine();
    if (hotSpot && engine && dynamic_cast<Spread*>(hotSpot->GetSpread())) {
        RebuildNodePositions();
        CPoint local = ToPaper(client);
        // The handles are in the object's own scaled coordinates, so the pointer is taken back
        // through the object's transform to meet them there.
        engine->GetInverseObjectTransform(hotSpot, false).ApplyTo(static_cast<POINT&>(local));
        // Nodes come before edges: a handle also covers the ends of the two edges that meet in it,
        // and an edge test run first would claim the point.
        if (HitTestNode(local) || HitTestEdge(local, kEdgeTolerance * std::abs(int(PixelsToPaper(1).cx))))
            return GetDragState();
    }
    return SelectTool::HitTestAt(client, flags);
}

// Steps through the nodes of the last rebuild, which the caller must have made, and wraps at both
// ends: with 5 nodes, 4 goes to 0, and with Shift 0 goes to 4. The hit node moves along with the
// current one.
void HotSpotEditTool::SelectNextNode()
{
    const int count = m_nodes.GetSize();
    if (count == 0)
        return;
    // GetKeyState sets the high bit while the key is down, which makes the result negative.
    const bool back = GetKeyState(VK_SHIFT) < 0;
    int next = m_nCurrentNode + (back ? -1 : 1);
    if (next >= count)
        next = 0;
    if (next < 0)
        next = count - 1;
    m_nHitNode = m_nCurrentNode = next;
    if (DornelView* view = GetDornelView())
        view->RedrawAll(true);
}

// Removes the current node by building a changed copy of the hot spot and giving it to a command,
// so the live object isn't altered here. A polygon of three nodes or fewer takes the whole
// selection with it.
void HotSpotEditTool::DeleteCurrentNode()
{
    HotSpot* hotSpot = GetHotSpot();
    Selection* selection = GetSelection();
    if (!hotSpot || !selection)
        return;
    const V2DArrayPoint& polygon = hotSpot->GetPolygon();
    // A hot spot never has fewer than three nodes.
    if (polygon.GetSize() < 4) {
        DeleteSelection();
        return;
    }
    const int node = m_nCurrentNode;
    if (node < 0 || node >= polygon.GetSize())
        return;
    // polygon refers to the live object, so the node is taken from a copy; the size test below
    // therefore still sees the old count.
    V2DArrayPoint shorter = polygon;
    shorter.RemoveAt(node);
    // Without this the index would point past the end. Of 5 nodes, removing node 4 makes node 0
    // current, while removing node 2 keeps index 2, now the former node 3.
    if (node == polygon.GetSize() - 1)
        m_nHitNode = m_nCurrentNode = 0;
    auto* copy = new HotSpot(*hotSpot);
    copy->SetPolygon(shorter);
    Kernel::CPtr<SelectionCmd> command(new EditObjectCmd(copy, hotSpot, UINT(1936)));
    command->Execute(selection, true);
    // The cached points and handles still hold the removed node until this runs.
    RebuildNodePositions();
}

// ---- Drawing ----

CRect HotSpotEditTool::GetNodeArea(HotSpot& hotSpot) const
{
    CRect area = m_nodes.GetBBox();
    // A handle reaches out only half its size from its node, so a whole size on each side leaves a
    // margin around the outermost handles.
    const int reach = kNodeHandle * PixelSize();
    area.InflateRect(reach, reach);
    RECT mapped = area;
    hotSpot.GetWorldTransform().ApplyTo(mapped);
    return CRect(mapped);
}

// Paints straight into the bitmap behind a screen surface, so it does nothing for other surfaces
// or for a hot spot that isn't on a spread.
void HotSpotEditTool::DrawNodeHandles(VorelGDI::CRenderContextStack& surface)
{
    HotSpot* hotSpot = GetHotSpot();
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface);
    if (!hotSpot || !view || !engine || !screen || !screen->GetBitmap() ||
        !dynamic_cast<Spread*>(hotSpot->GetSpread()))
        return;
    // The handles go from object to paper and from paper to client coordinates in one transform.
    V2DLtGeneral toClient = engine->GetObjectTransform(hotSpot, false);
    toClient += view->GetPaperToClient();
    QPainter painter(&screen->GetBitmap()->GetImage());
    screen->ClipToDevice(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    auto draw = [&](const CRect& handle, const QColor& colour) {
        RECT r = handle;
        toClient.ApplyTo(r);
        CRect client(r);
        // A flip in the transform can swap the sides, and the width and height used below would
        // then be negative.
        client.NormalizeRect();
        painter.setBrush(colour);
        painter.drawRect(QRect(client.left, client.top, client.Width(), client.Height()));
    };
    const bool objectLevel = IsObjectLevel();
    // At object level no node counts as current, so -1 leaves the handles all green.
    const int current = objectLevel ? -1 : m_nCurrentNode;
    if (current >= 0 && current < int(m_handles.size()))
        draw(m_handles[std::size_t(current)], kOrange);
    for (int i = 0; i < int(m_handles.size()); ++i)
        if (i != current)
            draw(m_handles[std::size_t(i)], kGreen);
}

void HotSpotEditTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    // Rebuilt on each pass, so the handles follow a polygon that has changed since the last one.
    RebuildNodePositions();
    if (HotSpot* hotSpot = GetHotSpot()) {
        // In the invalidating pass nothing is painted for the nodes; their area is only marked for
        // redrawing.
        if (invalidate) {
            if (DornelView* view = GetDornelView(); view && dynamic_cast<Spread*>(hotSpot->GetSpread()))
                view->InvalidateSpreadRect(static_cast<Spread*>(hotSpot->GetSpread()), GetNodeArea(*hotSpot));
        } else {
            DrawNodeHandles(surface);
        }
    }
    SelectTool::DrawTransients(surface, invalidate);
}

void HotSpotEditTool::GetObjectHandleRects(CRect& bounds, DrawObject* object, std::array<CRect, 8>& handles,
                                           bool enlarged)
{
    if (!dynamic_cast<HotSpot*>(object)) {
        SelectTool::GetObjectHandleRects(bounds, object, handles, enlarged);
        return;
    }
    // Outside the box with a gap of one handle, clear of the nodes.
    bounds = CRect(object->GetBBox(true));
    const CSize s = PixelsToPaper(enlarged ? kEnlargedHandle : kDrawnHandle);
    const LONG sx = std::abs(s.cx), sy = std::abs(s.cy);
    // Left and top start two sizes out so that they end one size short of the box, matching the
    // gap on the other sides. With sx = 10 and a box from 100 to 200, the left handle spans 80 to
    // 90 and the right one 210 to 220.
    const LONG left = bounds.left - 2 * sx, right = bounds.right + sx;
    const LONG top = bounds.top - 2 * sy, bottom = bounds.bottom + sy;
    const LONG midX = bounds.CenterPoint().x - sx / 2, midY = bounds.CenterPoint().y - sy / 2;
    const CPoint corners[8] = {{left, top},     {midX, top},     {right, top}, {right, midY},
                               {right, bottom}, {midX, bottom}, {left, bottom}, {left, midY}};
    for (int i = 0; i < 8; ++i)
        handles[std::size_t(i)] = CRect(corners[i].x, corners[i].y, corners[i].x + sx, corners[i].y + sy);
}

// ---- Tool ----

QMenu* HotSpotEditTool::GetContextMenu(CPoint& client)
{
    Selection* selection = GetSelection();
    DornelView* view = GetDornelView();
    if (!selection || selection->GetCount() != 1 || !view)
        return nullptr;
    QMenu* menu = view->GetDefaultContextMenu(CString(u"DornelWebObject"));
    if (!menu)
        return nullptr;
    for (const UINT id : kMenuRemoved)
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && !action->menu() && action->data().toUInt() == id)
                menu->removeAction(action);
    return menu;
}

bool HotSpotEditTool::GetCursor(QCursor& cursor)
{
    const int state = GetDragState();
    if (state == StateOverNode || state == StateOverEdge) {
        cursor = CXTPCursorManager::LoadCursorW(state == StateOverNode ? kNodeCursor : kEdgeCursor);
        return true;
    }
    return SelectTool::GetCursor(cursor);
}

void HotSpotEditTool::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // A running gesture was started with the hot spot and its node indices, so keys must not
    // change the polygon under it.
    if (IsDragging())
        return;
    // At object level Tab and Delete go to the base class, which sees the hot spot as a whole
    // object.
    if ((key == kTab || key == kDelete) && GetHotSpot() && !IsObjectLevel()) {
        RebuildNodePositions();
        if (key == kTab)
            SelectNextNode();
        else
            DeleteCurrentNode();
        return;
    }
    SelectTool::OnKeyDown(key, repeat, flags);
}

void HotSpotEditTool::Cancel()
{
    if (IsEditState(GetDragState()) && IsDragging() && m_pNodeGesture && GetHotSpot()) {
        // Taken out of the member first, so no gesture is left there while the base class cancels.
        // The gesture's own Cancel comes after that, and then the state and cursor are reset.
        std::unique_ptr<HotSpotGesture> gesture = std::move(m_pNodeGesture);
        SelectTool::Cancel();
        gesture->Cancel();
        SetDragState(StateNone);
        UpdateCursor();
        return;
    }
    SelectTool::Cancel();
}

void HotSpotEditTool::Activate()
{
    // Each activation starts at the first node, so an index from a hot spot edited earlier isn't
    // carried over.
    m_nHitNode = 0;
    m_nCurrentNode = 0;
    m_nEdgeStart = m_nEdgeEnd = -1;
    RebuildNodePositions();
    SelectTool::Activate();
}

void HotSpotEditTool::BuildContextToolbar()
{
    ClearContextToolbar();
    AddContextControl(kHyperlinkBar);
    AddContextControl(kImageExportOptions);
}

// ---- Mouse ----

void HotSpotEditTool::OnPress(UINT flags, const CPoint& client)
{
    // A press means object level unless it lands on a node, which switches back to node level
    // below. That is what lets Tab and Delete act on nodes afterwards.
    SetObjectLevel(true, true);
    const int state = GetDragState();
    if (state == StateOverNode && GetHotSpot()) {
        SetObjectLevel(false, false);
        m_nCurrentNode = m_nHitNode;
        BeginDragInState(StateDragNode, flags, client.x, client.y);
        return;
    }
    if (state == StateOverEdge && GetHotSpot()) {
        // An edge is dragged only if the wait ends without the button coming up. A short click
        // does nothing more, so a double click can still insert a node there.
        if (WaitForDrag(kEdgeWait) != kMessageButtonUp)
            BeginDragInState(StateDragEdge, flags, client.x, client.y);
        return;
    }
    SelectTool::OnPress(flags, client);
}

void HotSpotEditTool::OnDragStart(UINT flags)
{
    const int state = GetDragState();
    HotSpot* hotSpot = GetHotSpot();
    if (IsEditState(state) && hotSpot) {
        // The node drag needs the hit node, while the edge drag and the insertion both work from
        // the two ends of the hit edge.
        if (state == StateDragNode)
            m_pNodeGesture = std::make_unique<HotSpotNodeGesture>(*this, *hotSpot, m_nHitNode);
        else if (state == StateDragEdge)
            m_pNodeGesture = std::make_unique<HotSpotEdgeGesture>(*this, *hotSpot, m_nEdgeStart, m_nEdgeEnd);
        else
            m_pNodeGesture = std::make_unique<HotSpotInsertGesture>(*this, *hotSpot, m_nEdgeStart, m_nEdgeEnd);
        m_pNodeGesture->Start(flags);
    }
    SelectTool::OnDragStart(flags);
}

void HotSpotEditTool::OnDragMove(UINT flags)
{
    // Edit states stop here even without a gesture, so the base class never gets a move that
    // belongs to a polygon edit.
    if (IsEditState(GetDragState())) {
        if (m_pNodeGesture)
            m_pNodeGesture->Step(flags);
        return;
    }
    SelectTool::OnDragMove(flags);
}

void HotSpotEditTool::OnDragEnd(UINT flags)
{
    // The gesture leaves the member before Finish runs and is destroyed before the base class ends
    // the drag.
    if (IsEditState(GetDragState()))
        if (std::unique_ptr<HotSpotGesture> gesture = std::move(m_pNodeGesture))
            gesture->Finish(flags);
    SelectTool::OnDragEnd(flags);
}

void HotSpotEditTool::OnDoubleClick(UINT flags, int x, int y)
{
    const int state = GetDragState();
    HotSpot* hotSpot = GetHotSpot();
    if (state == StateOverEdge && hotSpot) {
        DornelView* view = GetDornelView();
        // The double click arrives in paper coordinates, but BeginDragInState is given client
        // coordinates, as in OnPress.
        const CPoint client = view ? view->PaperToClient(CPoint(x, y)) : CPoint(x, y);
        BeginDragInState(StateInsertNode, flags, client.x, client.y);
        return;
    }
    if (state == StateOverNode && hotSpot) {
        // The node double-clicked is the one that goes, whichever was
        // highlighted before.
        m_nCurrentNode = m_nHitNode;
        DeleteCurrentNode();
        return;
    }
    // The zero timer runs the command only after this double click has been handled. The frame's
    // widget is the timer's context, so the call is dropped if the widget is destroyed first.
    if (hotSpot && HitObjectBounds(hotSpot, CPoint(x, y)))
        if (CMainFrame* frame = GetMainFrame())
            QTimer::singleShot(0, frame->GetWidget(), [frame] { frame->OnCmdMsg(kHyperlink, CN_COMMAND); });
}
