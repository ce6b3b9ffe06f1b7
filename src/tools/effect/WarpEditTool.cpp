/*
 * Edits the mesh of a single selected warp object, falling back to ordinary selection behaviour
 * when the pointer is not on that mesh. A hit test stores the part under the pointer and sets the
 * drag state; the press, the choice of gesture, the feedback and the status text all read these
 * two. A press copies the mesh before handing the point to the mesh code, and a gesture then
 * carries the drag. Changes come back through OnMeshChanged, which repaints and turns finished
 * ones into an undoable command built from that copy. The copy must therefore be taken before the
 * mesh is touched, or the change is not recorded.
 */
#include "tools/effect/WarpEditTool.h"

#include <QCursor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewAreaHint.h"
#include "commands/CmdTransaction.h"
#include "commands/shapes/ConvertToCurvesVisitor.h"
#include "commands/shapes/WarpCmd.h"
#include "commands/shapes/WarpEditCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/WarpObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/gdi/mesh/CWarpMesh.h"
#include "platform/mfc/CCmdUI.h"
#include "tools/gestures/MeshHandleGesture.h"
#include "tools/gestures/MeshJunctionGesture.h"
#include "tools/gestures/MeshMarqueeGesture.h"

IMPLEMENT_DYNCREATE(WarpEditTool, SelectTool)

namespace {

constexpr UINT kButtonUp = 0x0202;
constexpr UINT kClickWait = 250;
constexpr UINT kDeleteKey = 46;
constexpr UINT kShiftFlag = 0x0004;
constexpr LONG kHintChanging = 6;
constexpr LONG kHintChanged = 7;
constexpr LONG kHintObjectChanged = 8;
constexpr LONG kHintSpreadRect = 10;
// Pixels added on each side of a repaint area, so an area of 10 by 10 is repainted as 22 by 22.
constexpr int kAreaGrowth = 6;
// Handle sides are in screen pixels and go through PixelsToPaper before use, which keeps them the
// same size on screen at different zooms.
constexpr int kDrawnHandle = 6;
constexpr int kEnlargedHandle = 8;

enum : UINT
{
    kDisableWarp = 35232,
    kPresetWarps = 34309,
    kConvertToCurves = 35314,
    kCreateObjectStyle = 35315,
    kAddNode = 35316,
    kSharp = 35317,
    kHideShowMesh = 35318,
    kDeleteNodes = 35319,
    kResetMesh = 35320,
    kHideShowGrid = 35321,
    kSmooth = 35322,
    kSymmetric = 35323,
    kWarpFills = 35324,
};

// CRect treats a rectangle with swapped edges as empty, so boxes are put in order before they are
// tested or joined.
CRect Normalised(const CRect& rect)
{
    CRect result = rect;
    result.NormalizeRect();
    return result;
}

// A mirroring transform can leave left greater than right, hence the normalising after the mapping
// and not before it.
CRect Mapped(const V2DLtGeneral& transform, const CRect& rect)
{
    RECT box = rect;
    transform.ApplyTo(box);
    return Normalised(CRect(box));
}

} // namespace

WarpEditTool::WarpEditTool()
{
    RegisterCommands();
}

// Defined where the mesh and gesture types are complete, since destroying the unique_ptr members
// needs their full definitions.
WarpEditTool::~WarpEditTool() = default;

// Looked up afresh on each call instead of being cached, so a change of selection cannot leave an
// old target behind. The result is null when there is no single selected object or it is of
// another type, and callers must test for that.
WarpObject* WarpEditTool::GetWarpObject() const
{
    return dynamic_cast<WarpObject*>(GetSingleSelectedObject());
}

// The mesh states are tested as a range, so their numbering matters: a state placed between
// kOverMesh and kMeshDrag counts as a mesh state here and in GetStatusText. Hovering counts too,
// not just a running drag.
bool WarpEditTool::IsMeshState() const
{
    const int state = GetDragState();
    return state >= kOverMesh && state <= kMeshDrag;
}

// ---- Mesh owner hooks ----

VorelGDI::CWarpMesh* WarpEditTool::GetMesh()
{
    WarpObject* object = GetWarpObject();
    return object ? object->GetMesh() : nullptr;
}

const VorelGDI::CWarpMesh* WarpEditTool::GetMesh() const
{
    const WarpObject* object = GetWarpObject();
    return object ? object->GetMesh() : nullptr;
}

CRect WarpEditTool::GetMeshBounds() const
{
    WarpObject* object = GetWarpObject();
    return object ? CRect(object->GetContentBox()) : CRect();
}

V2DLtGeneral WarpEditTool::GetMeshTransform() const
{
    WarpObject* object = GetWarpObject();
    if (!object || !GetDornelView() || !GetTileEngine())
        return V2DLtGeneral();
    return ObjectToClient(object);
}

// Chooses what to repaint by kind of change and drag mode. While a junction is dragged solid, each
// ChangeLive step repaints the object and the closing ChangeMoveNodes does not need to. Without
// solid dragging it is the reverse: live steps are skipped and the closing move repaints. Kinds
// above ChangeMoveNodes, other than ChangeLive, repaint in both modes, so the order of the enum
// values matters.
void WarpEditTool::OnMeshChanged(UINT kind)
{
    const bool partDrag = m_nHitPart != PartInside && m_nHitPart != PartNoRedraw;
    if ((kind > ChangeMoveNodes || partDrag) && (IsSolidDrag() ? kind != ChangeMoveNodes : kind != ChangeLive))
        RefreshObjectArea();
    if (kind != ChangeLive)
        RefreshMeshArea();
    RecordMeshChange(kind);
}

// Live steps are left out so that a whole drag becomes one command. A ChangeMoveNodes that began
// on PartInside is left out as well, because that drag runs the marquee and not a node gesture.
// Without an undo copy there is nothing to go back to, so the call does nothing.
void WarpEditTool::RecordMeshChange(UINT kind)
{
    if (kind == ChangeLive || (kind == ChangeMoveNodes && m_nHitPart == PartInside) || !m_pUndoCopy)
        return;
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (!view || !selection || selection->IsEmpty())
        return;
    // By now the object's mesh already holds the new shape; the command is given the mesh as it
    // was before.
    Kernel::CPtr<SelectionCmd> command(new WarpEditCmd(kind, *m_pUndoCopy));
    {
        // The inner block ends the transaction before the next undo copy is taken.
        CmdTransaction transaction(view->GetDornelDoc(), CString());
        transaction.DoSelectionCmd(command, selection);
    }
    // The next change, whatever starts it (the Delete key takes no copy of
    // its own), undoes back to this one.
    MakeUndoCopy();
}

// ---- Helpers ----

void WarpEditTool::MakeUndoCopy()
{
    // Dropped first, so that without a warp object no copy of an earlier target's mesh remains and
    // RecordMeshChange stays idle.
    m_pUndoCopy.reset();
    WarpObject* object = GetWarpObject();
    if (!object)
        return;
    // An object that has no mesh yet still gets a copy, a default one. The pointer is then not
    // null, and the change that follows can be recorded.
    m_pUndoCopy = std::make_unique<VorelGDI::CWarpMesh>();
    if (const VorelGDI::CWarpMesh* mesh = object->GetMesh())
        *m_pUndoCopy = *mesh;
}

// Inverse of the mapping that GetMeshTransform hands out. Without an object, view or engine the
// client point is returned unchanged, so callers that depend on object coordinates check for these
// first, as HitTestAt does.
V2DDblPoint WarpEditTool::ClientToObject(const CPoint& client) const
{
    WarpObject* object = GetWarpObject();
    TileEngine* engine = GetTileEngine();
    if (!object || !GetDornelView() || !engine)
        return {double(client.x), double(client.y)};
    double x = client.x, y = client.y;
    ObjectToClient(object).GetInverse().ApplyTo(x, y);
    return {x, y};
}

CRect WarpEditTool::ObjectClientArea() const
{
    WarpObject* object = GetWarpObject();
    DornelView* view = GetDornelView();
    if (!object || !view)
        return CRect();
    return Mapped(ObjectToClient(object), CRect(object->GetVisibleBBox(true)));
}

// Invalidates both the view and its rendered content. An empty area is dropped before it is grown,
// otherwise it would become a small patch that is repainted for nothing.
void WarpEditTool::InvalidateClientArea(const CRect& area)
{
    DornelView* view = GetDornelView();
    if (!view || area.IsRectEmpty())
        return;
    CRect grown = area;
    grown.InflateRect(kAreaGrowth, kAreaGrowth);
    view->InvalidateViewRect(grown);
    view->InvalidateRenderRect(grown, false, true);
}

void WarpEditTool::RefreshObjectArea()
{
    WarpObject* object = GetWarpObject();
    if (!object || !object->GetSpread() || !GetDornelView() || !GetTileEngine())
        return;
    // The box is measured before and after InvalidateWarp and the two are joined. Measuring it
    // just once would leave pixels of the old shape behind when the warp shrinks or moves.
    CRect area = ObjectClientArea();
    object->InvalidateWarp();
    area.UnionRect(area, ObjectClientArea());
    InvalidateClientArea(area);
}

void WarpEditTool::RepaintWithoutMesh(bool repaint)
{
    // The page is drawn again and the mesh with it, as it is shown now.
    if (repaint) {
        InvalidateClientArea(ObjectClientArea());
        RefreshMeshArea();
    }
}

void WarpEditTool::RefreshMeshArea()
{
    // m_drawnArea is where DrawTransients last drew the mesh. Joining it with the present bounds
    // erases handles from the places they have left.
    CRect area = GetDrawnBounds();
    if (!m_drawnArea.IsRectEmpty())
        area.UnionRect(area, m_drawnArea);
    InvalidateClientArea(area);
}

// Hiding works because m_drawnArea keeps the extent of the last shown mesh, which the repaint then
// covers.
void WarpEditTool::SetMeshShown(bool shown)
{
    if (m_bMeshShown == shown)
        return;
    m_bMeshShown = shown;
    RepaintWithoutMesh(true);
}

// Decides whether the mesh is drawn as drag feedback by DrawDragFeedback or as part of the normal
// picture by DrawTransients; both ask here, so that it is not drawn twice. Apart from states 9 to
// 12, a mesh drag answers true just when dragging is solid and a part is held: clicks, PartInside
// and PartNoRedraw answer false.
bool WarpEditTool::DrawsMeshDragFeedback()
{
    const int state = GetDragState();
    if (state >= 9 && state <= 12)
        return true;
    return IsSolidDrag() == IsMeshState() && state != kMeshClick && m_nHitPart != PartInside &&
           m_nHitPart != PartNoRedraw;
}

std::vector<CPoint> WarpEditTool::GetGridPoints(bool dragging) const
{
    std::vector<CPoint> points;
    const VorelGDI::CWarpMesh* mesh = GetMesh();
    if (!mesh)
        return points;
    const CRect& box = mesh->GetSrcBBox();
    const int steps = dragging ? kGridDragSteps : kGridSteps;
    const int columns = mesh->GetNet().GetColumns(), rows = mesh->GetNet().GetRows();
    // The cell size is divided by both counts, so a net without columns or rows gives no dots.
    if (columns == 0 || rows == 0)
        return points;
    const double dx = double(box.Width()) / columns / steps;
    const double dy = double(box.Height()) / rows / steps;
    points.reserve(std::size_t(columns * steps) * std::size_t(rows * steps));
    double x = box.left;
    // Each coordinate is stepped before it is used, so no dots fall on the left or top edge, while
    // the last ones reach the right and bottom edges. With left 0, width 100, one column and 4
    // steps, x is 25, 50, 75 and 100. The sum is kept as a double and cut to int per dot, so
    // rounding does not build up across the box.
    for (int i = 1; i <= columns * steps; ++i) {
        x += dx;
        double y = box.top;
        for (int j = 1; j <= rows * steps; ++j) {
            y += dy;
            points.emplace_back(int(x), int(y));
        }
    }
    // Each dot on its own: the mesh bends the dots, not edges between them.
    std::vector<int> counts(points.size(), 1);
    mesh->ApplyTo(points, &counts, 1.0);
    return points;
}

void WarpEditTool::DrawGrid(VorelGDI::CRenderContextStack* surface, bool dragging)
{
    if (!m_bGridShown || !surface || !GetMesh())
        return;
    auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(surface);
    if (!screen || !screen->GetBitmap())
        return;
    const std::vector<CPoint> points = GetGridPoints(dragging);
    const V2DLtGeneral toClient = GetMeshTransform();
    QImage& image = screen->GetBitmap()->GetImage();
    // The loop below reads and writes the image's pixels directly, so painting that is still open
    // on the surface has to end first.
    surface->EndPainting();
    QRect area = image.rect();
    // Dots are limited to the part being redrawn. Because they are combined with what is already
    // there, touching a pixel outside it would flip a dot drawn earlier.
    if (const CRect& clip = screen->GetDeviceClipRect(); !clip.IsRectEmpty())
        area &= QRect(clip.left, clip.top, clip.Width(), clip.Height());
    for (const CPoint& p : points) {
        double x = p.x, y = p.y;
        toClient.ApplyTo(x, y);
        // Rounding down instead of towards zero sends -0.5 to -1, which is outside the image, and
        // not to column 0.
        const int px = int(std::floor(x)), py = int(std::floor(y));
        // XOR keeps a dot visible on light and dark ground, and doing it twice restores the pixel.
        // The mask leaves the alpha bits alone: a white 0xFFFFFFFF with a grid colour of 0x808080
        // becomes 0xFF7F7F7F.
        if (area.contains(px, py))
            image.setPixel(px, py, image.pixel(px, py) ^ (kGridColour & 0xFFFFFF));
    }
}

// Ends every open level, including one that was already open when the caller started.
void WarpEditTool::CloseViewUpdates()
{
    while (IsViewUpdating())
        EndViewUpdate();
}

// ---- Hit testing and input ----

int WarpEditTool::HitTestAt(const CPoint& client, UINT flags)
{
    // The base test runs first because its state is the fallback for all later exits.
    const int state = SelectTool::HitTestAt(client, flags);
    WarpObject* target = GetWarpObject();
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    if (!target || !view || !engine)
        return state;
    const std::unique_ptr<VorelGDI::CGDIMeshItem> item = HitTest(ClientToObject(client));
    // Kept for the whole drag that may follow: OnPress, OnDragStart and the feedback test read it
    // without testing the point again.
    m_nHitPart = item ? item->type : kNoPart;
    // A junction, handle or other definite part wins over whatever the selection test found.
    // PartInside does not win yet, since another object may lie over the mesh there.
    if (m_nHitPart != kNoPart && m_nHitPart != PartInside) {
        SetDragState(kOverMesh);
        return kOverMesh;
    }
    // Results of the selection test other than StateNone, 3 and 24 take precedence over the inside
    // of the mesh.
    if (state != StateNone && state != 3 && state != 24)
        return state;
    const CPoint paper = ToPaper(client);
    Selection found(view->GetDornelDoc());
    const Selection* current = GetSelection();
    engine->HitTest(found, paper, false, -1, current && current->IsInsideThreeD() ? 1 : 0);
    // Walks the objects under the point until the target turns up, looking through those with a
    // CFillNone fill. An unfilled frame followed by the target gives kOverMesh; a filled shape
    // followed by the target stops the walk, and the base state stands.
    for (int i = 0; i < found.GetCount(); ++i) {
        DrawObject* object = found.GetAt(i);
        if (object == target) {
            SetDragState(kOverMesh);
            return kOverMesh;
        }
        if (!dynamic_cast<const VorelGDI::CFillNone*>(object->GetBrushFill()))
            break;
    }
    return GetDragState();
}

void WarpEditTool::OnPress(UINT flags, const CPoint& client)
{
    // A press away from the mesh gives up the intersection or, failing that, the picked nodes, and
    // returns to object level before the selection tool handles it.
    if (!IsMeshState()) {
        if (HasIntersection())
            ClearIntersection();
        else if (IsAnyNodesSelected())
            DeselectNodes();
        // The second argument is true when the call really changes the level; the calls below and
        // in OnLButtonDown and Cancel follow the same rule.
        SetObjectLevel(true, !IsObjectLevel());
        SelectTool::OnPress(flags, client);
        return;
    }
    // The wait tells a click from a drag: a button released within it starts kMeshClick, anything
    // else kMeshDrag.
    const bool click = WaitForDrag(kClickWait) == kButtonUp;
    const bool partDrag = !click && m_nHitPart != PartInside && m_nHitPart != PartNoRedraw;
    SetObjectLevel(false, IsObjectLevel());
    // Has to come before LButtonDown, which may already alter the mesh or report a change.
    MakeUndoCopy();
    if (partDrag)
        RepaintWithoutMesh(true);
    LButtonDown(flags & kShiftFlag ? FlagShift : 0, ClientToObject(client));
    const CPoint paper = ToPaper(client);
    BeginDragInState(click ? kMeshClick : kMeshDrag, flags, paper.x, paper.y);
}

void WarpEditTool::OnDragStart(UINT flags)
{
    if (!IsMeshState()) {
        SelectTool::OnDragStart(flags);
        return;
    }
    // Handles and curves share one gesture. Parts without a case of their own, PartInside among
    // them, start a marquee.
    switch (m_nHitPart) {
    case PartJunction: m_pMeshGesture = std::make_unique<MeshJunctionGesture>(*this); break;
    case PartHandle:
    case PartCurve: m_pMeshGesture = std::make_unique<MeshHandleGesture>(*this); break;
    default: m_pMeshGesture = std::make_unique<MeshMarqueeGesture>(*this); break;
    }
    m_pMeshGesture->Start(flags);
    // MouseTool is called directly, here and in the move and end steps, so that SelectTool does
    // not run its own drag of the object beside the mesh gesture.
    MouseTool::OnDragStart(flags);
}

void WarpEditTool::OnDragMove(UINT flags)
{
    if (!m_pMeshGesture) {
        SelectTool::OnDragMove(flags);
        return;
    }
    MouseTool::OnDragMove(flags);
    m_pMeshGesture->Step(flags);
}

void WarpEditTool::OnDragEnd(UINT flags)
{
    // The gesture is moved out of the member before it finishes. A repaint during Finish then
    // finds no gesture and draws the mesh normally, while the local pointer keeps the object alive
    // until the return.
    if (const std::unique_ptr<DragGesture> gesture = std::move(m_pMeshGesture)) {
        gesture->Finish(flags);
        MouseTool::OnDragEnd(flags);
        return;
    }
    SelectTool::OnDragEnd(flags);
}

void WarpEditTool::OnLButtonDown(UINT flags, const CPoint& point)
{
    if (IsObjectLevel() && IsMeshState())
        SetObjectLevel(false, true);
    // Remembers where the object was before the press, for the release to repaint.
    if (Selection* selection = GetSelection(); selection && !selection->IsEmpty())
        if (DrawObject* first = selection->GetAt(0))
            m_pressBounds = Normalised(CRect(first->GetBBox(true)));
    MouseTool::OnLButtonDown(flags, point);
}

void WarpEditTool::OnLButtonUp(UINT flags, const CPoint& point)
{
    // Both values are read before the base call, which ends the drag and can change the state.
    const bool meshState = IsMeshState();
    const int state = GetDragState();
    const bool selectRelease = state >= 1 && state <= 7 && state != 3;
    MouseTool::OnLButtonUp(flags, point);
    if (meshState) {
        // Picked junctions, their handles and the target changed with it.
        RefreshMeshArea();
        Selection* selection = GetSelection();
        DornelView* view = GetDornelView();
        if (selection && !selection->IsEmpty() && view) {
            DrawObject* first = selection->GetAt(0);
            CRect box = Normalised(CRect(first->GetBBox(true)));
            // The edit may have shrunk or moved the object, so the area covers its box from before
            // the press as well as the present one.
            if (!m_pressBounds.IsRectEmpty())
                box.UnionRect(box, m_pressBounds);
            CRect area = Mapped(first->GetWorldTransform(), box);
            // The selection's band and handles stand outside the box, as
            // far as the handles' own size twice over and a handle more.
            const CSize band = PixelsToPaper(3 * kEnlargedHandle + kAreaGrowth);
            area.InflateRect(band.cx, band.cy);
            DrawObject* spread = first->GetSpread();
            ViewAreaHint hint(dynamic_cast<Spread*>(spread), area);
            view->GetDornelDoc()->UpdateAllViews(nullptr, kHintSpreadRect, &hint);
            view->GetDornelDoc()->UpdateAllViews(nullptr, kHintObjectChanged, first);
            // Cleared so that a later release cannot join a box from an earlier press.
            m_pressBounds = CRect();
        }
        return;
    }
    if (selectRelease)
        SelectAtPoint(flags, point, true);
}

// The second press of a quick pair is treated as a plain press, so fast clicking on nodes loses
// none of them.
void WarpEditTool::OnLButtonDblClk(UINT flags, const CPoint& point)
{
    if (IsMeshState())
        OnLButtonDown(flags, point);
    else
        MouseTool::OnLButtonDblClk(flags, point);
}

void WarpEditTool::OnMouseMove(UINT flags, const CPoint& point)
{
    // The mesh follows in the drag's step, between the erasing and the
    // drawing of its feedback.
    MouseTool::OnMouseMove(flags, point);
}

void WarpEditTool::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (IsObjectLevel()) {
        SelectTool::OnKeyDown(key, repeat, flags);
        return;
    }
    // The view update opened here stays open until the key is released in OnKeyUp. Key repeat
    // sends more presses, and the test stops them from opening further levels.
    if (key == kDeleteKey && !IsViewUpdating())
        BeginViewUpdate();
    KeyDown(key);
}

void WarpEditTool::OnKeyUp(UINT key, UINT repeat, UINT flags)
{
    if (IsObjectLevel()) {
        SelectTool::OnKeyUp(key, repeat, flags);
        return;
    }
    KeyUp(key);
    if (key == kDeleteKey && IsViewUpdating())
        EndViewUpdate();
}

void WarpEditTool::Cancel()
{
    const bool dragging = IsDragging();
    if (!IsViewUpdating())
        BeginViewUpdate();
    if (dragging && IsMeshState()) {
        MouseTool::Cancel();
        // Measured while the mesh is still bent by the drag, since cancelling can change the box
        // and the dragged shape must be erased too.
        const CRect before = ObjectClientArea();
        // Without a gesture the drag was begun but not yet started, and the mesh code is told
        // directly.
        if (const std::unique_ptr<DragGesture> gesture = std::move(m_pMeshGesture))
            gesture->Cancel();
        else
            VorelGDI::CGDIMeshTool::CancelDrag();
        RefreshObjectArea();
        CRect area = ObjectClientArea();
        area.UnionRect(area, before);
        InvalidateClientArea(area);
        RefreshMeshArea();
        // Dropping the copy keeps the abandoned drag from being recorded; the next edit has to
        // take a new one.
        m_pUndoCopy.reset();
        SetDragState(StateNone);
        CloseViewUpdates();
        UpdateCursor();
        return;
    }
    if (dragging) {
        SelectTool::Cancel();
    } else {
        // Each cancel gives up one stage. With a node picked, the first deselects it, the next
        // returns to object level, and the one after goes to the selection tool.
        if (HasIntersection())
            ClearIntersection();
        else if (IsAnyNodesSelected())
            DeselectNodes();
        else if (IsObjectLevel())
            SelectTool::Cancel();
        else
            SetObjectLevel(true, true);
        Clear();
        RepaintWithoutMesh(true);
    }
    CloseViewUpdates();
}

void WarpEditTool::OnUpdate(CView* sender, LONG hint, CObject* hintObject)
{
    SelectTool::OnUpdate(sender, hint, hintObject);
    // Picked nodes and the intersection refer to the mesh as it was, so they are dropped on these
    // two hints. The hints this tool sends after an edit, kHintSpreadRect and kHintObjectChanged,
    // are not among them.
    if (hint == kHintChanging || hint == kHintChanged) {
        Clear();
        ClearIntersection();
    }
}

void WarpEditTool::Activate()
{
    // A mesh hidden earlier is shown again on activation; the grid setting is left as it was.
    m_bMeshShown = true;
    SelectTool::Activate();
}

void WarpEditTool::Deactivate()
{
    // Done first, while the tool can still work out the areas to be cleaned from its target.
    RepaintWithoutMesh(true);
    SelectTool::Deactivate();
}

// ---- Drawing ----

void WarpEditTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    SelectTool::DrawTransients(surface, invalidate);
    if (invalidate || !GetWarpObject())
        return;
    // While a part is dragged its mesh is the drag's feedback instead.
    if (IsDragging() && m_pMeshGesture && DrawsMeshDragFeedback())
        return;
    auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface);
    if (!screen || !screen->GetBitmap())
        return;
    // Qt allows one active painter on an image at a time. The surface's own painting ends here,
    // and the grid writes its pixels before the new painter is opened.
    surface.EndPainting();
    DrawGrid(&surface, false);
    // Recorded just when the mesh is visible, so that RefreshMeshArea knows which pixels it really
    // covered.
    if (m_bMeshShown)
        m_drawnArea = GetDrawnBounds();
    QPainter painter(&screen->GetBitmap()->GetImage());
    screen->ClipToDevice(painter);
    VorelGDI::CGDIMeshTool::Draw(painter);
}

void WarpEditTool::DrawDragFeedback(VorelGDI::CRenderContextStack& surface)
{
    if (!IsMeshState()) {
        SelectTool::DrawDragFeedback(surface);
        return;
    }
    if (m_pMeshGesture)
        m_pMeshGesture->DrawFeedback(surface);
    if (!DrawsMeshDragFeedback() || !IsDragging())
        return;
    WarpObject* object = GetWarpObject();
    TileEngine* engine = GetTileEngine();
    if (!object || !engine)
        return;
    // Draws the outline that DrawTransients leaves out under the same test.
    DrawOutline(surface, engine->GetObjectTransform(object, false));
}

// ---- Handles, cursor and texts ----

void WarpEditTool::GetObjectHandleRects(CRect& bounds, DrawObject* object, std::array<CRect, 8>& handles,
                                        bool enlarged)
{
    bounds = CRect();
    if (!GetDornelView() || !object)
        return;
    const CSize size = PixelsToPaper(enlarged ? kEnlargedHandle : kDrawnHandle);
    const int s = size.cx;
    bounds = CRect(object->GetBBox(true));
    // Handles stand one handle size away from the box. With s = 10 and a box from 100 to 200, the
    // left one spans 80 to 90 and the right one 210 to 220, while the middle one is centred at 145
    // to 155. The order runs round the box from the left top corner.
    const int l = bounds.left - 2 * s, t = bounds.top - 2 * s, r = bounds.right + s, b = bounds.bottom + s;
    const CPoint centre = bounds.CenterPoint();
    const int cx = centre.x - s / 2, cy = centre.y - s / 2;
    const CPoint corners[8] = {{l, t}, {cx, t}, {r, t}, {r, cy}, {r, b}, {cx, b}, {l, b}, {l, cy}};
    for (int i = 0; i < 8; ++i)
        handles[std::size_t(i)] = CRect(corners[i], size);
}

bool WarpEditTool::GetCursor(QCursor& cursor)
{
    if (IsMeshState()) {
        cursor = QCursor(Qt::ArrowCursor);
        return true;
    }
    return SelectTool::GetCursor(cursor);
}

bool WarpEditTool::GetStatusText(CString& text)
{
    const int state = GetDragState();
    if (state < kOverMesh || state > kMeshDrag)
        return SelectTool::GetStatusText(text);
    QString out = GetSelectionPrefix().ToQString();
    // A running marquee has a text of its own, which replaces the part and selection texts.
    if (state == kMeshDrag && m_nHitPart == PartInside && IsMarqueeActive()) {
        text = CString(out + LoadResString(3080).ToQString());
        return true;
    }
    UINT id = 0;
    switch (m_nHitPart) {
    case PartInside: id = 3079; break;
    case PartHandle: id = 3077; break;
    case PartJunction: id = 3078; break;
    case PartCurve: id = 3074; break;
    case PartInsert: id = 3081; break;
    default: break;
    }
    if (id)
        out += LoadResString(id).ToQString();
    // Picked nodes take precedence over an intersection, the reverse of the order in which Cancel
    // drops them.
    if (IsAnyNodesSelected())
        out += LoadResString(3075).ToQString();
    else if (HasIntersection())
        out += LoadResString(3076).ToQString();
    text = CString(out);
    return true;
}

// ---- The bar ----

void WarpEditTool::BuildContextToolbar()
{
    ClearContextToolbar();
    const UINT ids[] = {kDisableWarp, 0,       kPresetWarps, 0,          kAddNode,      kDeleteNodes,
                        0,            kSharp,  kSmooth,      kSymmetric, 0,             kHideShowMesh,
                        kHideShowGrid, kResetMesh, kWarpFills, 0,        kConvertToCurves, kCreateObjectStyle};
    for (const UINT id : ids)
        AddContextControl(id);
    // A new bar starts without a press box, so one left from before is not joined into the next
    // repaint.
    m_pressBounds = CRect();
}

void WarpEditTool::DisableWarp()
{
    Selection* selection = GetSelection();
    DornelView* view = GetDornelView();
    if (!selection || !view || !dynamic_cast<WarpObject*>(selection->GetSingleObject()))
        return;
    CmdTransaction transaction(view->GetDornelDoc(), CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new WarpCmd(WarpCmd::RemoveAndPark, 0)), selection);
}

void WarpEditTool::ConvertToCurves()
{
    Selection* selection = GetSelection();
    DornelView* view = GetDornelView();
    if (!selection || selection->IsEmpty() || !view || !selection->GetDocument())
        return;
    // The visitor walks a copy, so the live selection may change while its objects are converted.
    Selection objects(*selection);
    ConvertToCurvesVisitor visitor(view->GetDornelDoc());
    visitor.VisitObjectArray(&objects);
}

void WarpEditTool::ToggleGrid()
{
    if (!IsViewUpdating())
        BeginViewUpdate();
    m_bGridShown = !m_bGridShown;
    RepaintWithoutMesh(true);
    CloseViewUpdates();
}

void WarpEditTool::ToggleWarpFills()
{
    WarpObject* object = GetWarpObject();
    VorelGDI::CWarpMesh* mesh = GetMesh();
    if (!object || !mesh)
        return;
    if (!IsViewUpdating())
        BeginViewUpdate();
    mesh->SetBitmapWarp(!mesh->GetBitmapWarp());
    // The warp is invalidated before the views are told, so that their redraw uses the new fill
    // setting.
    object->InvalidateWarp();
    DornelView* view = GetDornelView();
    if (Spread* spread = dynamic_cast<Spread*>(object->GetSpread()); spread && view) {
        ViewAreaHint hint(spread, Mapped(object->GetWorldTransform(), CRect(object->GetBBox(true))));
        view->GetDornelDoc()->UpdateAllViews(nullptr, kHintSpreadRect, &hint);
    }
    RefreshObjectArea();
    CloseViewUpdates();
}

void WarpEditTool::ResetMesh()
{
    if (!IsViewUpdating())
        BeginViewUpdate();
    // Reset, add, delete and smoothness do not pass through OnPress, so each takes its own copy
    // before changing the mesh.
    MakeUndoCopy();
    Reinit();
    CloseViewUpdates();
}

void WarpEditTool::AddMeshNode()
{
    MakeUndoCopy();
    AddNode();
}

void WarpEditTool::DeleteMeshNodes()
{
    if (!IsViewUpdating())
        BeginViewUpdate();
    MakeUndoCopy();
    DelNode();
    CloseViewUpdates();
}

void WarpEditTool::SetSmoothness(int smoothness)
{
    MakeUndoCopy();
    SetSelectedNodesSmoothness(smoothness);
}

void WarpEditTool::RegisterCommands()
{
    CMessageMap& map = GetMessageMap();
    const auto single = [this] {
        Selection* selection = GetSelection();
        return selection && dynamic_cast<WarpObject*>(selection->GetSingleObject()) != nullptr;
    };
    // The test is captured by value because the handlers run long after this function has
    // returned.
    const auto enableSingle = [single](CCmdUI* ui) { ui->Enable(single()); };
    map.OnCommand(kDisableWarp, [this] { DisableWarp(); });
    map.OnUpdate(kDisableWarp, enableSingle);
    map.OnCommand(kPresetWarps, [] {});
    map.OnUpdate(kPresetWarps, enableSingle);
    map.OnCommand(kAddNode, [this] { AddMeshNode(); });
    map.OnUpdate(kAddNode, [this](CCmdUI* ui) { ui->Enable(IsAddNodeEnabled()); });
    map.OnCommand(kDeleteNodes, [this] { DeleteMeshNodes(); });
    map.OnUpdate(kDeleteNodes, [this](CCmdUI* ui) { ui->Enable(IsDelNodeEnabled()); });
    const std::pair<UINT, int> kinds[] = {{kSharp, V2DMesh_Net::Sharp},
                                          {kSmooth, V2DMesh_Net::Smooth},
                                          {kSymmetric, V2DMesh_Net::Symmetric}};
    for (const auto& [id, smoothness] : kinds) {
        // The binding is copied into a capture of its own, as C++17 does not let a lambda capture
        // a structured binding by name.
        map.OnCommand(id, [this, smoothness = smoothness] { SetSmoothness(smoothness); });
        map.OnUpdate(id, [this, smoothness = smoothness](CCmdUI* ui) {
            ui->Enable(GetMesh() && IsAnyNodesSelected() && !VorelGDI::CGDIMeshTool::IsBusy());
            // Checked just when all picked nodes share this smoothness; a mixed choice leaves the
            // three buttons unchecked.
            ui->SetCheck(GetMesh() && DoAllSelectedNodesMatchSmoothness(smoothness) ? 1 : 0);
        });
    }
    map.OnCommand(kHideShowMesh, [this] { SetMeshShown(!IsMeshShown()); });
    map.OnUpdate(kHideShowMesh, [this](CCmdUI* ui) {
        ui->Enable(TRUE);
        // The mark means hidden here, whereas the grid command below is checked while the grid is
        // shown.
        ui->SetCheck(IsMeshShown() ? 0 : 1);
    });
    map.OnCommand(kHideShowGrid, [this] { ToggleGrid(); });
    map.OnUpdate(kHideShowGrid, [this](CCmdUI* ui) {
        ui->Enable(TRUE);
        ui->SetCheck(m_bGridShown ? 1 : 0);
    });
    map.OnCommand(kResetMesh, [this] { ResetMesh(); });
    map.OnUpdate(kResetMesh, [this](CCmdUI* ui) { ui->Enable(!VorelGDI::CGDIMeshTool::IsBusy()); });
    map.OnCommand(kWarpFills, [this] { ToggleWarpFills(); });
    map.OnUpdate(kWarpFills, [this](CCmdUI* ui) {
        ui->Enable(TRUE);
        const VorelGDI::CWarpMesh* mesh = GetMesh();
        ui->SetCheck(mesh && mesh->GetBitmapWarp() ? 1 : 0);
    });
    map.OnCommand(kConvertToCurves, [this] { ConvertToCurves(); });
    map.OnUpdate(kConvertToCurves, enableSingle);
    map.OnCommand(kCreateObjectStyle, [] {});
    map.OnUpdate(kCreateObjectStyle, enableSingle);
}
