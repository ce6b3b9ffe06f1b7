// The pointer tool's ruler guides: hit, dragged along, dragged off the page
// to delete them, and added at the pointer.
#include <QCursor>

#include <cmath>
#include <utility>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/objects/AlterStickyCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/GuideCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Guides.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/visitors/GuideDragVisitor.h"
#include "model/visitors/GuideUnstickVisitor.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/ui/services/KeyState.h"
#include "settings/AppAttributesMgr.h"
#include "settings/Snapper.h"
#include "tools/SelectTool.h"

namespace {

// Every snap kind but the ruler guides themselves.
constexpr UINT kGuideSnapKinds = 16122;
// Counted in screen pixels and converted by PixelsToPaper at both places of use, so hit testing
// and repainting stay in step when it changes.
constexpr int kGuideTolerance = 2;

// Without an attributes manager the initial value stands and guides count as unlocked.
bool GuidesLocked()
{
    bool locked = false;
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(u"Lock Guides"), locked);
    return locked;
}

} // namespace

// The orientation is read from the hit state, where the on-page and off-page variants both count,
// so it holds steady while DragGuide switches between them. In other states the answer is false,
// which the guide methods treat as horizontal; the hit state must therefore be set before they
// run.
bool SelectTool::IsVerticalGuideDrag() const
{
    const int state = GetHitState();
    return state == StateVerticalGuide || state == StateVerticalGuideOut;
}

// Gives the spread under the point together with the point in that spread's coordinates. Null
// means that no guide can be picked up there: guides are locked or hidden, the crop preview is on,
// or no spread lies under the point. In that case local is not written.
Spread* SelectTool::GetGuideSpreadAt(const CPoint& paper, CPoint& local)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    if (!view || !engine || GuidesLocked() || IsCropPreview() || !view->AreGuidesVisible())
        return nullptr;
    Spread* spread = engine->GetSpreadAtPoint(paper);
    if (!spread)
        return nullptr;
    local = paper;
    engine->GetInverseSpreadTransform(spread).ApplyTo(static_cast<POINT&>(local));
    return spread;
}

// A hit records spread, layer and index together, and the drag methods work from these three. A
// miss leaves the earlier values standing, so they must not be read as the result of a failed
// test.
bool SelectTool::HitGuide(bool vertical, const CPoint& paper)
{
    CPoint local;
    Spread* spread = GetGuideSpreadAt(paper, local);
    if (!spread)
        return false;
    Layer* layer = nullptr;
    int index = -1;
    if (!spread->FindGuideAt(vertical, local.x, local.y, PixelsToPaper(kGuideTolerance).cx, layer, index))
        return false;
    m_pGuideSpread = spread;
    m_pGuideLayer = layer;
    m_nGuideIndex = index;
    return true;
}

bool SelectTool::HitVerticalGuide(const CPoint& paper)
{
    return HitGuide(true, paper);
}

bool SelectTool::HitHorizontalGuide(const CPoint& paper)
{
    return HitGuide(false, paper);
}

// The position is in spread coordinates, like m_nGuideStart and m_nGuidePosition. The strip
// reaches three pixels to either side, one more than the hit tolerance.
void SelectTool::InvalidateGuide(int position)
{
    DornelView* view = GetDornelView();
    if (!view || !m_pGuideSpread)
        return;
    // The guide's length across the pages, where it is drawn.
    CRect strip = m_pGuideSpread->GetPagesRect();
    const CSize margin = PixelsToPaper(kGuideTolerance + 1);
    if (IsVerticalGuideDrag()) {
        strip.left = position - margin.cx;
        strip.right = position + margin.cx;
    } else {
        strip.top = position - margin.cy;
        strip.bottom = position + margin.cy;
    }
    view->InvalidateSpreadRect(m_pGuideSpread, strip);
}

// Works on the guide that HitGuide or AddGuideAtPointer recorded. At most one of the two object
// sets is filled, and EndGuideDrag looks at which one exists to decide between carrying the
// objects along and releasing them.
void SelectTool::BeginGuideDrag()
{
    // GetGuide also fills m_nGuideStart, which the hiding, the search for stuck objects and the
    // final command all use. If it fails, nothing has been hidden yet and the drag is left without
    // an effect on the page.
    if (!m_pGuideLayer || !m_pGuideLayer->GetGuide(IsVerticalGuideDrag(), m_nGuideIndex, m_nGuideStart))
        return;
    // The page shows the guide without it while the feedback stands in.
    m_pGuideLayer->SetGuideVisible(IsVerticalGuideDrag(), m_nGuideStart, false);
    InvalidateGuide(m_nGuideStart);
    m_nGuidePosition = m_nGuideStart;
    // The objects stuck to the guide go with it while snapping is on, and
    // are let go of where snapping is off (or Alt turns it off).
    m_pCarriedObjects.reset();
    // EndGuideDrag returns early after a press without movement and keeps both sets, so they are
    // dropped before new ones are collected.
    m_pUnstickObjects.reset();
    DornelView* view = GetDornelView();
    GuideDragVisitor stuck(view ? view->GetDornelDoc() : nullptr, IsVerticalGuideDrag(), m_nGuideStart);
    stuck.VisitSpread(m_pGuideSpread);
    if (!view || stuck.Objects.IsEmpty())
        return;
    // Alt inverts the snap setting, hence the comparison. Snapping on with Alt down compares true
    // with true and releases the objects; snapping off with Alt up compares false with false and
    // releases them as well. Snapping off with Alt down counts as on. A negative key state means
    // that the key is down.
    if (view->IsSnapping() == (GetAsyncKeyState(VK_MENU) < 0))
        m_pUnstickObjects = std::make_unique<Selection>(stuck.Objects);
    else if (view->GetSnapMask() & (Snapper::kRulerGuides | Snapper::kMasterGuides))
        m_pCarriedObjects = std::make_unique<Selection>(stuck.Objects);
}

// Rewrites both masks of each object according to which of its edges lies at the position. The low
// edge is tried first, then the high one, then the centre, and the first match ends the search.
// With no match the masks are written back as they were.
void SelectTool::StickToGuide(Selection& objects, bool vertical, int position)
{
    for (int i = 0; i < objects.GetCount(); ++i) {
        DrawObject* object = objects.GetAt(i);
        BYTE possible = object->GetPossStickiness();
        BYTE stuck = object->GetStickiness();
        // The edge on the guide becomes possible; when its opposite edge
        // was possible already, that one holds the object from now on.
        const auto rule = [&](BYTE edge, BYTE opposite) {
            // Example for a left edge (4) on the guide, with possible 8 and stuck 4: the right
            // edge was possible, so possible passes through 12 and ends as 4, while stuck loses 4
            // and gains 8.
            const bool hadOpposite = possible & opposite;
            possible |= edge;
            stuck &= BYTE(~edge);
            if (hadOpposite) {
                possible = BYTE((possible & ~(edge | opposite)) | edge);
                stuck |= opposite;
            }
        };
        // Low means left or top, high means right or bottom. The bits must agree with those that
        // EdgesOnGuide returns.
        const int low = vertical ? 4 : 1, high = vertical ? 8 : 2, centre = vertical ? 32 : 16;
        if (GuideDragVisitor::EdgeAt(*object, low, position))
            rule(BYTE(low), BYTE(high));
        else if (GuideDragVisitor::EdgeAt(*object, high, position))
            rule(BYTE(high), BYTE(low));
        else if (GuideDragVisitor::EdgeAt(*object, centre, position))
            possible |= BYTE(centre);
        object->SetPossStickiness(possible);
        object->SetStickiness(stuck);
    }
}

// Only the part of the pages that is in view counts, so a guide dragged past the window edge is
// off even where the page continues. Without a view, engine or spread the answer is false, which
// makes EndGuideDrag move the guide and not delete it.
bool SelectTool::IsGuideOffPage()
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    if (!view || !engine || !m_pGuideSpread)
        return false;
    CRect visible = view->GetVisiblePaperRect();
    // Brought into spread coordinates, where the guide position lives. The transform can swap
    // edges, so the rectangle is normalised before it is intersected.
    engine->GetInverseSpreadTransform(m_pGuideSpread).ApplyTo(static_cast<RECT&>(visible));
    visible.NormalizeRect();
    CRect area;
    area.IntersectRect(m_pGuideSpread->GetPagesRect(), visible);
    // The far edge is exclusive: with an area from 0 to 1000, position 999 is on the page and 1000
    // is off. An empty intersection is all zeros, so every position then counts as off.
    if (IsVerticalGuideDrag())
        return m_nGuidePosition < area.left || m_nGuidePosition >= area.right;
    return m_nGuidePosition < area.top || m_nGuidePosition >= area.bottom;
}

void SelectTool::DragGuide()
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    if (!view || !engine || !m_pGuideLayer)
        return;
    // Read before SetDragState replaces the state it is derived from.
    const bool vertical = IsVerticalGuideDrag();
    CPoint point = GetDragPoint();
    const int state = GetHitState();
    // The state still describes the previous move here. A guide that was already off the page
    // follows the pointer unsnapped, and snapping resumes on the move after it has come back.
    if (state != StateVerticalGuideOut && state != StateHorizontalGuideOut)
        Snapper::SnapPoint(*view, point, kGuideSnapKinds, 0, vertical ? 1 : 2, false, false);
    // Snapping works on the paper point, so the conversion to the spread has to follow it.
    // IsGuideOffPage then needs the new m_nGuidePosition.
    engine->GetInverseSpreadTransform(m_pGuideSpread).ApplyTo(static_cast<POINT&>(point));
    m_nGuidePosition = vertical ? point.x : point.y;
    const bool off = IsGuideOffPage();
    SetDragState(vertical ? (off ? StateVerticalGuideOut : StateVerticalGuide)
                          : (off ? StateHorizontalGuideOut : StateHorizontalGuide));
}

// Finishes the drag as a move or a delete, with the guide, the carried objects and the cleared
// stickiness in one transaction. The guide is looked up by its starting position until the command
// has run.
void SelectTool::EndGuideDrag()
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    if (!document || !m_pGuideLayer)
        return;
    const bool vertical = IsVerticalGuideDrag();
    // Shown again first, so that a deleted guide comes back shown on Undo.
    m_pGuideLayer->SetGuideVisible(vertical, m_nGuideStart, true);
    InvalidateGuide(m_nGuideStart);
    // A press let go without moving along the axis leaves the guide be.
    const CPoint moved = GetDragPoint() - GetDragStart();
    // Compares the raw pointer travel, not the snapped position, and only across the guide:
    // sliding along a vertical guide leaves moved.x at 0 and changes nothing.
    if (vertical ? moved.x == 0 : moved.y == 0) {
        m_nGuidePosition = m_nGuideStart;
        return;
    }
    // Decided once, before the commands run, so that the command, the carrying and the repainting
    // agree on it.
    const bool off = IsGuideOffPage();
    {
        CmdTransaction transaction(document, true, CString());
        Kernel::CPtr<GuideCmd> command(new GuideCmd(off ? GuideCmd::Delete : GuideCmd::Move, m_nGuideIndex,
                                                    m_nGuidePosition, m_nGuideStart, vertical ? 1 : 0,
                                                    m_pGuideLayer));
        transaction.DoDocumentCmd(command);
        // Signed distance across the guide. A vertical guide going from 500 to 650 gives 150 and
        // shifts the carried objects by (150, 0).
        const int by = m_nGuidePosition - m_nGuideStart;
        if (!off && m_pCarriedObjects)
            transaction.DoSelectionCmd(Kernel::CPtr<TransformSelectionCmd>(new TransformSelectionCmd(
                                           TransformSelectionCmd::Move,
                                           V2DLtTranslate(vertical ? by : 0, vertical ? 0 : by), false)),
                                       m_pCarriedObjects.get());
        // Nothing stays stuck where the guide was.
        static constexpr int kVerticalEdges[] = {4, 32, 8};
        static constexpr int kHorizontalEdges[] = {1, 16, 2};
        // Both arrays need the same length, because the conditional has to yield an array that the
        // loop can run over. Each edge gets its own search and command, since the objects found
        // differ from edge to edge.
        for (const int edge : vertical ? kVerticalEdges : kHorizontalEdges) {
            // The search uses the guide's old position. The edge bit goes into the command's
            // second mask in either case, but into the first only when the objects are being
            // released.
            GuideUnstickVisitor unstick(document, vertical, m_nGuideStart, edge, m_pUnstickObjects != nullptr);
            unstick.VisitSpread(m_pGuideSpread);
            if (!unstick.Objects.IsEmpty())
                transaction.DoSelectionCmd(Kernel::CPtr<AlterStickyCmd>(new AlterStickyCmd(
                                               AlterStickyCmd::Clear, BYTE(m_pUnstickObjects ? edge : 0), BYTE(edge))),
                                           &unstick.Objects);
        }
    }
    if (!off)
        InvalidateGuide(m_nGuidePosition);
    // The carried objects have moved with the guide, so the edges are compared with its new
    // position. A deleted guide leaves nothing to stick to.
    if (m_pCarriedObjects && !off)
        StickToGuide(*m_pCarriedObjects, vertical, m_nGuidePosition);
    m_pCarriedObjects.reset();
    m_pUnstickObjects.reset();
}

// No command has run during the drag, so showing the guide again and restoring the position is
// enough to undo it.
void SelectTool::CancelGuideDrag()
{
    if (!m_pGuideLayer)
        return;
    m_nGuidePosition = m_nGuideStart;
    m_pGuideLayer->SetGuideVisible(IsVerticalGuideDrag(), m_nGuideStart, true);
    InvalidateGuide(m_nGuideStart);
    m_pCarriedObjects.reset();
    m_pUnstickObjects.reset();
}

void SelectTool::DrawGuideFeedback(VorelGDI::CRenderContextStack& surface, int position)
{
    TileEngine* engine = GetTileEngine();
    if (!engine || !m_pGuideSpread)
        return;
    // Across the pages, as the layers draw their guides: the extent of the
    // guides alone has no length along a lone guide.
    const CRect extent = m_pGuideSpread->GetPagesRect();
    const POINT line[2] = {
        IsVerticalGuideDrag() ? POINT{position, extent.top} : POINT{extent.left, position},
        IsVerticalGuideDrag() ? POINT{position, extent.bottom} : POINT{extent.right, position}};
    // The line is given in spread coordinates and needs the spread transform while it is drawn.
    // The pop must match the push, or later drawing would inherit it.
    surface.PushWorldTransform(engine->GetSpreadTransform(m_pGuideSpread));
    surface.Polyline(line, 2);
    surface.PopWorldTransform();
}

// Adds the guide to the primary layer of the current spread and then hands it over to an ordinary
// guide drag. The addition has a transaction of its own, separate from the one in which
// EndGuideDrag moves or deletes the guide.
void SelectTool::AddGuideAtPointer(bool vertical)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    Layer* layer = spread ? view->GetPrimaryLayer(spread) : nullptr;
    if (!document || !engine || !layer)
        return;
    const QPoint pointer = view->viewport()->mapFromGlobal(QCursor::pos());
    const CPoint client(pointer.x(), pointer.y());
    CPoint point = ToPaper(client);
    engine->GetInverseSpreadTransform(spread).ApplyTo(static_cast<POINT&>(point));
    const int position = vertical ? point.x : point.y;
    {
        CmdTransaction transaction(document, true, CString());
        transaction.DoDocumentCmd(
            Kernel::CPtr<GuideCmd>(new GuideCmd(GuideCmd::Add, -1, position, position, vertical ? 1 : 0, layer)));
    }
    // The command was given -1 as index, so the guide is looked up by its position. If it isn't
    // found, no drag starts.
    int index = -1;
    if (!layer->FindGuide(vertical, position, index))
        return;
    // The new guide follows the pointer until the button comes up.
    m_pGuideSpread = spread;
    m_pGuideLayer = layer;
    m_nGuideIndex = index;
    // Gives the base tool the press that a drag normally begins with, at the same client point
    // that BeginDragInState receives.
    Tool::OnLButtonDown(0, client);
    BeginDragInState(vertical ? StateVerticalGuide : StateHorizontalGuide, 0, client.x, client.y);
}

namespace {

constexpr double kPi = 3.14159265358979323846;

// A half turn gives 2 and passes, while 45 degrees gives 0.5 and fails. The tolerance absorbs
// rounding in the stored transform.
bool IsQuarterTurn(const DrawObject& object)
{
    double turns = object.GetWorldTransform().GetRotation() / (kPi / 2);
    return std::abs(turns - std::nearbyint(turns)) < 1e-6;
}

// The edges of the box that lie on a guide: 4 left, 8 right, 32 centre for
// a vertical guide at the position, 1 top, 2 bottom, 16 centre for a
// horizontal one. Exact positions only.
BYTE EdgesOnGuide(const CRect& box, bool vertical, int position)
{
    // At most one bit is returned and the outer edges win over the centre. The centre is an
    // integer division: a box from 100 to 201 has it at 150.
    if (vertical)
        return box.left == position ? 4 : box.right == position ? 8 : (box.left + box.right) / 2 == position ? 32 : 0;
    return box.top == position ? 1 : box.bottom == position ? 2 : (box.top + box.bottom) / 2 == position ? 16 : 0;
}

// The object keeps its masks in its own orientation and answers them in
// the view's: a quarter-turn permutation that four applications undo, so
// three give the inverse. Leaves the possible mask changed.
BYTE ToObjectOrientation(DrawObject& object, BYTE mask)
{
    for (int turn = 0; turn < 3; ++turn) {
        object.SetPossStickiness(mask);
        mask = object.GetWorldPossStickiness();
    }
    return mask;
}

} // namespace

// Works out both masks afresh from where the objects and the visible guides lie now. An object
// without a spread, or one not turned by whole quarter turns, ends with both masks empty, since
// its edges can't be matched to a guide.
void SelectTool::RecomputeStickiness(Selection& selection)
{
    bool sticky = true;
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(u"Sticky Guides"), sticky);
    for (int i = 0; i < selection.GetCount(); ++i) {
        DrawObject* object = selection.GetAt(i);
        auto* spread = dynamic_cast<Spread*>(object->GetSpread());
        BYTE possible = 0, stuck = 0;
        if (spread && IsQuarterTurn(*object)) {
            CRect box(object->GetBBox(true));
            // The box starts in the object's own coordinates and guide positions are in the
            // spread's, so it is mapped before the exact comparison.
            Selection::GetTransformToAncestor(object, spread).ApplyTo(static_cast<RECT&>(box));
            box.NormalizeRect();
            for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
                for (const bool vertical : {true, false}) {
                    const Guides& guides = layer->GetGuides(vertical);
                    int position = 0;
                    for (int k = 0; k < guides.GetCount(); ++k)
                        if (guides.IsVisibleAt(k) && guides.GetPosition(k, position))
                            possible |= EdgesOnGuide(box, vertical, position);
                }
            // Of two opposite edges on guides, the second is the stuck one.
            for (const auto [first, second] : {std::pair<BYTE, BYTE>{4, 8}, std::pair<BYTE, BYTE>{1, 2}})
                if ((possible & first) && (possible & second)) {
                    // With both vertical edges on guides, possible 12 becomes 4 and stuck becomes
                    // 8.
                    possible &= BYTE(~second);
                    stuck |= second;
                }
        }
        if (!sticky) {
            // Must be read before ToObjectOrientation overwrites the mask. With sticky guides off,
            // edges that were already possible remain so and newly met ones become stuck: existing
            // 4 and found 5 give possible 4 and stuck 1.
            const BYTE existing = object->GetWorldPossStickiness();
            const BYTE found = possible | stuck;
            possible = existing & found;
            stuck = found & BYTE(~existing);
        }
        // Both masks are converted before either is stored, because the conversion uses the
        // object's possible mask as scratch space.
        const BYTE storedStuck = ToObjectOrientation(*object, stuck);
        const BYTE storedPossible = ToObjectOrientation(*object, possible);
        object->SetPossStickiness(storedPossible);
        object->SetStickiness(storedStuck);
    }
}
