/*
 * Works out what lies under the pointer for the selection tool and supplies the geometry of
 * handles, bands, buttons and stickiness markers. A hover goes to HitTestAt, which converts the
 * client point to paper, runs the tests in order of priority and passes the resulting state to
 * SetDragState. The individual tests map the paper point back into object, selection or spread
 * coordinates and compare it with upright rectangles there. Besides the state, a hit leaves
 * details in shared members such as m_nHitHandle and m_nHitMarker, and the guide tests record the
 * guide they found.
 */
#include "tools/SelectTool.h"
#include "tools/SelectToolShared.h"
#include "tools/HatchedBandPainter.h"

#include <QCursor>
#include <QFile>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/cmdtargets/ObjectEditCommand.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewAreaHint.h"
#include "app/view/ViewInput.h"
#include "commands/objects/MoveRotationCentreCmd.h"
#include "commands/objects/RotateCmd.h"
#include "commands/web/WebExportInfoCmd.h"
#include "document/DornelDoc.h"
#include "model/CPageHint.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/text/TextObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/visitors/InfoVisitor.h"
#include "model/visitors/SelectAllVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/selection/CSelection.h"
#include "platform/ui/CRenderClientDC.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/services/DragDropService.h"
#include "platform/ui/services/KeyState.h"
#include "tools/shape/PageHintViewAdapter.h"

using SelectToolShared::AltHeld;
using SelectToolShared::kMoveButtonHeight;
using SelectToolShared::kMoveButtonWidth;
using SelectToolShared::Mapped;

namespace {

constexpr LONG kHintArea = 10;

// Handle sizes in pixels.
constexpr int kDrawnHandle = 6;
// The size used for hit testing, larger than the drawn handle so that it is easier to catch.
constexpr int kEnlargedHandle = 10;
// The marker is hit within 16 pixels but repainted within 18, which leaves one pixel to spare on
// each side.
constexpr int kCentreMarker = 16;
constexpr int kCentreMarkerArea = 18;

// The handle squares of a box, clockwise from the top-left corner; corner
// handles lie outside the box with their inner corner on the box corner.
void BoxHandles(const CRect& box, const CSize& size, std::array<CRect, 8>& handles)
{
    // The extra unit lets the handle cover the box's first column: with box.left 100 and a size of
    // 6 it spans 95 up to, but not including, 101. On the far side it starts at box.right, which
    // is already outside the box.
    const LONG left = box.left - size.cx + 1;
    const LONG centreX = (box.left + box.right) / 2 - size.cx / 2;
    const LONG right = box.right;
    const LONG top = box.top - size.cy + 1;
    const LONG centreY = (box.top + box.bottom) / 2 - size.cy / 2;
    const LONG bottom = box.bottom;
    // Other code depends on this order: even indices are corners, odd ones are side middles, and
    // neighbours in the array are neighbours around the box.
    const CPoint corners[8] = {{left, top},     {centreX, top},    {right, top},   {right, centreY},
                               {right, bottom}, {centreX, bottom}, {left, bottom}, {left, centreY}};
    for (int k = 0; k < 8; ++k)
        handles[std::size_t(k)] =
            CRect(corners[k].x, corners[k].y, corners[k].x + size.cx, corners[k].y + size.cy);
}

// Left and top edges in, right and bottom out.
bool Contains(const CRect& rect, const CPoint& point)
{
    // A rectangle with swapped edges would contain no point at all, so a normalised copy is
    // tested.
    CRect normal = rect;
    normal.NormalizeRect();
    return point.x >= normal.left && point.x < normal.right && point.y >= normal.top &&
           point.y < normal.bottom;
}

// A view as page hints see it, for the hover hit test.
using HintView = PageHintViewAdapter;

} // namespace

// ---- Handles ----

void SelectTool::GetObjectHandleRects(CRect& bounds, DrawObject* object, std::array<CRect, 8>& handles,
                                      bool enlarged)
{
    // A null object gives an empty box at the origin, and the handles are then laid out around
    // that.
    bounds = object ? CRect(object->GetBBox(true)) : CRect();
    BoxHandles(bounds, PixelsToPaper((enlarged ? kEnlargedHandle : kDrawnHandle) * m_nHandleScale), handles);
}

// A single object is measured by its own box and several by the selection's bounds. The result is
// in the matching coordinates, so a caller has to map points with the object's or the selection's
// transform accordingly, as HitHandles does.
void SelectTool::GetHandleRects(CRect& bounds, Selection& selection, std::array<CRect, 8>& handles,
                                bool enlarged)
{
    if (DrawObject* single = selection.GetSingleObject()) {
        GetObjectHandleRects(bounds, single, handles, enlarged);
        return;
    }
    bounds = selection.GetBounds();
    BoxHandles(bounds, PixelsToPaper((enlarged ? kEnlargedHandle : kDrawnHandle) * m_nHandleScale), handles);
}

// Rotate handles are the same squares at twice the size, 20 pixels enlarged or 12 drawn. The scale
// is a member read further down the call, so it has to go back to 1 or later resize handles would
// be doubled too.
void SelectTool::GetRotateHandleRects(CRect& bounds, Selection& selection, std::array<CRect, 8>& handles,
                                      bool enlarged)
{
    m_nHandleScale = 2;
    GetHandleRects(bounds, selection, handles, enlarged);
    m_nHandleScale = 1;
}

// A side handle needs scaling in one direction, a corner in both. If the height can't be scaled,
// only handles 3 and 7 pass; under the resize constraint only corners can.
bool SelectTool::PassesHandleFilter(int handle, const Selection& selection) const
{
    const bool corner = handle % 2 == 0;
    if (m_bResizeConstraint && !corner)
        return false;
    const bool width = handle == 3 || handle == 7 || corner;
    const bool height = handle == 1 || handle == 5 || corner;
    return (!width || selection.CanScaleWidth()) && (!height || selection.CanScaleHeight());
}

// Puts the button diagonally outside the corner handle that appears nearest the top left once the
// selection's transform is applied. The rectangle itself stays in the selection's own coordinates.
// After a half turn, for instance, the bottom-right handle 4 is the one chosen.
bool SelectTool::GetMoveButtonRect(Selection& selection, CRect& rect)
{
    CRect bounds;
    std::array<CRect, 8> handles;
    GetHandleRects(bounds, selection, handles, false);
    const V2DLtGeneral transform = selection.GetTransform();
    int best = 0;
    long long bestSum = 0;
    bool first = true;
    // The smallest x + y wins. The comparison is strict, so on a tie the corner listed earlier
    // keeps its place.
    for (int k : {0, 2, 6, 4}) {
        const CPoint corner =
            Mapped(transform, CPoint(handles[std::size_t(k)].left, handles[std::size_t(k)].top));
        // Widened before adding, so that two large coordinates can't overflow.
        const long long sum = static_cast<long long>(corner.x) + corner.y;
        if (first || sum < bestSum) {
            best = k;
            bestSum = sum;
            first = false;
        }
    }
    const CSize size(PixelsToPaper(kMoveButtonWidth).cx, PixelsToPaper(kMoveButtonHeight).cy);
    const CRect& handle = handles[std::size_t(best)];
    // The button shares one corner point with the chosen handle and extends away from the box. The
    // default case is handle 4.
    switch (best) {
    case 0:
        rect = CRect(handle.left - size.cx, handle.top - size.cy, handle.left, handle.top);
        break;
    case 2:
        rect = CRect(handle.right, handle.top - size.cy, handle.right + size.cx, handle.top);
        break;
    case 6:
        rect = CRect(handle.left - size.cx, handle.bottom, handle.left, handle.bottom + size.cy);
        break;
    default:
        rect = CRect(handle.right, handle.bottom, handle.right + size.cx, handle.bottom + size.cy);
        break;
    }
    return true;
}

// Tests the frame around the object and not its interior, which HitObjectBounds covers.
bool SelectTool::HitObjectBand(DrawObject* object, const CPoint& paper)
{
    TileEngine* engine = GetTileEngine();
    if (!object || !engine)
        return false;
    const CPoint local = Mapped(engine->GetInverseObjectTransform(object, false), paper);
    for (const CRect& band : GetObjectBands(object))
        if (Contains(band, local))
            return true;
    return false;
}

// Each band joins the centres of two neighbouring handles, so the eight together form a closed
// frame around the box.
std::array<CRect, 8> SelectTool::GetObjectBands(DrawObject* object)
{
    CRect bounds;
    std::array<CRect, 8> handles;
    GetObjectHandleRects(bounds, object, handles, true);
    const CSize half(PixelsToPaper(kEnlargedHandle).cx / 2, PixelsToPaper(kEnlargedHandle).cy / 2);
    std::array<CRect, 8> bands;
    for (std::size_t k = 0; k < 8; ++k) {
        const CPoint a = handles[k].CenterPoint();
        // The modulo closes the ring: band 7 runs from the left handle 7 back to corner 0.
        const CPoint b = handles[(k + 1) % 8].CenterPoint();
        bands[k] = CRect(a.x, a.y, b.x, b.y);
        // Along the bottom and up the left side the second centre has the smaller coordinate, so
        // the edges are put in order first. Inflating then turns the flat line into a band as wide
        // as an enlarged handle.
        bands[k].NormalizeRect();
        bands[k].InflateRect(half.cx, half.cy);
    }
    return bands;
}

bool SelectTool::HitObjectBounds(DrawObject* object, const CPoint& paper)
{
    Selection* selection = GetSelection();
    TileEngine* engine = GetTileEngine();
    if (!selection || selection->IsEmpty() || !engine || !object)
        return false;
    const CPoint local = Mapped(engine->GetInverseObjectTransform(object, false), paper);
    return Contains(CRect(object->GetBBox(true)), local);
}

bool SelectTool::HitLinkTag(const CPoint&)
{
    // The tag exists only where template authoring mode draws it, which
    // comes with the tag itself; until then nothing is over it.
    return false;
}

// On a hit, kind holds the non-zero value that the hint's own test returned; otherwise it is 0.
// The first hint that answers wins, so the order of the spread's hints matters where they overlap.
bool SelectTool::HitPageHint(const CPoint& paper, int& kind)
{
    kind = 0;
    TileEngine* engine = GetTileEngine();
    DornelView* view = GetDornelView();
    Spread* spread = engine ? engine->GetSpreadAtPoint(paper) : nullptr;
    if (!spread || !view || !TileEngine::ShowPageHints())
        return false;
    const CPoint local = Mapped(engine->GetInverseSpreadTransform(spread), paper);
    HintView hintView(*view);
    for (int i = 0; i < spread->GetPageHintCount(); ++i) {
        if (const int hit = spread->GetPageHint(i)->HitTest(local, &hintView, nullptr)) {
            kind = hit;
            return true;
        }
    }
    return false;
}

// Sends the area through the document, so that its other views can repaint the marker too. The
// rotation centre is in spread coordinates, as the hint's rectangle must be.
void SelectTool::InvalidateRotationCentre()
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (!view || !selection || selection->IsEmpty() || !IsRotationCentreShown())
        return;
    Spread* spread = selection->GetFirstSpread();
    const CPoint centre = selection->GetRotationCentre();
    const CSize half(PixelsToPaper(kCentreMarkerArea).cx / 2, PixelsToPaper(kCentreMarkerArea).cy / 2);
    ViewAreaHint hint(spread, CRect(centre.x - half.cx, centre.y - half.cy, centre.x + half.cx, centre.y + half.cy));
    if (DornelDoc* document = view->GetDornelDoc())
        document->UpdateAllViews(nullptr, kHintArea, &hint);
}

bool SelectTool::IsRotationCentreShown()
{
    // While the centre itself is being dragged the marker stays shown, whatever the anchor says.
    if (IsDragging() && GetHitState() == StateRotationCentre)
        return true;
    Selection* selection = GetSelection();
    return selection && !selection->IsEmpty() && selection->HasRotationCentre() &&
           selection->GetRotationCentreAnchor() == 9;
}

// The ungroup and attached buttons exclude each other: a single object with an anchor placeholder
// gets the attached button, even if it is a group.
bool SelectTool::IsButtonShown(int hitState)
{
    Selection* selection = GetSelection();
    if (!selection)
        return false;
    DrawObject* single = selection->GetSingleObject();
    switch (hitState) {
    case StateGroupButton:
        return selection->GetCount() > 1 && selection->CanGroup();
    case StateUngroupButton:
        return single && DrawObject::IsKindOfNamed(single, "GroupObject") &&
               !DrawObject::IsKindOfNamed(single, "WarpObject") && !single->GetAnchorPlaceHolder();
    case StateAttachedButton:
        return single && single->GetAnchorPlaceHolder();
    default:
        return false;
    }
}

// ---- Hover ----

void SelectTool::OnHover(UINT flags, const CPoint& client)
{
    HitTestAt(client, flags);
}

// Tests from the most specific target outwards: move button, rotation centre, resize handles,
// rotate handles. A selection that spans spreads has no handles to hit. Locked objects turn a hit
// into StateLocked, except on the rotation centre, which is returned as it is.
int SelectTool::HitHandles(const CPoint& paper, UINT)
{
    Selection* selection = GetSelection();
    TileEngine* engine = GetTileEngine();
    if (!selection || selection->IsEmpty() || !engine || selection->SpansSpreads())
        return StateNone;
    // Handles live in the selection's own coordinates.
    const V2DLtGeneral toOwn = selection->GetSingleObject()
                                   ? engine->GetInverseObjectTransform(selection->GetSingleObject(), false)
                                   : engine->GetSelectionInverseTransform(selection, false);
    const CPoint own = Mapped(toOwn, paper);
    // The move button.
    if (CRect button; GetMoveButtonRect(*selection, button) && Contains(button, own))
        return selection->HasLockedObjects() ? StateLocked : StateMoveBand;
    // The rotation-centre marker.
    if (IsRotationCentreShown()) {
        // Unlike the handles, the marker is compared in paper coordinates, so it keeps an upright
        // hit square when the selection is rotated.
        const CPoint centre =
            Mapped(engine->GetSpreadTransform(selection->GetFirstSpread()), selection->GetRotationCentre());
        const CSize half(PixelsToPaper(kCentreMarker).cx / 2, PixelsToPaper(kCentreMarker).cy / 2);
        if (Contains(CRect(centre.x - half.cx, centre.y - half.cy, centre.x + half.cx, centre.y + half.cy),
                     paper))
            return StateRotationCentre;
    }
    CRect bounds;
    std::array<CRect, 8> handles;
    GetHandleRects(bounds, *selection, handles, true);
    for (int k = 0; k < 8; ++k) {
        if (!PassesHandleFilter(k, *selection) || !Contains(handles[std::size_t(k)], own))
            continue;
        // Set even when the selection is locked, so a valid index doesn't by itself mean that the
        // handle can be used.
        m_nHitHandle = k;
        if (selection->HasLockedObjects())
            return StateLocked;
        // Alt turns a resize handle into a rotate handle, but only if everything selected can be
        // transformed.
        return AltHeld() && selection->CanTransformAll() ? StateRotateHandle : StateResizeHandle;
    }
    // The larger squares overlap the resize handles just tested. Coming second, they catch only
    // the area around those; tested first, they would hide them.
    GetRotateHandleRects(bounds, *selection, handles, true);
    for (int k = 0; k < 8; ++k) {
        if (!PassesHandleFilter(k, *selection) || !Contains(handles[std::size_t(k)], own))
            continue;
        m_nHitHandle = k;
        return selection->HasLockedObjects() ? StateLocked : StateRotateHandle;
    }
    return StateNone;
}

// Later tests either run only when nothing has been found or deliberately override the state, so
// their order decides what wins where targets overlap.
int SelectTool::HitTestAt(const CPoint& client, UINT flags)
{
    const CPoint paper = ToPaper(client);
    // Cleared first, so that a result other than a handle doesn't keep the index of an earlier
    // hit.
    m_nHitHandle = -1;
    int state = HitAttachPoint(paper) ? StateAttachPoint : HitHandles(paper, flags);
    Selection* selection = GetSelection();
    if (state == StateNone && selection) {
        for (int i = 0; i < selection->GetCount() && state == StateNone; ++i) {
            DrawObject* object = selection->GetAt(i);
            // Markers are tested for a single selected object only. They come before the band,
            // which they overlap.
            const int marker = selection->GetCount() == 1 ? HitStickinessMarker(object, paper) : -1;
            if (marker >= 0) {
                m_nHitMarker = marker;
                // If the marker's bit is in the stuck mask it is reported as stuck, even when the
                // possible mask has it too.
                state = (object->GetWorldStickiness() & GetStickinessMarkerBit(marker)) ? StateSticky
                                                                                        : StatePossibleSticky;
            } else if (HitObjectBand(object, paper))
                state = StateMoveBand;
            else if (HitObjectBounds(object, paper))
                state = StateSelectedBounds;
        }
        // Comes before the buttons, so a button over a locked selection still reports its own
        // state.
        if (state != StateNone && selection->HasLockedObjects())
            state = StateLocked;
        // The buttons and the tag lie over the objects.
        int hovered = -1;
        // Runs from the last button to the first, so the later one wins where two overlap. The
        // rectangles are in client coordinates, hence the unconverted point.
        for (int i = m_nButtonCount; i-- > 0;)
            if (Contains(m_buttonRects[std::size_t(i)], client)) {
                hovered = i;
                break;
            }
        if (hovered >= 0)
            state = m_pButtons[hovered].hitState;
        // Repaints only when the hovered button changes, not on every pointer move.
        if (hovered != m_nHoveredButton) {
            m_nHoveredButton = hovered;
            InvalidateButtons();
        }
        if (HitLinkTag(client))
            state = StateLinkTag;
        // Guides and hints come last and never cover a part of the selection. Where a vertical and
        // a horizontal guide cross, the vertical one is taken.
        if (state == StateNone) {
            int kind = 0;
            if (HitVerticalGuide(paper))
                state = StateVerticalGuide;
            else if (HitHorizontalGuide(paper))
                state = StateHorizontalGuide;
            else if (HitPageHint(paper, kind))
                state = kind == 1 ? StatePageHintOpen : StatePageHintOther;
            else if (HitLayoutGuide(paper))
                state = m_bLayoutGuideVertical ? StateColumnGuide : StateRowGuide;
        }
    }
    SetDragState(state);
    return state;
}

// Repaints one rectangle that encloses the buttons. With a spread at hand the area goes through
// the document to its views; without one only this view is repainted, directly in client
// coordinates.
void SelectTool::InvalidateButtons()
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (!view)
        return;
    CRect area;
    // Empty rectangles are skipped, and the first non-empty one starts the union, so the area
    // isn't stretched to the origin.
    for (const CRect& rect : m_buttonRects)
        if (!rect.IsRectEmpty())
            area.UnionRect(area.IsRectEmpty() ? rect : area, rect);
    if (area.IsRectEmpty())
        return;
    Spread* spread = selection ? selection->GetFirstSpread() : nullptr;
    if (!spread) {
        view->InvalidateViewRect(area);
        return;
    }
    // Goes from client to paper and then to spread coordinates, since the hint is given relative
    // to the spread.
    CRect paper(view->ClientToPaper(area.TopLeft()), view->ClientToPaper(area.BottomRight()));
    paper.NormalizeRect();
    if (TileEngine* engine = GetTileEngine(); engine && spread)
        engine->GetInverseSpreadTransform(spread).ApplyTo(static_cast<RECT&>(paper));
    ViewAreaHint hint(spread, paper);
    if (DornelDoc* document = view->GetDornelDoc())
        document->UpdateAllViews(nullptr, kHintArea, &hint);
}

// ---- Stickiness markers ----

BYTE SelectTool::GetStickinessMarkerBit(int marker)
{
    static constexpr BYTE kBits[12] = {1, 1, 8, 8, 2, 2, 4, 4, 16, 16, 32, 32};
    // An index outside the table gives 0, which matches no mask.
    return marker >= 0 && marker < 12 ? kBits[marker] : 0;
}

// The order of the markers has to match the table in GetStickinessMarkerBit, because the index is
// the only link between a rectangle and its bit. A null object gives twelve empty rectangles,
// which contain no point.
std::array<CRect, 12> SelectTool::GetStickinessMarkerRects(DrawObject* object, bool enlarged)
{
    std::array<CRect, 12> markers{};
    if (!object)
        return markers;
    const CRect box(object->GetBBox(true));
    const CSize size = PixelsToPaper(enlarged ? kEnlargedHandle : kDrawnHandle);
    // Placed as the handles are, outside the box; the enlarged squares
    // reach two pixels towards it.
    std::array<CRect, 8> handles;
    BoxHandles(box, size, handles);
    const CSize inward = enlarged ? PixelsToPaper(2) : CSize(0, 0);
    const auto between = [](const CRect& a, const CRect& b) {
        // Both squares have the same size, so moving the first by half the distance centres it
        // between them: left edges at 95 and 147 give 121.
        CRect mid(a);
        mid.OffsetRect((b.left - a.left) / 2, (b.top - a.top) / 2);
        return mid;
    };
    markers[0] = between(handles[0], handles[1]);
    markers[1] = between(handles[1], handles[2]);
    markers[2] = between(handles[2], handles[3]);
    markers[3] = between(handles[3], handles[4]);
    // The left or upper handle comes first here as in the other calls. The halved distances then
    // stay positive for an ordered box, and opposite sides round alike.
    markers[4] = between(handles[5], handles[4]);
    markers[5] = between(handles[6], handles[5]);
    markers[6] = between(handles[0], handles[7]);
    markers[7] = between(handles[7], handles[6]);
    // The centre markers flank a middle handle: 8 and 9 sit directly above and below the left one,
    // 10 and 11 to the left and right of the top one.
    markers[8] = handles[7];
    markers[8].OffsetRect(0, -size.cy);
    markers[9] = handles[7];
    markers[9].OffsetRect(0, size.cy);
    markers[10] = handles[1];
    markers[10].OffsetRect(-size.cx, 0);
    markers[11] = handles[1];
    markers[11].OffsetRect(size.cx, 0);
    // Towards the box: down for the top edge, left for the right, and so on.
    static constexpr int kTowards[12][2] = {{0, 1},  {0, 1},  {-1, 0}, {-1, 0}, {0, -1}, {0, -1},
                                            {1, 0},  {1, 0},  {1, 0},  {1, 0},  {0, 1},  {0, 1}};
    // Drawn markers have a zero inward size and stay where they are.
    for (int k = 0; k < 12; ++k)
        markers[std::size_t(k)].OffsetRect(kTowards[k][0] * inward.cx, kTowards[k][1] * inward.cy);
    return markers;
}

// Only markers whose bit is in one of the two masks can be hit. Returns the marker's index or -1,
// so 0 is a valid hit.
int SelectTool::HitStickinessMarker(DrawObject* object, const CPoint& paper)
{
    TileEngine* engine = GetTileEngine();
    if (!object || !engine)
        return -1;
    const BYTE shown = BYTE(object->GetWorldPossStickiness() | object->GetWorldStickiness());
    if (!shown)
        return -1;
    const CPoint local = Mapped(engine->GetInverseObjectTransform(object, false), paper);
    const std::array<CRect, 12> markers = GetStickinessMarkerRects(object, true);
    // Where enlarged markers overlap, the lowest index wins.
    for (int k = 0; k < 12; ++k)
        if ((shown & GetStickinessMarkerBit(k)) && Contains(markers[std::size_t(k)], local))
            return k;
    return -1;
}
