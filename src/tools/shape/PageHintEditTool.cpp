/*
 * Lets the pointer open, close, move and resize the page hints on a spread. A hit test records the
 * hint under the pointer and its resize handle, a press turns them into the current hint and a
 * drag state, and OnDragStart builds the matching gesture, which then receives the moves and the
 * end or cancel. Input that does not concern a hint falls through to SelectTool. The tool keeps
 * plain pointers to hints it does not own, so OnUpdate follows the notices about replaced hints
 * and departing spreads.
 */
#include "tools/shape/PageHintEditTool.h"

#include <QCursor>
#include <QMenu>

#include <algorithm>
#include <cstdlib>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "model/CPageHint.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "tools/gestures/PageHintIconGesture.h"
#include "tools/gestures/PageHintResizeGesture.h"
#include "tools/gestures/PageHintWindowGesture.h"
#include "tools/shape/PageHintViewAdapter.h"
#include "tools/shape/ShapeToolSupport.h"

IMPLEMENT_DYNCREATE(PageHintEditTool, SelectTool)

namespace {

constexpr int kIconPixels = 24;
constexpr UINT kStatus = 2978;
constexpr UINT kCloseText = 4356;
constexpr UINT kOpenText = 4367;
constexpr UINT kToggleCommand = 34520;
constexpr int kHandCursor = 15212;
constexpr int kOutOfBoundsCursor = 15214;
constexpr LONG kHintHintsClosing = 13;
constexpr LONG kHintHintReplacing = 46;
constexpr LONG kHintHintReplaced = 47;
constexpr LONG kHintSpreadGoing = 64;

// The hint about to be replaced by a command, shared by every edit tool.
CPageHint* s_pReplacedHint = nullptr;

// Turns the edge code of a hint's hit test into a handle number from 0 to 7, where opposite
// handles differ by 4: edges 7 and 3 give 0 and 4, which GetCursor shows with the same diagonal
// arrow. Edge 5 and unknown codes give -1, meaning no handle.
int HandleOfEdge(int edge)
{
    switch (edge) {
    case 1: return 6;
    case 2: return 5;
    case 3: return 4;
    case 4: return 7;
    case 6: return 3;
    case 7: return 0;
    case 8: return 1;
    case 9: return 2;
    default: return -1;
    }
}

CPoint Mapped(const V2DLtGeneral& transform, CPoint point)
{
    transform.ApplyTo(static_cast<POINT&>(point));
    return point;
}

} // namespace

PageHintEditTool::PageHintEditTool() = default;

PageHintEditTool::~PageHintEditTool() = default;

int PageHintEditTool::PixelSize() const
{
    return ShapeToolSupport::PixelSize(GetDornelView());
}

// Pixel sizes are multiplied by the size of one pixel, so the area follows the zoom. With a pixel
// of 10 and the icon at 1000, the icon spans 1000 to 1240, and the margin of 4 pixels widens that
// to 960 to 1280.
CRect PageHintEditTool::GetHintArea(const CPageHint& hint) const
{
    const int pixel = PixelSize();
    CRect area(hint.GetLocation(), CSize(kIconPixels * pixel, kIconPixels * pixel));
    if (hint.GetWindowState() != 0)
        area.UnionRect(area, CRect(hint.GetWindowLocation(), CSize(hint.GetWindowSize().cx * pixel,
                                                                   hint.GetWindowSize().cy * pixel)));
    area.InflateRect(4 * pixel, 4 * pixel);
    return area;
}

void PageHintEditTool::RedrawHint(const CPageHint& hint)
{
    if (DornelView* view = GetDornelView(); view && hint.GetSpread())
        view->InvalidateSpreadRect(hint.GetSpread(), GetHintArea(hint));
}

// The rectangle passes only if its intersection with the pages is the rectangle itself: with pages
// from 0 to 1000, one from 900 to 1100 is cut to 900 to 1000 and refused. A hint without a spread
// has empty pages and is refused too. In the other tile modes m_bOutOfBounds keeps its earlier
// value.
bool PageHintEditTool::AcceptsPlace(const CPageHint& hint, const CRect& rect)
{
    TileEngine* engine = GetTileEngine();
    const int mode = engine ? engine->GetTileMode() : 0;
    // Only the views that show spreads side by side keep hints on the pages.
    if (mode != 2 && mode != 6)
        return true;
    CRect pages = hint.GetSpread() ? hint.GetSpread()->GetPagesRect() : CRect();
    CRect inside;
    m_bOutOfBounds = !(inside.IntersectRect(pages, rect) && inside == rect);
    return !m_bOutOfBounds;
}

void PageHintEditTool::CloseCurrentHint()
{
    if (!m_pCurrentHint)
        return;
    m_pCurrentHint->SetOpen(false);
    RedrawHint(*m_pCurrentHint);
    m_pCurrentHint = nullptr;
}

void PageHintEditTool::ChooseToolForSelection()
{
    SetDragState(StateNone);
    GetSelectionToolClass();
}

void PageHintEditTool::EndHintCommand()
{
    if (m_pCurrentHint && m_pCurrentHint->GetWindowState() == 2)
        return;
    ChooseToolForSelection();
}

// ---- Hit tests ----

bool PageHintEditTool::HitPageHint(const CPoint& paper, int& kind)
{
    // The results are reset before any early return, so a miss leaves no hint or handle from an
    // earlier test.
    kind = 0;
    m_pHintUnderPointer = nullptr;
    m_nResizeHandle = -1;
    TileEngine* engine = GetTileEngine();
    DornelView* view = GetDornelView();
    Spread* spread = engine ? engine->GetSpreadAtPoint(paper) : nullptr;
    if (!spread || !view || !TileEngine::ShowPageHints())
        return false;
    const CPoint local = Mapped(engine->GetInverseSpreadTransform(spread), paper);
    PageHintViewAdapter hints(*view);
    // Hints are tested in index order and the first hit wins, so where two overlap the lower index
    // takes the pointer.
    for (int i = 0; i < spread->GetPageHintCount(); ++i)
        if (const int hit = spread->GetPageHint(i)->HitTest(local, &hints, nullptr)) {
            m_pHintUnderPointer = spread->GetPageHint(i);
            kind = hit;
            return true;
        }
    return false;
}

// Refines the base class's answer for a point on a hint. It relies on the m_pHintUnderPointer that
// HitPageHint sets and asks that hint for the part and edge: part 2 becomes StateCaption, 3
// StateBody, anything else StatePageHintOpen. The refined state is also stored as the drag state,
// which OnPress and GetCursor read.
int PageHintEditTool::HitTestAt(const CPoint& client, UINT flags)
{
    const int state = SelectTool::HitTestAt(client, flags);
    if ((state != StatePageHintOpen && state != StatePageHintOther) || !m_pHintUnderPointer)
        return state;
    TileEngine* engine = GetTileEngine();
    DornelView* view = GetDornelView();
    if (!engine || !view)
        return state;
    const CPoint local = Mapped(engine->GetInverseSpreadTransform(m_pHintUnderPointer->GetSpread()), ToPaper(client));
    PageHintViewAdapter hints(*view);
    int edge = 0;
    const int hit = m_pHintUnderPointer->HitTest(local, &hints, &edge);
    const int next = hit == 2 ? StateCaption : hit == 3 ? StateBody : StatePageHintOpen;
    m_nResizeHandle = next == StatePageHintOpen ? -1 : HandleOfEdge(edge);
    SetDragState(next);
    return next;
}

// ---- Presses and drags ----

void PageHintEditTool::BeginPress(UINT flags, const CPoint& point)
{
    // The press is recorded as the base tool does; the hint under it
    // decides what the press does.
    Tool::OnLButtonDown(flags, point);
    // The hit test has to come before OnPress, which acts on the drag state, hint and handle it
    // leaves behind.
    HitTestAt(point, flags);
    OnPress(flags, point);
    UpdateCursor();
}

void PageHintEditTool::OnPress(UINT flags, const CPoint& client)
{
    const int state = GetDragState();
    const bool onHint = state == StatePageHintOpen || state == StateCaption || state == StateBody;
    bool closed = false;
    // A press outside the current hint closes it before anything else happens. StateRightPress
    // does not count as on a hint, so a right press closes the current hint even when it lands on
    // it, and the case below opens the hint again.
    if (!onHint || m_pHintUnderPointer != m_pCurrentHint) {
        closed = m_pCurrentHint != nullptr;
        CloseCurrentHint();
    }
    CPageHint* hint = m_pHintUnderPointer;
    // An edge outranks the part it belongs to: a caption press on edge 9 has handle 2 and starts a
    // resize, and only a press with handle -1 goes on to a window drag.
    if (hint && m_nResizeHandle >= 0 && (state == StateCaption || state == StateBody)) {
        m_pCurrentHint = hint;
        BeginDragInState(StateResizeWindow, flags, client.x, client.y);
        return;
    }
    switch (state) {
    case StatePageHintOpen:
        if (hint) {
            m_pCurrentHint = hint;
            BeginDragInState(StateDragIcon, flags, client.x, client.y);
            return;
        }
        break;
    case StateCaption:
        if (hint) {
            m_pCurrentHint = hint;
            BeginDragInState(StateDragWindow, flags, client.x, client.y);
            return;
        }
        break;
    case StateBody:
        if (hint) {
            m_pCurrentHint = hint;
            hint->SetOpen(true);
            RedrawHint(*hint);
        }
        return;
    case StateRightPress:
        // This second hit test may change m_pHintUnderPointer, so the case reads the member and
        // not the local taken above. The call also sets the drag state that the other half of the
        // condition reads, so the two must stay in this order. GetContextMenu needs the hint made
        // current here.
        if (HitTestAt(client, flags) == StateCaption || GetDragState() == StateBody) {
            m_pCurrentHint = m_pHintUnderPointer;
            if (m_pCurrentHint) {
                m_pCurrentHint->SetOpen(true);
                RedrawHint(*m_pCurrentHint);
            }
        }
        return;
    default:
        break;
    }
    if (closed)
        GetSelectionToolClass();
    SelectTool::OnPress(flags, client);
}

void PageHintEditTool::OnDragStart(UINT flags)
{
    const int state = GetDragState();
    if ((state == StateDragIcon || state == StateDragWindow || state == StateResizeWindow) && m_pCurrentHint) {
        if (state == StateDragIcon)
            m_pHintGesture = std::make_unique<PageHintIconGesture>(*this, *m_pCurrentHint);
        else if (state == StateDragWindow)
            m_pHintGesture = std::make_unique<PageHintWindowGesture>(*this, *m_pCurrentHint);
        else
            m_pHintGesture = std::make_unique<PageHintResizeGesture>(*this, *m_pCurrentHint, m_nResizeHandle);
        m_pHintGesture->Start(flags);
        // MouseTool is called directly, past SelectTool, so that the pointer tool's own drag
        // handling does not run beside the gesture.
        MouseTool::OnDragStart(flags);
        return;
    }
    SelectTool::OnDragStart(flags);
}

void PageHintEditTool::OnDragMove(UINT flags)
{
    if (m_pHintGesture) {
        m_pHintGesture->Step(flags);
        return;
    }
    SelectTool::OnDragMove(flags);
}

void PageHintEditTool::OnDragEnd(UINT flags)
{
    if (std::unique_ptr<PageHintGesture> gesture = std::move(m_pHintGesture)) {
        gesture->Finish(flags);
        // Cleared only after Finish, so the last answer from AcceptsPlace still stands while the
        // gesture finishes.
        m_bOutOfBounds = false;
        MouseTool::OnDragEnd(flags);
        return;
    }
    SelectTool::OnDragEnd(flags);
}

void PageHintEditTool::Cancel()
{
    // Read before the state is reset below, because the icon case at the end still needs to know
    // which drag was cancelled.
    const int state = GetDragState();
    if (std::unique_ptr<PageHintGesture> gesture = std::move(m_pHintGesture); gesture && IsDragging()) {
        MouseTool::Cancel();
        gesture->Cancel();
        SetDragState(StateNone);
        UpdateCursor();
        m_bOutOfBounds = false;
        if (state == StateDragIcon) {
            m_pCurrentHint = nullptr;
            GetSelectionToolClass();
        }
        return;
    }
    SelectTool::Cancel();
}

// ---- Cursors, texts and menus ----

bool PageHintEditTool::GetCursor(QCursor& cursor)
{
    const int state = GetDragState();
    switch (state) {
    case StateDragIcon:
        cursor = CXTPCursorManager::LoadCursorW(m_bOutOfBounds ? kOutOfBoundsCursor : kHandCursor);
        return true;
    case StatePageHintOpen:
        cursor = CXTPCursorManager::LoadCursorW(kHandCursor);
        return true;
    case StateDragWindow:
    case StateResizeWindow:
        if (m_bOutOfBounds) {
            cursor = CXTPCursorManager::LoadCursorW(kOutOfBoundsCursor);
            return true;
        }
        [[fallthrough]];
    case StateCaption:
    case StateBody: {
        // A hint that is not current shows the plain arrow even over its edges, unless a drag is
        // running. With handle -1 the body keeps the arrow too, while the caption and a window
        // drag get the move cursor.
        const bool current = m_pHintUnderPointer == m_pCurrentHint || IsDragging();
        Qt::CursorShape shape = Qt::ArrowCursor;
        if (current) {
            switch (m_nResizeHandle) {
            case 0: case 4: shape = Qt::SizeFDiagCursor; break;
            case 1: case 5: shape = Qt::SizeVerCursor; break;
            case 2: case 6: shape = Qt::SizeBDiagCursor; break;
            case 3: case 7: shape = Qt::SizeHorCursor; break;
            default: shape = state == StateBody ? Qt::ArrowCursor : Qt::SizeAllCursor; break;
            }
        }
        cursor = QCursor(shape);
        return true;
    }
    default:
        return SelectTool::GetCursor(cursor);
    }
}

bool PageHintEditTool::GetStatusText(CString& text)
{
    const int state = GetDragState();
    // The range test depends on the states from StateCaption, 31, to StateResizeWindow, 35, being
    // consecutive.
    if (state == StatePageHintOpen || state == StatePageHintOther ||
        (state >= StateCaption && state <= StateResizeWindow)) {
        text = LoadResString(kStatus);
        return true;
    }
    return SelectTool::GetStatusText(text);
}

QMenu* PageHintEditTool::GetContextMenu(CPoint& client)
{
    DornelView* view = GetDornelView();
    if (!m_pCurrentHint || !view)
        return NoContextMenu();
    QMenu* menu = view->GetDefaultContextMenu(CString(u"DornelPageHint"));
    if (!menu)
        return NoContextMenu();
    // The toggle entry is found by its command id and gets its text on each request: any window
    // state but 0 gives kCloseText.
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->data().toUInt() == kToggleCommand)
            action->setText(LoadResString(m_pCurrentHint->GetWindowState() != 0 ? kCloseText : kOpenText).ToQString());
    return menu;
}

void PageHintEditTool::OnUpdate(CView* sender, LONG hint, CObject* hintObject)
{
    switch (hint) {
    case kHintHintsClosing:
        if (m_pCurrentHint) {
            // Taken before CloseCurrentHint, which sets the pointer to null.
            const bool wasOpen = m_pCurrentHint->GetWindowState() != 0;
            CloseCurrentHint();
            if (wasOpen)
                GetSelectionToolClass();
        }
        break;
    case kHintHintReplacing:
        // First half of a pair: this notice stores the old hint, and kHintHintReplaced then brings
        // the one to put in its place. The stored pointer is only compared there, not
        // dereferenced.
        s_pReplacedHint = dynamic_cast<CPageHint*>(hintObject);
        break;
    case kHintHintReplaced:
        if (m_pHintUnderPointer && m_pHintUnderPointer == s_pReplacedHint)
            m_pHintUnderPointer = nullptr;
        if (m_pCurrentHint && m_pCurrentHint == s_pReplacedHint) {
            // A replacement that is not a page hint makes the cast null, and the tool then has no
            // current hint.
            m_pCurrentHint = dynamic_cast<CPageHint*>(hintObject);
            if (m_pCurrentHint && m_pCurrentHint->GetWindowState() == 2)
                RedrawHint(*m_pCurrentHint);
        }
        s_pReplacedHint = nullptr;
        break;
    case kHintSpreadGoing:
        if (m_pCurrentHint && hintObject && static_cast<CObject*>(m_pCurrentHint->GetSpread()) == hintObject)
            m_pCurrentHint = nullptr;
        break;
    default:
        break;
    }
    // The base class comes last, so it runs with m_pCurrentHint already swapped or dropped.
    SelectTool::OnUpdate(sender, hint, hintObject);
}
