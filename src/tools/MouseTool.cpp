/*
 * Turns button, move and wheel events into hovers, presses, clicks and drags, and hands them to
 * hooks that a derived tool can override. m_nDragState tells which kind of press is running, while
 * the dragging flag set by BeginDrag decides whether a move goes to DragTo or to OnHover. Feedback
 * is XORed onto the view, so drawing it again with the same points removes it, and the drag
 * methods depend on that order. A drag also holds back the document's background work until
 * EndDocumentDrag. Snap targets and alignment guides are kept beside the drag and drawn by
 * separate methods.
 */
#include "tools/MouseTool.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewAreaHint.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/VCAngle.h"
#include "platform/mfc/IdleUntilPointerMoves.h"
#include "platform/mfc/MessageClock.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/CRenderClientDC.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/commandbars/ContextControlCreate.h"
#include "platform/ui/services/KeyState.h"
#include "platform/ui/services/SystemMetrics.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "tools/ColourPopup.h"
#include "settings/AppAttributesMgr.h"
#include "ui/RulerMan.h"

IMPLEMENT_DYNCREATE(MouseTool, Tool)

namespace {

constexpr UINT kHintSelection = 3;
constexpr UINT kHintObjectsChanged = 7;
constexpr UINT kHintObjectChanged = 8;
constexpr UINT kHintObjectsMoved = 9;
constexpr UINT kHintSpreadRect = 10;
constexpr UINT kStatusPosition = 2991;
constexpr UINT kPanCursor = 15217;
constexpr UINT kCanvasColour = 34380;
// The canvas colour control's user flag that its frame clears.
constexpr DWORD kCanvasColourFlag = 4;
constexpr int kDropEffectCopy = 1;
constexpr int kDropEffectMove = 2;
constexpr UINT kHitClient = 1;
constexpr DWORD kXorBlue = 0xFF0000;

bool SettingOn(const char16_t* key, bool preset)
{
    bool value = preset;
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(key), value);
    return value;
}

int IntSetting(const char16_t* key, int preset)
{
    int value = preset;
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(key), value);
    return value;
}

// Whether a hint's object concerns the view's selection: anything but a
// selection does, a selection when it shares an object with the view's.
bool ConcernsSelection(CObject* object, Selection* viewSelection)
{
    // A null object, or one of another type, casts to null and so counts as concerning the view. A
    // selection does not count when the view has none.
    auto* selection = dynamic_cast<Selection*>(object);
    return !selection || (viewSelection && selection->ContainsAnyOf(viewSelection));
}

CString FormatLength(int paper, int unitType)
{
    // Indexed by the unit type itself, so the order here must follow VCUnit's from Centimetres to
    // Pixels.
    static constexpr const char16_t* kSuffixes[] = {u"cm", u"in", u"mm", u"pt", u"px"};
    const VCUnit length(paper, VCUnit::DocumentUnits);
    // A unit outside the table has no suffix, so the paper value is given as a bare number.
    if (unitType < VCUnit::Centimetres || unitType > VCUnit::Pixels)
        return CString(QString::number(paper));
    const double value = length.GetValue(unitType);
    // Pixels are shown whole and the other units with two decimals: 96 gives "96px", and 2.5
    // centimetres gives "2.50cm".
    QString text = QString::number(value, 'f', unitType == VCUnit::Pixels ? 0 : 2);
    return CString(text + QString::fromUtf16(kSuffixes[unitType]));
}

CPoint Centre(const CRect& rect)
{
    // Half the size is added to the near edge, which avoids the overflow that adding two large
    // coordinates could cause. An odd size rounds towards left and top: 0 to 5 gives 2.
    return CPoint(rect.left + (rect.right - rect.left) / 2, rect.top + (rect.bottom - rect.top) / 2);
}

} // namespace

MouseTool::MouseTool()
{
    // No press yet.
    SetPressPoint(CPoint(-1, -1));
}

MouseTool::~MouseTool() = default;

// ---- Hooks and their defaults ----

bool MouseTool::IsSolidDrag()
{
    return m_bSolidDrag;
}
void MouseTool::DrawDragFeedback(VorelGDI::CRenderContextStack&)
{
}
void MouseTool::BeforeDragMove(UINT)
{
}
void MouseTool::AfterDragMove(UINT)
{
}
int MouseTool::QueryMouse()
{
    return 0;
}
void MouseTool::NotifyMouse()
{
}
void MouseTool::DrawTransients(VorelGDI::CRenderContextStack&, bool)
{
}
void MouseTool::DrawTransientsDuringUpdate(VorelGDI::CRenderContextStack&, bool)
{
}
void MouseTool::DrawTransientsOnClient(CRenderClientDC&)
{
}
void MouseTool::SnapPoint(CPoint&)
{
}
// The start and move hooks fall back on SnapPoint, and the end hook on the move hook, so a tool
// that overrides SnapPoint alone snaps all three.
void MouseTool::SnapStartPoint(CPoint& paper)
{
    SnapPoint(paper);
}
void MouseTool::SnapMovePoint(CPoint& paper)
{
    SnapPoint(paper);
}
void MouseTool::SnapEndPoint(CPoint& paper)
{
    SnapMovePoint(paper);
}
void MouseTool::OnHover(UINT, const CPoint&)
{
}
void MouseTool::OnPress(UINT, const CPoint&)
{
}

void MouseTool::OnDragStart(UINT)
{
    if (m_nDragState == kPan)
        if (DornelView* view = GetDornelView())
            m_panAnchor = view->GetScrollPosition();
}

void MouseTool::OnDragMove(UINT)
{
    if (m_nDragState == kPan)
        if (DornelView* view = GetDornelView()) {
            // Measured from the press and not from the last move, so rounding does not add up over
            // a long pan. The scroll goes against the movement: with the anchor at 200 and the
            // pointer 30 paper units to the right, the view scrolls to 170 and the paper follows
            // the pointer.
            const CPoint moved = GetCurrentPoint() - GetPressPoint();
            const CSize paper = view->V2DScrollView32::ClientToPaper(CSize(moved.x, moved.y));
            view->ScrollTo(CPoint(m_panAnchor.x - paper.cx, m_panAnchor.y - paper.cy), true);
        }
    UpdateObjectSnap(m_dragPoint);
}

void MouseTool::OnDragEnd(UINT)
{
}
void MouseTool::AfterDrag()
{
}
void MouseTool::OnDoubleClick(UINT, int, int)
{
}
void MouseTool::OnMultiClick(UINT, int, int, int)
{
}

void MouseTool::UpdateRulerSelection()
{
    SetRulerBandsToSelection(false);
}

void MouseTool::SetRulerBandsToSelection(bool paragraphMode)
{
    DornelView* view = GetDornelView();
    RulerMan* rulers = view ? view->GetRulerManager() : nullptr;
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    if (!rulers)
        return;
    Selection* selection = view->GetSelection();
    Spread* spread = selection && !selection->IsEmpty() ? selection->GetFirstSpread() : nullptr;
    // With nothing selected the old bands are cleared, or they would go on marking the former
    // selection.
    if (!spread || !engine) {
        rulers->ClearObjectBands();
        return;
    }
    CRect bounds = selection->GetBoundsOnSpread(spread, V2DLtGeneral());
    // The bounds are in the spread's coordinates and the rulers get them after the spread's
    // transform. Normalising comes afterwards, since a transform can swap the edges.
    engine->GetSpreadTransform(spread).ApplyTo(static_cast<RECT&>(bounds));
    bounds.NormalizeRect();
    rulers->SetObjectBands(bounds, paragraphMode);
}

int MouseTool::GetAttributeContext()
{
    return 0;
}

void MouseTool::UpdateObjectSnap(const CPoint& paper)
{
    const DornelView* view = GetDornelView();
    UpdateObjectSnapExcluding(paper, view ? view->GetSelection() : nullptr);
}

void MouseTool::UpdateObjectSnapExcluding(const CPoint& paper, const Selection* exclude)
{
    DornelView* view = GetDornelView();
    if (!view || !SettingOn(u"Snap To Objects", false) || !IsCurrentTool())
        return;
    const int pixels = IntSetting(u"Snapping Distance", 10);
    // The setting is in screen pixels, so the reach on paper shrinks as the view is zoomed in.
    const CSize distance = view->V2DScrollView32::ClientToPaper(CSize(pixels, pixels));
    // Dropped before the search, so that finding nothing leaves no target from an earlier point.
    ClearSnapTarget();
    TileEngine* engine = view->GetTileEngine();
    if (!engine)
        return;
    SnapTarget found;
    if (engine->FindSnapTarget(paper, std::max(distance.cx, distance.cy), exclude, found.object,
                               found.point, found.kind)) {
        m_snapTarget = found;
        // The pointer is either null or the address of m_snapTarget, and DrawSnapMarker draws only
        // when it is set.
        m_pSnapTargetValid = &m_snapTarget;
        view->RememberObjectPoint(found.object, found.point);
    }
}

void MouseTool::OfferSnapCandidates(const CRect& paper)
{
    DornelView* view = GetDornelView();
    if (!view || !SettingOn(u"Snap To Objects", false) || !IsCurrentTool())
        return;
    TileEngine* engine = view->GetTileEngine();
    if (!engine)
        return;
    Selection under;
    engine->HitTestRect(under, paper, false, 0, false);
    Selection candidates;
    const Selection* selected = view->GetSelection();
    // What is already selected is left out, so that a selection is not offered its own points to
    // snap to.
    for (int i = 0; i < under.GetCount(); ++i)
        if (!selected || !selected->IsSelected(under.GetAt(i)))
            candidates.AddObject(under.GetAt(i));
    view->RememberSelectionPoints(candidates);
}

void MouseTool::DropSnapCandidates()
{
    ClearSnapTarget();
}

void MouseTool::RemoveGuidesForObject(DrawObject* object)
{
    // A guide belongs to the object that was lined up with (its target).
    if (!object)
        return;
    std::erase_if(m_guides, [object](const SnapFeedback& guide) { return guide.object == object; });
}

void MouseTool::RemoveGuidesForSelection(Selection* selection)
{
    // A guide belongs to the selection whose edges were lined up.
    if (!selection)
        return;
    std::erase_if(m_guides, [selection](const SnapFeedback& guide) { return guide.selection == selection; });
}

int MouseTool::GetMaxClickCount()
{
    // At 2 the multiple-click detection stays out of the way; a tool that wants triple clicks
    // returns 3 or more.
    return 2;
}

// ---- Hints ----

void MouseTool::OnUpdate(CView*, LONG hint, CObject* hintObject)
{
    DornelView* view = GetDornelView();
    Selection* selection = view ? view->GetSelection() : nullptr;
    switch (hint) {
    case kHintSelection:
        // The hint may come from a selection elsewhere, so it is acted on only when it shares an
        // object with this view's.
        if (ConcernsSelection(hintObject, selection))
            OnSelectionChanged();
        break;
    case kHintObjectsChanged:
    case kHintObjectsMoved:
        if (ConcernsSelection(hintObject, selection))
            UpdateRulerSelection();
        break;
    case kHintObjectChanged:
        // This hint carries one object rather than a selection, and matters to the rulers only if
        // that object is selected.
        if (auto* object = dynamic_cast<DrawObject*>(hintObject);
            object && selection && selection->IsSelected(object))
            UpdateRulerSelection();
        break;
    default:
        break;
    }
}

void MouseTool::OnSelectionChanged()
{
    UpdateRulerSelection();
}

// ---- Cursor and status ----

bool MouseTool::GetCursor(QCursor& cursor)
{
    if (m_nDragState == kPan) {
        cursor = CXTPCursorManager::LoadCursorW(kPanCursor);
        return true;
    }
    return Tool::GetCursor(cursor);
}

bool MouseTool::OnSetCursor(QWidget* window, UINT hitTest, UINT message)
{
    DornelView* view = GetDornelView();
    if (hitTest == kHitClient && view && (window == view || window == view->viewport()))
        return UpdateCursor();
    return Tool::OnSetCursor(window, hitTest, message);
}

bool MouseTool::GetStatusText(CString& text)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    if (!engine)
        return false;
    CPoint at = GetCurrentPaperPoint();
    Spread* spread = engine->GetSpreadAtPoint(at);
    // Off the spreads there is no position to give, and false says that the text was not set.
    if (!spread)
        return false;
    // In the spread's coordinates, from the ruler origin.
    engine->GetInverseSpreadTransform(spread).ApplyTo(at);
    if (const RulerMan* rulers = view->GetRulerManager()) {
        // Positions read as the rulers do: with the origin at 1000, a point at 5000 on the spread
        // is shown as 4000.
        const CPoint origin = rulers->GetOrigin();
        at.x -= origin.x;
        at.y -= origin.y;
    }
    text.Format(LoadResString(kStatusPosition), FormatLength(at.x), FormatLength(at.y));
    return true;
}

CString MouseTool::FormatLength(int paper) const
{
    const DornelView* view = GetDornelView();
    const DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    // The leading colons reach the two-argument function above, which this method's own name would
    // hide.
    return ::FormatLength(paper, document ? document->GetDefaultUnits() : VCUnit::DocumentUnits);
}

// ---- Buttons and moves ----

bool MouseTool::DetectMultiClick(UINT flags, const CPoint& point)
{
    const int limit = GetMaxClickCount();
    // Returns before the click fields are touched, so a tool with the default limit does no
    // counting here.
    if (limit <= 2)
        return false;
    const DWORD now = GetMessageTime();
    CRect near(m_lastClickPoint, m_lastClickPoint);
    // Half the system's distance is added on each side, so the square around the last click has
    // the full double-click width and height.
    near.InflateRect(GetSystemMetrics(SM_CXDOUBLECLK) / 2, GetSystemMetrics(SM_CYDOUBLECLK) / 2);
    int count = 1;
    // The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 is 32
    // milliseconds. With a limit of 3, quick clicks at one place count 1, 2, 3 and then 1 again.
    if (DWORD(now - m_lastClickTime) <= GetDoubleClickTime() && near.PtInRect(point))
        count = m_nClickCount >= limit ? 1 : m_nClickCount + 1;
    m_lastClickTime = now;
    m_nClickCount = count;
    m_lastClickPoint = point;
    m_bPressCounted = true;
    // The first and second clicks are only counted; false sends them on to the ordinary press and
    // double-click handling.
    if (count <= 2)
        return false;
    const CPoint paper = ToPaper(point);
    OnMultiClick(flags, paper.x, paper.y, count);
    return true;
}

bool MouseTool::DetectMultiClickOfDoubleClick(UINT flags, const CPoint& point)
{
    // A press that OnLButtonDown or BeginPress has counted stays marked until the left button goes
    // up, so a double-click event for the same press is not counted twice.
    return !m_bPressCounted && DetectMultiClick(flags, point);
}

void MouseTool::OnLButtonDown(UINT flags, const CPoint& point)
{
    if (DetectMultiClick(flags, point))
        return;
    Tool::OnLButtonDown(flags, point);
    // A press during a running drag must not start another one on top of it.
    if (IsDragging())
        return;
    // Hovering comes first, so that a tool which finds its target in OnHover has it for this very
    // point when OnPress runs.
    OnHover(flags, point);
    OnPress(flags, point);
    UpdateCursor();
}

void MouseTool::OnLButtonDblClk(UINT flags, const CPoint& point)
{
    if (DetectMultiClickOfDoubleClick(flags, point))
        return;
    Tool::OnLButtonDblClk(flags, point);
    if (!IsDragging())
        OnDoubleClick(flags, GetCurrentPaperPoint().x, GetCurrentPaperPoint().y);
}

void MouseTool::OnLButtonUp(UINT flags, const CPoint& point)
{
    m_bPressCounted = false;
    if (IsDragging()) {
        // The state goes idle only after EndDrag, so the hooks it calls can still tell which kind
        // of drag is ending.
        EndDrag(flags);
        m_nDragState = kIdle;
        OnHover(flags, point);
    }
    UpdateCursor();
}

void MouseTool::BeginPress(UINT flags, const CPoint& point)
{
    // Counts as the first click of a run without passing through DetectMultiClick, so a quick
    // click after it can be the second.
    m_nClickCount = 1;
    m_lastClickPoint = point;
    m_lastClickTime = GetMessageTime();
    m_bPressCounted = true;
    Tool::OnLButtonDown(flags, point);
    m_nDragState = kLeftDrag;
    OnPress(flags, point);
    UpdateCursor();
}

void MouseTool::OnRButtonDown(UINT flags, const CPoint& point)
{
    // Zero breaks a run of left clicks: the next one counts as 1, however soon it follows.
    m_nClickCount = 0;
    Tool::OnRButtonDown(flags, point);
    if (IsDragging())
        return;
    // Set before OnPress, so that the hook can tell a right press from a left one.
    m_nDragState = kRightPress;
    OnPress(flags, point);
    UpdateCursor();
}

void MouseTool::OnRButtonUp(UINT flags, const CPoint& point)
{
    if (IsDragging())
        return;
    if (m_nDragState == kRightPress) {
        m_nDragState = kIdle;
        OnHover(flags, point);
    }
    UpdateCursor();
}

void MouseTool::OnMButtonDown(UINT flags, const CPoint& point)
{
    m_nClickCount = 0;
    Tool::OnLButtonDown(flags, point);
    DornelView* view = GetDornelView();
    if (!view || IsDragging())
        return;
    // Set before BeginDrag, because the default OnDragStart looks at the state to know that this
    // is a pan.
    m_nDragState = kPan;
    BeginDrag(flags, point.x, point.y);
    // Taken here as well as in OnDragStart, so that a tool whose own OnDragStart replaces the
    // default still pans from the right place.
    m_panAnchor = view->GetScrollPosition();
    UpdateCursor();
}

void MouseTool::OnMButtonUp(UINT flags, const CPoint&)
{
    // Without a pan the release is ignored, so the middle button cannot end a left drag.
    if (m_nDragState != kPan)
        return;
    EndDrag(flags);
    m_nDragState = kIdle;
    UpdateCursor();
}

void MouseTool::OnMouseMove(UINT flags, const CPoint& point)
{
    Tool::OnMouseMove(flags, point);
    if (IsDragging())
        DragTo(flags);
    else
        OnHover(flags, point);
    UpdateCursor();
}

void MouseTool::Cancel()
{
    m_nClickCount = 0;
    // Nothing the drag holds may outlive it: its feedback, the pointer
    // grab and the document's brackets go with the dragging flag.
    if (IsDragging())
        LetGoOfDrag();
    if (m_nDragState == kPan) {
        // The anchor is the scroll position that belongs to the press point, so scrolling to it
        // undoes the pan.
        if (DornelView* view = GetDornelView())
            view->ScrollTo(m_panAnchor, true);
        m_nDragState = kIdle;
        UpdateCursor();
    }
}

// ---- Wheel ----

void MouseTool::OnMouseWheel(UINT, int x, int y, float amount)
{
    DornelView* view = GetDornelView();
    if (!view)
        return;
    const bool panning = m_nDragState == kPan && IsDragging();
    // During a drag other than a pan the wheel does nothing, so the paper does not shift under the
    // drag. During a pan it zooms without Ctrl.
    if (IsDragging() && !panning)
        return;
    if (panning || GetKeyState(VK_CONTROL) < 0)
        Zoom(amount, CPoint(x, y));
    else
        Scroll(amount);
}

void MouseTool::Zoom(float amount, const CPoint& client)
{
    DornelView* view = GetDornelView();
    VCFraction zoom = view->GetZoomFraction();
    if (zoom.m_nDenominator <= 0)
        return;
    // One step is exactly 5/4 or 4/5, worked in 64 bits and then reduced: 1/1 goes in to 125/100 =
    // 5/4, and out again to 500/500 = 1/1, with no rounding error left behind.
    const long long numerator = (long long)zoom.m_nNumerator * (amount >= 0 ? 125 : 100);
    const long long denominator = (long long)zoom.m_nDenominator * (amount >= 0 ? 100 : 125);
    const long long common = std::gcd(numerator, denominator);
    // The paper point under the pointer has to be taken before the zoom changes the mapping it
    // depends on.
    const CPoint about = view->ClientToPaper(client);
    // The XOR feedback is in client pixels: it goes before the zoom and
    // comes back at the new scale.
    const bool shown = IsDragging();
    if (shown)
        DrawXorFeedback();
    view->SetZoom(int(numerator / common), int(denominator / common), &about);
    if (shown)
        DrawXorFeedback();
    // Harmless outside a pan, since the anchor is read only while panning and is set afresh when a
    // pan starts.
    RecomputePanAnchor(client);
}

void MouseTool::RecomputePanAnchor(const CPoint& client)
{
    // A running pan goes on from where the pointer is now.
    DornelView* view = GetDornelView();
    const CPoint moved = client - GetPressPoint();
    const CSize paper = view->V2DScrollView32::ClientToPaper(CSize(moved.x, moved.y));
    const CPoint position = view->GetScrollPosition();
    // The reverse of the sum in OnDragMove. At scroll position 200 with the pointer 30 paper units
    // from the press, the anchor becomes 230, and the next move at that point gives 230 - 30 =
    // 200, so the view does not jump.
    m_panAnchor = CPoint(position.x + paper.cx, position.y + paper.cy);
}

void MouseTool::Scroll(float amount)
{
    DornelView* view = GetDornelView();
    const bool horizontal = GetKeyState(VK_SHIFT) < 0;
    const V2DScrollView32::ScrollInfo bar = view->GetScrollInfo(horizontal);
    // One unit of the wheel is a tenth of a page, and a positive amount goes back: with a page of
    // 1000, an amount of 1 moves from 500 to 400.
    const int position = int(bar.position - amount * double(UINT(bar.page)) / 10.0);
    view->OnScroll(horizontal ? 0xFF05 : 0x05FF, position, true);
}

// ---- Drags ----

void MouseTool::BeginDragInState(int state, UINT flags, int x, int y)
{
    // Set first, so that OnDragStart already sees the new state.
    m_nDragState = state;
    BeginDrag(flags, x, y);
}

void MouseTool::BeginDrag(UINT flags, int, int)
{
    DornelDoc* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (document) {
        // Outline mode is for tools that draw only feedback while dragging; a solid drag leaves it
        // off.
        if (!IsSolidDrag())
            document->SetOutlineDragging(true);
        document->SuspendBackgroundWork(true, false, false);
        // Remembers that the work was suspended, so that EndDocumentDrag resumes it once and only
        // if it was.
        m_bBusy = true;
    }
    // The capture: while a button is held, Qt sends the pointer's moves to
    // the view that took the press, wherever the pointer goes.
    m_nDragging = 1;
    m_dragStart = GetPressPaperPoint();
    SnapStartPoint(m_dragStart);
    // The three points start out equal, so the first feedback is drawn for a drag that has not
    // moved.
    m_dragPoint = m_previousDragPoint = m_dragStart;
    OnDragStart(flags);
    // OnDragStart may have ended the drag. Feedback drawn then would have no second drawing to
    // remove it.
    if (IsDragging())
        DrawXorFeedback();
}

void MouseTool::DragTo(UINT flags)
{
    // Drawn with the old drag point, this removes the figure of the last move. It must come before
    // m_dragPoint changes, or the old figure would stay and a second one be added.
    DrawXorFeedback();
    DrawTransientsNow();
    m_previousDragPoint = m_dragPoint;
    m_dragPoint = GetCurrentPaperPoint();
    SnapMovePoint(m_dragPoint);
    BeforeDragMove(flags);
    OnDragMove(flags);
    // The new figure is drawn after OnDragMove, so a scroll made there has already happened and
    // the figure lands in the right place.
    DrawXorFeedback();
    DrawTransientsNow();
    AfterDragMove(flags);
}

void MouseTool::EndDrag(UINT flags)
{
    // What the last move drew goes while the drag still says where it was;
    // once the drag is over nothing knows that place any more.
    if (IsDragging())
        DrawTransientsNow();
    m_dragPoint = GetCurrentPaperPoint();
    SnapEndPoint(m_dragPoint);
    m_previousDragPoint = m_dragPoint;
    ReleasePointer();
    if (IsDragging() && m_bFeedbackEnabled)
        DrawXorFeedback();
    // The drag is over before OnDragEnd runs, so IsDragging is false there, and a move arriving
    // meanwhile is a hover.
    m_nDragging = 0;
    OnDragEnd(flags);
    AfterDrag();
    // Last, so the document's background work stays suspended while OnDragEnd and AfterDrag do
    // theirs.
    EndDocumentDrag();
}

// Ends a drag without its result: OnDragEnd is not called, but AfterDrag still is, so a tool
// should do its clearing up there.
void MouseTool::CancelDrag()
{
    if (IsDragging())
        DrawXorFeedback();
    ReleasePointer();
    m_nDragging = 0;
    AfterDrag();
    EndDocumentDrag();
}

// Ends a drag with neither OnDragEnd nor AfterDrag, for Cancel and for a tool being switched away.
void MouseTool::LetGoOfDrag()
{
    DrawXorFeedback();
    ReleasePointer();
    m_nDragging = 0;
    EndDocumentDrag();
}

void MouseTool::ReleasePointer()
{
    // A grab someone took on the view ends with the drag.
    if (DornelView* view = GetDornelView(); view && QWidget::mouseGrabber() == view->viewport())
        view->viewport()->releaseMouse();
}

void MouseTool::EndDocumentDrag()
{
    // The outline flag off lets the document run what it held back.
    DornelDoc* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (document)
        document->SetOutlineDragging(false);
    // Cleared before the call to resume, so that coming back here during it cannot resume the work
    // a second time.
    if (m_bBusy) {
        m_bBusy = false;
        if (document)
            document->ResumeBackgroundWork();
    }
}

void MouseTool::DrawXorFeedback()
{
    DornelView* view = GetDornelView();
    // While feedback is disabled nothing is drawn or removed, so the flag may change only when no
    // figure is on the view.
    if (!m_bFeedbackEnabled || !view)
        return;
    CRenderClientDC dc(*view);
    dc.SetXorColour(kXorBlue);
    dc.PushPen(VorelGDI::CSurfacePen(VorelGDI::CSurfacePen::Solid, 0, kXorBlue));
    dc.PushBrush(VorelGDI::CFillNone());
    DrawDragFeedback(dc);
    dc.PopBrush();
    dc.PopPen();
}

CRect MouseTool::GetDragRect(bool normalise) const
{
    // Unnormalised, the rectangle keeps the direction of the drag: from (300, 200) to (100, 500)
    // its width is -200. Normalised, it runs from 100 to 300.
    CRect rect(m_dragStart.x, m_dragStart.y, m_dragPoint.x, m_dragPoint.y);
    if (normalise)
        rect.NormalizeRect();
    return rect;
}

CRect MouseTool::GetDragRectOnSpread(bool normalise) const
{
    CRect rect = GetDragRect(normalise);
    DornelView* view = GetDornelView();
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    // The spread is the one where the drag began, so a drag that ends over another is still given
    // in the first one's coordinates. Off the spreads the rectangle stays in paper coordinates.
    Spread* spread = engine ? engine->GetSpreadAtPoint(m_dragStart) : nullptr;
    if (!spread)
        return rect;
    engine->GetInverseSpreadTransform(spread).ApplyTo(rect);
    if (normalise)
        rect.NormalizeRect();
    return rect;
}

bool MouseTool::IsDragRectEmpty() const
{
    const CRect paper = GetDragRect(true);
    const DornelView* view = GetDornelView();
    if (!view)
        return paper.Width() <= 0 || paper.Height() <= 0;
    // Measured in client pixels, so a drag that covers some paper but no whole step on the screen
    // counts as empty. So does a straight horizontal or vertical one.
    const CPoint topLeft = view->PaperToClient(CPoint(paper.left, paper.top));
    const CPoint bottomRight = view->PaperToClient(CPoint(paper.right, paper.bottom));
    return bottomRight.x - topLeft.x <= 0 || bottomRight.y - topLeft.y <= 0;
}

void MouseTool::DrawTransientsNow()
{
    if (DornelView* view = GetDornelView()) {
        CRenderClientDC dc(*view);
        DrawTransientsOnClient(dc);
    }
}

// ---- Drawing ----

void MouseTool::Draw(VorelGDI::CRenderContextStack& surface)
{
    if (IsViewUpdating())
        DrawTransientsDuringUpdate(surface, false);
    else
        DrawTransients(surface, false);
    // The XOR feedback lives in the view's overlay, which every paint lays
    // over this drawing; drawing it here as well would take it away.
}

void MouseTool::ShowFeedback()
{
}
void MouseTool::HideFeedback()
{
}

// ---- Activation ----

void MouseTool::Activate()
{
    m_nDragging = 0;
    m_bFeedbackEnabled = true;
    // Read at each activation, so a changed setting takes effect when a tool is next activated.
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(u"Solid Drag"), m_bSolidDrag);
    if (DornelView* view = GetDornelView())
        view->SetToolAttributeContext(GetAttributeContext());
    OnContextToolbarBuilt();
    // Pairs with BeginViewUpdate in Deactivate, and comes after the toolbar is built.
    EndViewUpdate();
}

void MouseTool::Deactivate()
{
    OnContextToolbarRemoving();
    // Forced, so that guides added but not yet drawn go as well.
    ClearGuides(true);
    BeginViewUpdate();
    // A drag cut short by a tool switch lets go of what it holds.
    if (IsDragging())
        LetGoOfDrag();
    m_nDragging = 0;
}

// ---- Context toolbar ----

void MouseTool::BuildContextToolbar()
{
    static constexpr UINT kSiteCommands[] = {34372, 35268, 34357, 0, 34354, 0, 35265, 35254, 0};
    for (const UINT id : kSiteCommands)
        AddContextControl(id);
    DornelView* view = GetDornelView();
    Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    // Left out on a master spread, and also when there is no current spread.
    if (spread && !spread->IsMasterSpread())
        AddContextControl(34358);
}

bool MouseTool::CreateContextControl(ContextControlCreate* record)
{
    if (!record || record->id != kCanvasColour)
        return false;
    // Nothing takes a canvas colour picked here: the grids only show.
    ColourPopupHooks hooks;
    // Asks the view each time the popup opens, so the grids follow a change of document. The
    // captured tool has to exist whenever that happens.
    hooks.document = [this]() -> DornelDoc* {
        DornelView* view = GetDornelView();
        return view ? view->GetDornelDoc() : nullptr;
    };
    return CreateColourPopup(record, kCanvasColourFlag, ColourPopupCaption::None, std::move(hooks));
}

void MouseTool::OnContextControlCreated(ContextControlCreate* record)
{
    if (!record || record->id != kCanvasColour || !record->control)
        return;
    const uint flags = record->control->property("userFlags").toUInt();
    // Clears one bit and keeps the rest: flags of 6 become 2.
    record->control->setProperty("userFlags", QVariant::fromValue<uint>(flags & ~kCanvasColourFlag));
}

// ---- OLE drag ----

int MouseTool::OnDragEnter(COleDataObject*, UINT, const CPoint&, int)
{
    if (IsDragging()) {
        // Switched on before drawing, as DrawXorFeedback does nothing while the flag is off.
        m_bFeedbackEnabled = true;
        DrawXorFeedback();
    }
    return kDropEffectMove;
}

void MouseTool::OnDragLeave()
{
    if (IsDragging()) {
        // The reverse order of OnDragEnter: the figure is removed while the flag still allows
        // drawing, and only then is feedback turned off.
        DrawXorFeedback();
        m_bFeedbackEnabled = false;
    }
}

int MouseTool::OnDragOver(COleDataObject*, UINT keyState, const CPoint& point, int)
{
    // A drag over the view can report the same point repeatedly; only a real movement is passed on
    // as a mouse move.
    if (point != GetCurrentPoint()) {
        OnMouseMove(keyState, point);
        if (DornelView* view = GetDornelView())
            view->RefreshStatusText();
        if (IsSolidDrag())
            IdleUntilPointerMoves();
    }
    return kDropEffectCopy;
}

bool MouseTool::OnDrop(COleDataObject*, int, const CPoint& point, int)
{
    // A drop ends the drag just as letting go of the left button does, with the same hooks.
    OnLButtonUp(0, point);
    return true;
}

// ---- Object snap marker ----

void MouseTool::ClearSnapTarget()
{
    m_snapTarget = SnapTarget();
    m_pSnapTargetValid = nullptr;
}

bool MouseTool::IsCurrentTool() const
{
    const DornelView* view = GetDornelView();
    return view && view->GetCurrentTool() == this;
}

void MouseTool::DrawSnapMarker(VorelGDI::CRenderContextStack& context, bool invalidate)
{
    if (!m_pSnapTargetValid || !m_snapTarget.object)
        return;
    DornelView* view = GetDornelView();
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    if (!engine)
        return;
    // The snapper gives the point in the object's own coordinates; inside
    // a group the object's transform is taken with its parents'.
    auto* spread = dynamic_cast<Spread*>(m_snapTarget.object->GetSpread());
    // The object's own transform is applied first and the spread's placement second; the other
    // order would misplace the marker.
    V2DLtGeneral toView = m_snapTarget.object->GetWorldTransform();
    toView += engine->GetSpreadTransform(spread);
    double x = m_snapTarget.point.x;
    double y = m_snapTarget.point.y;
    toView.ApplyTo(x, y);
    // Device pixels in paper units.
    V2DLtGeneral toDevice = context.GetViewTransform();
    double sx = 1, sy = 1;
    toDevice.GetScale(sx, sy);
    // The size of a device pixel on paper: a scale of 0.1 gives 10 paper units. A scale of zero
    // falls back on 1, which avoids dividing by it.
    const double unitX = sx > 0 ? 1.0 / sx : 1.0;
    const double unitY = sy > 0 ? 1.0 / sy : 1.0;
    if (invalidate) {
        // Six device pixels each way, rounded outwards, cover the marker with its outline. Nothing
        // is drawn on this path; the views are only told to repaint.
        const CRect area(int(std::floor(x - 6 * unitX)), int(std::floor(y - 6 * unitY)),
                         int(std::ceil(x + 6 * unitX)), int(std::ceil(y + 6 * unitY)));
        if (DornelDoc* document = view->GetDornelDoc()) {
            ViewAreaHint hint(spread, area);
            document->UpdateAllViews(nullptr, kHintSpreadRect, &hint);
        }
        return;
    }
    DWORD colour = 0;
    switch (m_snapTarget.kind) {
    case 2:
    case 5:
        colour = 0x801010; // RGB(16, 16, 128)
        break;
    case 3:
        colour = 0x101080; // RGB(128, 16, 16)
        break;
    case 4:
        colour = 0x108010; // RGB(16, 128, 16)
        break;
    // Kinds other than 2 to 5 have no marker.
    default:
        return;
    }
    // Eleven whole device pixels across, centred on the point's pixel: the
    // one-pixel outline runs through pixel centres.
    double dx = x, dy = y;
    toDevice.ApplyTo(dx, dy);
    // A device x of 100.3 falls in pixel 100, giving edges at 95.5 and 105.5. These are the
    // centres of pixels 95 and 105, eleven pixels counted with both ends.
    const double left = std::floor(dx) - 4.5, top = std::floor(dy) - 4.5, right = std::floor(dx) + 5.5,
                 bottom = std::floor(dy) + 5.5;
    // The context takes paper coordinates, so the shape laid out in device pixels is carried back
    // through the inverse transform.
    const V2DLtGeneral back = toDevice.GetInverse();
    const auto paper = [&back](double px, double py) {
        back.ApplyTo(px, py);
        return POINT{LONG(std::lround(px)), LONG(std::lround(py))};
    };
    const VorelGDI::CFillSolid fill(colour);
    // Flat transparency 90 of 255: the fill lets the page show through a little.
    const VorelGDI::CTransparencyFlat transparency(255 - 90);
    // One device pixel wide.
    context.PushPen(VorelGDI::CSurfacePen::Device(colour));
    context.PushBrush(fill, transparency);
    V2DCurve outline;
    // The shape follows the kind as the colour does: 2 is a triangle, 4 an ellipse, and 3 and 5
    // are squares, told apart by colour.
    if (m_snapTarget.kind == 2) {
        outline.StartCurve(paper((left + right) / 2, top));
        outline.AddLine(paper(right, bottom));
        outline.AddLine(paper(left, bottom));
        outline.AddClose();
    } else if (m_snapTarget.kind == 4) {
        const POINT a = paper(left, top), b = paper(right, bottom);
        outline.AppendEllipse((b.x - a.x) / 2, (b.y - a.y) / 2, VCAngle(0), VCAngle(36000), (a.x + b.x) / 2,
                              (a.y + b.y) / 2, false);
    } else {
        outline.StartCurve(paper(left, top));
        outline.AddLine(paper(right, top));
        outline.AddLine(paper(right, bottom));
        outline.AddLine(paper(left, bottom));
        outline.AddClose();
    }
    V2DPolyCurve marker;
    marker.AddCurve(outline);
    context.DrawPolyCurve(marker);
    // Popped in the reverse order of the pushes, which leaves the context as it was found.
    context.PopBrush();
    context.PopPen();
}

// ---- Alignment guides ----

void MouseTool::AddSelectionToObjectGuide(Selection* selection, UINT selectionEdge, DrawObject* object,
                                          UINT objectEdge, UINT distance)
{
    SnapFeedback guide;
    guide.selection = selection;
    guide.selectionEdges = selectionEdge;
    guide.object = object;
    guide.objectEdge = objectEdge;
    guide.distance = distance;
    AddGuide(guide);
}

void MouseTool::AddSelectionToPointGuide(Selection* selection, UINT selectionEdge, const CPoint& point,
                                         UINT distance)
{
    SnapFeedback guide;
    guide.selection = selection;
    guide.selectionEdges = selectionEdge;
    // A target without an object is given as a point in end; GetGuideLine reads it when object is
    // null.
    guide.end = point;
    guide.distance = distance;
    AddGuide(guide);
}

void MouseTool::AddPointToObjectGuide(const CPoint& point, DrawObject* object, UINT objectEdge, UINT distance)
{
    SnapFeedback guide;
    // With no selection the guide starts from this point, and GetGuideLine takes the edge from the
    // object.
    guide.start = point;
    guide.object = object;
    guide.objectEdge = objectEdge;
    guide.distance = distance;
    AddGuide(guide);
}

void MouseTool::AddPointToPointGuide(const CPoint& start, const CPoint& end, Spread* spread, UINT distance)
{
    SnapFeedback guide;
    guide.start = start;
    guide.end = end;
    // Neither end is an object or a selection, so the spread is passed in.
    guide.spread = spread;
    guide.distance = distance;
    AddGuide(guide);
}

void MouseTool::AddGuide(const SnapFeedback& guide)
{
    // Both vertical, or else both horizontal.
    const bool vertical = guide.IsVertical();
    const bool horizontal = guide.IsHorizontal();
    for (auto it = m_guides.begin(); it != m_guides.end();) {
        const bool same = vertical ? it->IsVertical() : horizontal && !it->IsVertical() && it->IsHorizontal();
        if (!same) {
            ++it;
            continue;
        }
        if (guide.distance >= it->distance)
            return;
        it = m_guides.erase(it);
    }
    m_guides.push_back(guide);
}

void MouseTool::ClearGuides(bool force)
{
    // Guides not yet drawn survive an unforced call, so those added for the next drawing are not
    // lost.
    if (!m_bGuidesShown && !force)
        return;
    m_bGuidesShown = false;
    m_guides.clear();
}

bool MouseTool::GetGuideLine(const SnapFeedback& guide, CPoint& target, CPoint& source) const
{
    // A point stands in as a rectangle of no size, so the same sums serve points, objects and
    // selections.
    CRect s(guide.start, guide.start);
    if (guide.selection) {
        Spread* first = guide.selection->GetFirstSpread();
        s = guide.selection->GetBoundsOnSpread(first, V2DLtGeneral());
        s.NormalizeRect();
    }
    CRect t(guide.end, guide.end);
    if (guide.object) {
        t = guide.object->GetBBox(true);
        // The box is in the object's own coordinates; the world transform brings it to those of
        // the selection's bounds, and may swap its edges.
        guide.object->GetWorldTransform().ApplyTo(t);
        t.NormalizeRect();
    }
    const CPoint cS = Centre(s), cT = Centre(t);
    // The far sides make the line span both shapes. With the source from 50 to 150 and the target
    // from 350 to 450, it runs from the target's 450 to the source's 50.
    const int tFarX = cS.x < cT.x ? t.right : t.left;
    const int tFarY = cS.y < cT.y ? t.bottom : t.top;
    const int sFarX = cT.x < cS.x ? s.right : s.left;
    const int sFarY = cT.y < cS.y ? s.bottom : s.top;
    // The selection's edge decides when there is a selection, otherwise the object's.
    const UINT edge = guide.selection ? guide.selectionEdges : guide.objectEdge;
    switch (edge) {
    case 0:
        target = guide.object ? cT : guide.end;
        source = guide.selection ? cS : guide.start;
        break;
    case SnapFeedback::kTop:
        target = CPoint(tFarX, t.top);
        // The source may touch with its opposite edge: if its bottom lies on the target's top, the
        // line starts from the bottom, otherwise from its top.
        source = CPoint(sFarX, s.bottom == target.y ? s.bottom : s.top);
        break;
    case SnapFeedback::kBottom:
        target = CPoint(tFarX, t.bottom);
        source = CPoint(sFarX, s.top == target.y ? s.top : s.bottom);
        break;
    case SnapFeedback::kLeft:
        target = CPoint(t.left, tFarY);
        source = CPoint(s.right == target.x ? s.right : s.left, sFarY);
        break;
    case SnapFeedback::kRight:
        target = CPoint(t.right, tFarY);
        source = CPoint(s.left == target.x ? s.left : s.right, sFarY);
        break;
    case SnapFeedback::kCentreY:
        target = CPoint(tFarX, cT.y);
        source = CPoint(sFarX, cS.y);
        break;
    case SnapFeedback::kCentreX:
        target = CPoint(cT.x, tFarY);
        source = CPoint(cS.x, sFarY);
        break;
    default:
        return false;
    }
    // Only a line that is level or upright to within one unit is a guide; false keeps a slanted
    // one from being drawn.
    return std::abs(target.x - source.x) <= 1 || std::abs(target.y - source.y) <= 1;
}

void MouseTool::DrawAlignmentGuides(VorelGDI::CRenderContextStack& context, bool invalidate)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    double sx = 1, sy = 1;
    context.GetViewTransform().GetScale(sx, sy);
    // Ten device pixels in paper units, 100 at a scale of 0.1, so the overhang looks the same at
    // each zoom.
    const int reachX = int(std::lround(10 / (sx > 0 ? sx : 1)));
    const int reachY = int(std::lround(10 / (sy > 0 ? sy : 1)));
    // The low byte is red, so the preset is pure red.
    DWORD colour = 255;
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(u"Guide Colour"), colour);
    for (const SnapFeedback& guide : m_guides) {
        CPoint a, b;
        if (!GetGuideLine(guide, a, b))
            continue;
        // Lengthened beyond both ends along its axis.
        if (std::abs(a.y - b.y) <= 1) {
            // Ends at 450 and 50 with a reach of 100 become -50 and 550, whichever of the two came
            // first.
            const int low = std::min(a.x, b.x) - reachX, high = std::max(a.x, b.x) + reachX;
            a.x = low;
            b.x = high;
        } else {
            const int low = std::min(a.y, b.y) - reachY, high = std::max(a.y, b.y) + reachY;
            a.y = low;
            b.y = high;
        }
        Spread* spread = guide.GetSpread();
        if (invalidate) {
            CRect area(a.x, a.y, b.x, b.y);
            area.NormalizeRect();
            // A line has no area of its own and would repaint nothing. A twentieth of the reach is
            // about half a device pixel, and at least one unit is added.
            area.InflateRect(std::max(1, reachX / 20), std::max(1, reachY / 20));
            if (DornelDoc* document = view ? view->GetDornelDoc() : nullptr) {
                ViewAreaHint hint(spread, area);
                document->UpdateAllViews(nullptr, kHintSpreadRect, &hint);
            }
            continue;
        }
        // The guide was worked out on its spread, and this places it in the view's paper
        // coordinates.
        const V2DLtGeneral placement = engine ? engine->GetSpreadTransform(spread) : V2DLtGeneral();
        POINT ends[] = {{a.x, a.y}, {b.x, b.y}};
        placement.ApplyTo(ends, 2);
        context.PushPen(VorelGDI::CSurfacePen::Device(colour));
        context.Polyline(ends, 2);
        context.PopPen();
    }
    // Also set after an invalidating pass or with no guides, so that the next unforced ClearGuides
    // goes through.
    m_bGuidesShown = true;
}
