#include "tools/SelectTool.h"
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
#include "commands/MoveRotationCentreCmd.h"
#include "commands/RotateCmd.h"
#include "commands/WebExportInfoCmd.h"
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
#include "platform/ui/CXTPCursorManager.h"
#include "platform/ui/DragDropService.h"
#include "platform/ui/KeyState.h"
#include "tools/shape/PageHintViewAdapter.h"
#include "tools/gestures/DragGesture.h"
#include "tools/gestures/MoveGesture.h"
#include "tools/gestures/ResizeGesture.h"
#include "tools/gestures/RotateGesture.h"
#include "tools/gestures/RotationCentreGesture.h"

IMPLEMENT_DYNCREATE(SelectTool, MouseTool)

namespace {

constexpr UINT kSelectAll = 34283;
constexpr UINT kSelectSimilar = 34284;
constexpr UINT kGroupUngroup = 34054;
constexpr UINT kAttachToText = 35453;
constexpr UINT kHyperlink = 34646;
constexpr UINT kOptions = 35254;
constexpr LONG kHintSelectionChanged = 3;
constexpr LONG kHintArea = 10;
constexpr UINT kDeleteObject = 34152;
constexpr UINT kAddHorizontalGuide = 34985;
constexpr UINT kAddVerticalGuide = 34986;
constexpr LONG kHintObjectsRemoved = 5;
constexpr LONG kHintObjectsChanged = 7;
constexpr LONG kHintDeselectAll = 13;
// The site checker's "report again" bit.
constexpr DWORD kRecheckAction = 2;
constexpr UINT kPressWait = 250;
constexpr UINT kMessageButtonUp = 0x0202;

// Handle sizes in pixels.
constexpr int kDrawnHandle = 6;
constexpr int kEnlargedHandle = 10;
constexpr int kCentreMarker = 16;
constexpr int kCentreMarkerArea = 18;
constexpr int kMoveButtonWidth = 16;
constexpr int kMoveButtonHeight = 15;

const SelectTool::ButtonRecord kButtons[] = {
    {19005, SelectTool::StateGroupButton, 3018, 19005},
    {19446, SelectTool::StateUngroupButton, 3026, 19446},
    {15489, SelectTool::StateAttachedButton, 0, 15489},
    {-1, 0, 0, 0},
};

bool AltHeld()
{
    return GetAsyncKeyState(VK_MENU) < 0;
}

bool AppSettingOn(const char16_t* key)
{
    int value = 0;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(key), value);
    return value != 0;
}

Spread* SpreadOf(DrawObject* object)
{
    return object ? dynamic_cast<Spread*>(object->GetSpread()) : nullptr;
}

LayerInfo* LayerInfoOf(DrawObject* object)
{
    auto* layer = object ? dynamic_cast<Layer*>(object->GetLayer()) : nullptr;
    return layer ? layer->GetInfo() : nullptr;
}

// The handle squares of a box, clockwise from the top-left corner; corner
// handles lie outside the box with their inner corner on the box corner.
void BoxHandles(const CRect& box, const CSize& size, std::array<CRect, 8>& handles)
{
    const LONG left = box.left - size.cx + 1;
    const LONG centreX = (box.left + box.right) / 2 - size.cx / 2;
    const LONG right = box.right;
    const LONG top = box.top - size.cy + 1;
    const LONG centreY = (box.top + box.bottom) / 2 - size.cy / 2;
    const LONG bottom = box.bottom;
    const CPoint corners[8] = {{left, top},     {centreX, top},    {right, top},   {right, centreY},
                               {right, bottom}, {centreX, bottom}, {left, bottom}, {left, centreY}};
    for (int k = 0; k < 8; ++k)
        handles[std::size_t(k)] =
            CRect(corners[k].x, corners[k].y, corners[k].x + size.cx, corners[k].y + size.cy);
}

// Left and top edges in, right and bottom out.
bool Contains(const CRect& rect, const CPoint& point)
{
    CRect normal = rect;
    normal.NormalizeRect();
    return point.x >= normal.left && point.x < normal.right && point.y >= normal.top &&
           point.y < normal.bottom;
}

CPoint Mapped(const V2DLtGeneral& transform, CPoint point)
{
    transform.ApplyTo(static_cast<POINT&>(point));
    return point;
}

QPolygonF MappedPolygon(const V2DLtGeneral& transform, const CRect& rect)
{
    QPolygonF polygon;
    for (const CPoint& corner : {CPoint(rect.left, rect.top), CPoint(rect.right, rect.top),
                                 CPoint(rect.right, rect.bottom), CPoint(rect.left, rect.bottom)}) {
        const CPoint point = Mapped(transform, corner);
        polygon << QPointF(point.x, point.y);
    }
    return polygon;
}

QColor ColourOf(DWORD colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// Priority of a hit for click selection: labelled pictures, then
// labelled text, then everything else.
int ClickPriority(const DrawObject* object)
{
    const CString& label = object->GetLabel();
    if (DrawObject::IsKindOfNamed(object, "PictureObject") &&
        (label == LoadResString(3991) || label == LoadResString(3990)))
        return 2;
    if (DrawObject::IsKindOfNamed(object, "TextObject") && label == LoadResString(3992))
        return 1;
    return 0;
}

// A view as page hints see it, for the hover hit test.
using HintView = PageHintViewAdapter;

} // namespace

SelectTool::SelectTool()
    : m_pButtons(kButtons)
{
    while (m_pButtons[m_nButtonCount].bitmap != -1)
        ++m_nButtonCount;
    m_buttonRects.resize(std::size_t(m_nButtonCount));
    RegisterCommands();
}

SelectTool::~SelectTool() = default;

const SelectTool::ButtonRecord* SelectTool::GetButtonRecords()
{
    return kButtons;
}

void SelectTool::SetButtonTable(const ButtonRecord* buttons)
{
    m_pButtons = buttons ? buttons : kButtons;
    m_nButtonCount = 0;
    while (m_pButtons[m_nButtonCount].bitmap != -1)
        ++m_nButtonCount;
    m_buttonRects.assign(std::size_t(m_nButtonCount), CRect());
    m_nHoveredButton = -1;
}

CSize SelectTool::PixelsToPaper(int pixels) const
{
    DornelView* view = GetDornelView();
    if (!view)
        return CSize(pixels, pixels);
    const CSize size = view->V2DScrollView32::ClientToPaper(CSize(pixels, pixels));
    return CSize(std::abs(size.cx), std::abs(size.cy));
}

// ---- Added operations ----

bool SelectTool::IsObjectLevel()
{
    Selection* selection = GetSelection();
    return selection && selection->IsObjectLevel();
}

void SelectTool::ResetSelectionCache(bool)
{
    Selection* selection = GetSelection();
    TileEngine* engine = GetTileEngine();
    if (!selection)
        return;
    const bool hadCentre = selection->HasRotationCentre();
    const CPoint centre = hadCentre ? selection->GetRotationCentre() : CPoint();
    const bool cached = selection->HasCachedBounds();
    const CRect bounds = cached ? selection->GetBounds() : CRect();
    const V2DLtGeneral pending = selection->GetPendingTransform();
    if (engine)
        if (Spread* first = selection->GetFirstSpread())
            engine->GoToSpread(first);
    selection->ResetCachedState();
    if (hadCentre)
        selection->SetRotationCentre(centre);
    if (cached) {
        selection->SetCachedBounds(bounds);
        selection->SetPendingTransform(pending);
    }
}

void SelectTool::SetObjectLevel(bool level, bool bracket)
{
    Selection* selection = GetSelection();
    if (!selection || selection->IsObjectLevel() == level)
        return;
    if (bracket)
        BeginViewUpdate();
    selection->SetObjectLevel(level);
    if (bracket)
        EndViewUpdate();
}

bool SelectTool::UpdateResizeConstraint()
{
    Selection* selection = GetSelection();
    m_bResizeConstraint = selection && !selection->CanResizeFreely();
    return m_bResizeConstraint;
}

void SelectTool::InvalidateSelection()
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (!view || !selection || selection->IsEmpty())
        return;
    const CSize margin = PixelsToPaper(18);
    for (Spread* spread = selection->GetFirstSpread(); spread; spread = selection->GetNextSpread(spread)) {
        CRect bounds = selection->GetBoundsOnSpread(spread, V2DLtGeneral());
        bounds.InflateRect(margin.cx, margin.cy);
        view->InvalidateSpreadRect(spread, bounds);
    }
    if (GlyphObject* glyph = GetAttachedGlyph())
        InvalidateAttachMarker(glyph->GetLayPos());
}

// ---- Handles ----

void SelectTool::GetObjectHandleRects(CRect& bounds, DrawObject* object, std::array<CRect, 8>& handles,
                                      bool enlarged)
{
    bounds = object ? CRect(object->GetBBox(true)) : CRect();
    BoxHandles(bounds, PixelsToPaper((enlarged ? kEnlargedHandle : kDrawnHandle) * m_nHandleScale), handles);
}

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

void SelectTool::GetRotateHandleRects(CRect& bounds, Selection& selection, std::array<CRect, 8>& handles,
                                      bool enlarged)
{
    m_nHandleScale = 2;
    GetHandleRects(bounds, selection, handles, enlarged);
    m_nHandleScale = 1;
}

bool SelectTool::PassesHandleFilter(int handle, const Selection& selection) const
{
    const bool corner = handle % 2 == 0;
    if (m_bResizeConstraint && !corner)
        return false;
    const bool width = handle == 3 || handle == 7 || corner;
    const bool height = handle == 1 || handle == 5 || corner;
    return (!width || selection.CanScaleWidth()) && (!height || selection.CanScaleHeight());
}

bool SelectTool::GetMoveButtonRect(Selection& selection, CRect& rect)
{
    CRect bounds;
    std::array<CRect, 8> handles;
    GetHandleRects(bounds, selection, handles, false);
    const V2DLtGeneral transform = selection.GetTransform();
    int best = 0;
    long long bestSum = 0;
    bool first = true;
    for (int k : {0, 2, 6, 4}) {
        const CPoint corner =
            Mapped(transform, CPoint(handles[std::size_t(k)].left, handles[std::size_t(k)].top));
        const long long sum = static_cast<long long>(corner.x) + corner.y;
        if (first || sum < bestSum) {
            best = k;
            bestSum = sum;
            first = false;
        }
    }
    const CSize size(PixelsToPaper(kMoveButtonWidth).cx, PixelsToPaper(kMoveButtonHeight).cy);
    const CRect& handle = handles[std::size_t(best)];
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

std::array<CRect, 8> SelectTool::GetObjectBands(DrawObject* object)
{
    CRect bounds;
    std::array<CRect, 8> handles;
    GetObjectHandleRects(bounds, object, handles, true);
    const CSize half(PixelsToPaper(kEnlargedHandle).cx / 2, PixelsToPaper(kEnlargedHandle).cy / 2);
    std::array<CRect, 8> bands;
    for (std::size_t k = 0; k < 8; ++k) {
        const CPoint a = handles[k].CenterPoint();
        const CPoint b = handles[(k + 1) % 8].CenterPoint();
        bands[k] = CRect(a.x, a.y, b.x, b.y);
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
    if (IsDragging() && GetHitState() == StateRotationCentre)
        return true;
    Selection* selection = GetSelection();
    return selection && !selection->IsEmpty() && selection->HasRotationCentre() &&
           selection->GetRotationCentreAnchor() == 9;
}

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
        m_nHitHandle = k;
        if (selection->HasLockedObjects())
            return StateLocked;
        return AltHeld() && selection->CanTransformAll() ? StateRotateHandle : StateResizeHandle;
    }
    GetRotateHandleRects(bounds, *selection, handles, true);
    for (int k = 0; k < 8; ++k) {
        if (!PassesHandleFilter(k, *selection) || !Contains(handles[std::size_t(k)], own))
            continue;
        m_nHitHandle = k;
        return selection->HasLockedObjects() ? StateLocked : StateRotateHandle;
    }
    return StateNone;
}

int SelectTool::HitTestAt(const CPoint& client, UINT flags)
{
    const CPoint paper = ToPaper(client);
    m_nHitHandle = -1;
    int state = HitAttachPoint(paper) ? StateAttachPoint : HitHandles(paper, flags);
    Selection* selection = GetSelection();
    if (state == StateNone && selection) {
        for (int i = 0; i < selection->GetCount() && state == StateNone; ++i) {
            DrawObject* object = selection->GetAt(i);
            const int marker = selection->GetCount() == 1 ? HitStickinessMarker(object, paper) : -1;
            if (marker >= 0) {
                m_nHitMarker = marker;
                state = (object->GetWorldStickiness() & GetStickinessMarkerBit(marker)) ? StateSticky
                                                                                        : StatePossibleSticky;
            } else if (HitObjectBand(object, paper))
                state = StateMoveBand;
            else if (HitObjectBounds(object, paper))
                state = StateSelectedBounds;
        }
        if (state != StateNone && selection->HasLockedObjects())
            state = StateLocked;
        // The buttons and the tag lie over the objects.
        int hovered = -1;
        for (int i = m_nButtonCount; i-- > 0;)
            if (Contains(m_buttonRects[std::size_t(i)], client)) {
                hovered = i;
                break;
            }
        if (hovered >= 0)
            state = m_pButtons[hovered].hitState;
        if (hovered != m_nHoveredButton) {
            m_nHoveredButton = hovered;
            InvalidateButtons();
        }
        if (HitLinkTag(client))
            state = StateLinkTag;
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

void SelectTool::InvalidateButtons()
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (!view)
        return;
    CRect area;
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
    CRect paper(view->ClientToPaper(area.TopLeft()), view->ClientToPaper(area.BottomRight()));
    paper.NormalizeRect();
    if (TileEngine* engine = GetTileEngine(); engine && spread)
        engine->GetInverseSpreadTransform(spread).ApplyTo(static_cast<RECT&>(paper));
    ViewAreaHint hint(spread, paper);
    if (DornelDoc* document = view->GetDornelDoc())
        document->UpdateAllViews(nullptr, kHintArea, &hint);
}

// ---- Press ----

void SelectTool::SendFrameCommand(UINT id, bool post)
{
    CMainFrame* frame = GetMainFrame();
    if (!frame)
        return;
    if (!post) {
        frame->OnCmdMsg(id, CN_COMMAND);
        return;
    }
    QTimer::singleShot(0, frame->GetWidget(), [frame, id] { frame->OnCmdMsg(id, CN_COMMAND); });
}

bool SelectTool::SelectWithPointerFlag(UINT flags, const CPoint& client, bool cycle)
{
    DornelView* view = GetDornelView();
    if (view)
        view->PointerToolFlag() = 1;
    const bool changed = SelectAtPoint(flags, client, cycle);
    if (view)
        view->PointerToolFlag() = 0;
    return changed;
}

void SelectTool::OnPress(UINT flags, const CPoint& client)
{
    Selection* selection = GetSelection();
    DornelView* view = GetDornelView();
    if (!selection || !view)
        return;
    if (m_nHoveredButton >= 0)
        InvalidateButtons();
    const int state = GetHitState();
    switch (state) {
    case StatePressFromCode:
        if (selection->IsEmpty()) {
            BeginDragInState(StateMarquee, flags, client.x, client.y);
            return;
        }
        {
            const UINT answer = WaitForDrag(kPressWait);
            if (answer == kMessageButtonUp) {
                SetDragState(StateSelectedBounds);
                return;
            }
            OnHover(flags, client);
            int next = GetHitState();
            if (answer == 0 && (next == StateSelectedBounds || next == StateMoveBand))
                next = StateHeldMove;
            BeginDragInState(next, flags, client.x, client.y);
        }
        return;
    case StateRightPress: {
        const int hit = HitTestAt(client, flags);
        bool changed = false;
        if (hit == StateNone) {
            changed = SelectWithPointerFlag(flags, client, false);
        } else if (hit == StatePageHintOpen || hit == StatePageHintOther) {
            GetSelectionToolClass();
            changed = view->IsCurrentToolOfClass(CRuntimeClass::FromName("PageHintEditTool"));
        }
        if (changed)
            if (auto* current = dynamic_cast<SelectTool*>(view->GetCurrentTool())) {
                current->SetDragState(StateRightPress);
                current->OnPress(flags, client);
            }
        return;
    }
    case StateResizeHandle:
    case StateRotateHandle:
    case StateHorizontalGuide:
    case StateVerticalGuide:
    case StateHorizontalGuideOut:
    case StateVerticalGuideOut:
    case StateColumnGuide:
    case StateRowGuide:
    case StateRotationCentre:
    case StateAttachPoint:
        BeginDragInState(state, flags, client.x, client.y);
        return;
    case StatePageHintOther:
        view->ClearSelection(false);
        [[fallthrough]];
    case StatePageHintOpen:
        GetSelectionToolClass();
        if (Tool* current = view->GetCurrentTool())
            current->BeginPress(flags, client);
        return;
    case StateGroupButton:
    case StateUngroupButton:
        SendFrameCommand(kGroupUngroup, false);
        return;
    case StateAttachedButton:
        SendFrameCommand(kAttachToText, false);
        return;
    case StateLocked:
        BeginDragInState(StateLockedDrag, flags, client.x, client.y);
        if (!AltHeld())
            return;
        GeneralPress(flags, client);
        return;
    case StateLinkTag:
        SendFrameCommand(kHyperlink, false);
        return;
    case StatePossibleSticky:
    case StateSticky:
        if (ToggleStickinessMarker()) {
            SetDragState(state == StateSticky ? StatePossibleSticky : StateSticky);
            UpdateCursor();
        }
        return;
    default:
        GeneralPress(flags, client);
        return;
    }
}

void SelectTool::GeneralPress(UINT flags, const CPoint& client)
{
    DornelView* view = GetDornelView();
    const bool shift = (flags & ViewInput::MK_SHIFT) != 0;
    int state = GetHitState();
    if (state == StateMoveBand)
        SetObjectLevel(true, true);
    if (!AltHeld() && (state == StateSelectedBounds || state == StateMoveBand || shift)) {
        const UINT answer = WaitForDrag(kPressWait);
        if (answer != kMessageButtonUp) {
            if (!shift) {
                BeginDragInState(answer == 0 ? StateHeldMove : state, flags, client.x, client.y);
                return;
            }
            BeginDragInState(StateMarquee, flags, client.x, client.y);
            return;
        }
    }
    if (state == StateMoveBand)
        return;
    if (CanClickSelect() && SelectWithPointerFlag(flags, client, true)) {
        if (Tool* current = view ? view->GetCurrentTool() : nullptr)
            current->BeginPress(flags, client);
        return;
    }
    state = GetHitState();
    if (m_nHoveredButton >= 0 || state == StateSelectedBounds || state == StateLockedDrag)
        return;
    BeginDragInState(StateMarquee, flags, client.x, client.y);
}

// ---- Selecting ----

void SelectTool::MakeSpreadAtPointCurrent(const CPoint& paper)
{
    TileEngine* engine = GetTileEngine();
    Spread* spread = engine ? engine->GetSpreadAtPoint(paper) : nullptr;
    if (!spread)
        return;
    for (int i = 0; i < engine->GetSpreadCount(); ++i)
        if (engine->GetSpread(i) == spread) {
            engine->SetCurrentSpread(i);
            return;
        }
}

bool SelectTool::SelectAtPoint(UINT flags, const CPoint& client, bool cycle)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    Selection* selection = GetSelection();
    if (!view || !engine || !selection)
        return false;
    const bool ctrl = (flags & ViewInput::MK_CONTROL) != 0;
    const bool replace = (flags & ViewInput::MK_SHIFT) == 0;
    const CPoint paper = ToPaper(client);
    MakeSpreadAtPointCurrent(paper);
    Selection hits(selection->GetDocument());
    engine->HitTest(hits, paper, ctrl, -1, 0);
    if (hits.IsEmpty())
        return replace && view->ClearSelection(false);
    std::vector<DrawObject*> ordered;
    for (int i = 0; i < hits.GetCount(); ++i)
        ordered.push_back(hits.GetAt(i));
    std::stable_sort(ordered.begin(), ordered.end(), [](const DrawObject* a, const DrawObject* b) {
        return ClickPriority(a) > ClickPriority(b);
    });
    DrawObject* candidate = ordered.front();
    if (ordered.size() >= 2 && selection->GetCount() == 1) {
        const auto found = std::find(ordered.begin(), ordered.end(), selection->GetAt(0));
        const int i = found == ordered.end() ? -1 : int(found - ordered.begin());
        if (cycle)
            candidate = i >= 0 && i < int(ordered.size()) - 1 ? ordered[std::size_t(i + 1)] : ordered.front();
        else
            candidate = i >= 0 ? ordered[std::size_t(i)] : ordered.front();
    }
    if (cycle || !selection->IsSelected(candidate))
        return view->SelectObject(candidate, replace);
    return false;
}

bool SelectTool::SelectInRect(UINT flags, const CRect& paper)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    Selection* selection = GetSelection();
    if (!view || !engine || !selection)
        return false;
    const bool ctrl = (flags & ViewInput::MK_CONTROL) != 0;
    const bool shift = (flags & ViewInput::MK_SHIFT) != 0;
    Selection found(selection->GetDocument());
    engine->HitTestRect(found, paper, ctrl, 4, true);
    bool changed = false;
    if (!found.IsEmpty())
        changed = view->SelectObjects(found, !shift, !shift);
    else if (!shift)
        changed = view->ClearSelection(false);
    if (changed) {
        if (DornelDoc* document = view->GetDornelDoc())
            document->UpdateAllViews(nullptr, kHintSelectionChanged, view->GetSelection());
        if (auto* current = dynamic_cast<SelectTool*>(view->GetCurrentTool()))
            current->SetObjectLevel(true, true);
    }
    return changed;
}

void SelectTool::OnDoubleClick(UINT flags, int x, int y)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    Selection* selection = GetSelection();
    if (!view || !engine || !selection)
        return;
    const CPoint paper(x, y);
    if (flags & ViewInput::MK_CONTROL) {
        SelectSimilarAt(flags, view->PaperToClient(paper));
        return;
    }
    switch (GetHitState()) {
    case StateSelectedBounds:
        if (!(flags & ViewInput::MK_SHIFT) && selection->GetCount() == 1) {
            Selection hits(selection->GetDocument());
            engine->HitTest(hits, paper, false, -1, 0);
            if (hits.GetCount() >= 2) {
                const int i = hits.IndexOf(selection->GetAt(0));
                view->SelectObject(i > 0 ? hits.GetAt(i - 1) : hits.GetAt(0), true);
            }
        }
        if (DrawObject* single = view->GetSelection()->GetSingleObject())
            if (const UINT command = GetObjectEditCommand(single))
                SendFrameCommand(command, true);
        return;
    case StateRotateHandle:
        ToggleRotation();
        return;
    case StateRotationCentre:
        ResetRotationCentre();
        return;
    default:
        if (engine->IsOverPasteboard(paper))
            SendFrameCommand(kOptions, true);
        return;
    }
}

void SelectTool::SelectSimilarAt(UINT flags, const CPoint& client)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    Selection* selection = GetSelection();
    if (!view || !engine || !selection)
        return;
    const bool replace = (flags & ViewInput::MK_SHIFT) == 0;
    const CPoint paper = ToPaper(client);
    MakeSpreadAtPointCurrent(paper);
    Selection hits(selection->GetDocument());
    engine->HitTest(hits, paper, true, -1, 0);
    if (!hits.IsEmpty())
        SelectSimilar(hits.GetAt(0), replace);
    else if (replace)
        view->ClearSelection(false);
}

void SelectTool::SelectSimilar(DrawObject* object, bool replace)
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    Spread* spread = SpreadOf(object);
    if (!view || !selection || !spread)
        return;
    InfoVisitor visitor(selection->GetDocument(), false, false);
    visitor.VisitSpread(spread);
    const bool editAllLayers = AppSettingOn(u"Edit All Layers");
    const DrawObject* layer = object->GetLayer();
    Selection taken(selection->GetDocument());
    for (int i = 0; i < visitor.Objects.GetCount(); ++i) {
        DrawObject* candidate = visitor.Objects.GetAt(i);
        const LayerInfo* info = LayerInfoOf(candidate);
        if ((candidate->GetLayer() == layer || editAllLayers) && !(info && info->m_Locked) &&
            candidate->GetRuntimeClass() == object->GetRuntimeClass() &&
            (replace || !selection->IsSelected(candidate)))
            taken.AddCollectedObject(candidate);
    }
    if (!taken.IsEmpty())
        view->SelectObjects(taken, replace, true);
}

void SelectTool::SelectAll()
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (!view || !selection)
        return;
    const auto collect = [&](Spread* spread) {
        SelectAllVisitor visitor(selection->GetDocument(), false, false);
        if (spread)
            visitor.VisitSpread(spread);
        return visitor.Objects;
    };
    if (selection->IsEmpty()) {
        view->SelectObjects(collect(view->GetCurrentSpread()), true, true);
        return;
    }
    std::vector<Spread*> spreads;
    for (Spread* spread = selection->GetFirstSpread(); spread; spread = selection->GetNextSpread(spread))
        spreads.push_back(spread);
    bool first = true;
    for (Spread* spread : spreads) {
        view->SelectObjects(collect(spread), first, true);
        first = false;
    }
}

const CRuntimeClass* SelectTool::GetSelectionToolClass()
{
    static bool s_bSwitching = false;
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (s_bSwitching || !view || !selection)
        return nullptr;
    const CRuntimeClass* selectTool = RUNTIME_CLASS(SelectTool);
    const CRuntimeClass* wanted = selectTool;
    const int state = GetHitState();
    if (state == StatePageHintOpen || state == StatePageHintOther) {
        wanted = CRuntimeClass::FromName("PageHintEditTool");
    } else if (DrawObject* single = selection->GetSingleObject()) {
        wanted = single->GetEditToolClass();
    } else if (selection->GetCount() > 1) {
        for (int i = 0; i < selection->GetCount(); ++i)
            if (selection->GetAt(i)->HasText())
                wanted = CRuntimeClass::FromName("MultiTextTool");
    }
    // A tool that is not built yet leaves the selection to this one.
    if (!wanted || !view->GetToolManager().GetTool(wanted))
        wanted = selectTool;
    if (view->IsCurrentToolOfClass(wanted))
        return nullptr;
    s_bSwitching = true;
    view->SetCurrentToolByClass(wanted, true, true);
    s_bSwitching = false;
    return wanted;
}

// ---- Cursor and status ----

SelectTool::CursorChoice SelectTool::GetCursorChoice()
{
    switch (GetHitState()) {
    case StateNone:
    case StatePageHintOther:
    case StateGroupButton:
    case StateUngroupButton:
    case StateAttachedButton:
    case StateLinkTag:
        return {CursorArrow, 0};
    case StateSelectedBounds:
    case StateMoveBand:
    case StateHeldMove:
        return {CursorSizeAll, 0};
    case StateResizeHandle:
        return {CursorResize, HandleCursorIndex(false)};
    case StateRotateHandle: {
        static const int kRotate[8] = {15460, 15461, 15459, 15464, 15463, 15465, 15466, 15462};
        const int index = HandleCursorIndex(true);
        return {CursorResource, kRotate[index >= 0 && index < 8 ? index : 0]};
    }
    case StateAttachPoint:
        return {CursorResource, IsDragging() ? (m_attachPosition.HasPosition() ? 17021 : 17020) : 17060};
    default:
        break;
    }
    // The pictures of the guide, page-hint, locked, stickiness and centre states.
    static const std::pair<int, int> kPictures[] = {
        {StateHorizontalGuide, 15209},
        {StateRowGuide, 15209},
        {StateVerticalGuide, 15208},
        {StateColumnGuide, 15208},
        {StateHorizontalGuideOut, 15216},
        {StateVerticalGuideOut, 15215},
        {StatePageHintOpen, 15212},
        {StateLocked, 15214},
        {StateLockedDrag, 15214},
        {StatePossibleSticky, 17066},
        {StateSticky, 17061},
        {StateRotationCentre, 15153},
    };
    for (const auto& [state, picture] : kPictures)
        if (state == GetHitState())
            return {CursorResource, picture};
    return {CursorBase, 0};
}

int SelectTool::HandleCursorIndex(bool rotate)
{
    static const double kResizeBase[8] = {45, 0, -45, 90, 45, 0, -45, 90};
    static const double kRotateBase[8] = {315, 0, 45, 90, 135, 180, 225, 270};
    const int handle = m_nHitHandle >= 0 && m_nHitHandle < 8 ? m_nHitHandle : 0;
    double a = rotate ? kRotateBase[handle] : kResizeBase[handle];
    Selection* selection = GetSelection();
    if (DrawObject* single = selection ? selection->GetSingleObject() : nullptr) {
        const V2DLtGeneral transform = single->GetWorldTransform();
        if (!transform.IsIdentity()) {
            // Scale and rotation: a reflection shows as a negative y scale.
            const double degrees = transform.GetRotation() * 180.0 / 3.14159265358979323846;
            const double scaleX = 1;
            const double scaleY =
                transform.GetM11() * transform.GetM22() - transform.GetM12() * transform.GetM21() < 0 ? -1
                                                                                                      : 1;
            if (rotate)
                a -= degrees < 0 ? degrees + 360 : degrees;
            else
                a += degrees < 0 ? degrees + 180 : degrees;
            if (scaleX < 0)
                a = -a;
            if (scaleY < 0)
                a = 180 - a;
            a = std::fmod(a, 360.0);
            if (a < 0)
                a += 360;
        }
    }
    const double q = a / 45;
    return (int(std::nearbyint(q)) + int(std::nearbyint(q + 1))) >> 1;
}

bool SelectTool::GetCursor(QCursor& cursor)
{
    const CursorChoice choice = GetCursorChoice();
    switch (choice.kind) {
    case CursorArrow:
        cursor = QCursor(Qt::ArrowCursor);
        return true;
    case CursorSizeAll:
        cursor = QCursor(Qt::SizeAllCursor);
        return true;
    case CursorResize:
        switch (choice.id) {
        case 0:
        case 4:
            cursor = QCursor(Qt::SizeVerCursor);
            break;
        case 1:
        case 5:
            cursor = QCursor(Qt::SizeFDiagCursor);
            break;
        case 2:
        case 6:
            cursor = QCursor(Qt::SizeHorCursor);
            break;
        default:
            cursor = QCursor(Qt::SizeBDiagCursor);
            break;
        }
        return true;
    case CursorResource:
        return LoadResourceCursor(choice.id, cursor);
    default:
        return MouseTool::GetCursor(cursor);
    }
}

CString SelectTool::GetSelectionPrefix()
{
    Selection* selection = GetSelection();
    CString prefix;
    if (!selection || selection->IsEmpty())
        return prefix;
    if (DrawObject* single = selection->GetSingleObject()) {
        prefix = single->GetDescription();
        const DornelApp* app = DornelApp::Get();
        if (app && app->IsWizardMode() && !single->GetLabel().IsEmpty() &&
            single->GetLabel() != LoadResString(1904))
            prefix += CString(u" ::") + single->GetLabel() + CString(u" -");
    } else {
        prefix.Format(LoadResString(1967), selection->GetCount());
    }
    bool inGroup = false;
    bool attached = false;
    for (int i = 0; i < selection->GetCount(); ++i) {
        inGroup = inGroup || selection->GetAt(i)->GetOutermostGroup(nullptr);
        attached = attached || selection->GetAt(i)->GetAnchorPlaceHolder();
    }
    if (inGroup)
        prefix += LoadResString(2964);
    if (attached)
        prefix += LoadResString(6910);
    prefix += CString(u":: ");
    return prefix;
}

void SelectTool::GetSelectionStatus(CString& text)
{
    Selection* selection = GetSelection();
    if (selection && !selection->IsEmpty())
        text.Format(LoadResString(3011), GetSelectionPrefix());
    else
        text = LoadResString(3012);
}

void SelectTool::GetObjectHint(CString& text)
{
    text.Empty();
    Selection* selection = GetSelection();
    if (!selection)
        return;
    if (selection->GetCount() > 1) {
        text = LoadResString(3022);
        return;
    }
    static const char* const kEditable[] = {
        "PictureObject",       "AnimatedMarqueeObject", "HTMLFragmentObject", "SoundObject",
        "VideoObject",         "AnimatedGIFObject",     "JavaAppletObject",   "RolloverObject",
        "PopupRolloverObject", "ThemeGraphicObject"};
    if (DrawObject* single = selection->GetSingleObject())
        for (const char* name : kEditable)
            if (DrawObject::IsKindOfNamed(single, name)) {
                text = LoadResString(3021);
                return;
            }
}

bool SelectTool::GetStatusText(CString& text)
{
    const bool dragging = IsDragging();
    const CString prefix = GetSelectionPrefix();
    const int state = GetHitState();
    switch (state) {
    case StateSelectedBounds:
    case StateMoveBand:
    case StateHeldMove:
        if (dragging) {
            text = prefix + LoadResString(3013);
        } else {
            CString hint;
            GetObjectHint(hint);
            text = prefix + LoadResString(3020) + hint;
        }
        return true;
    case StateMarquee:
        if (!dragging)
            break;
        {
            const CRect rect = GetDragRectOnSpread(true);
            text.Format(LoadResString(3004), FormatLength(rect.left), FormatLength(rect.top),
                        FormatLength(rect.Width()), FormatLength(rect.Height()));
        }
        return true;
    case StateResizeHandle: {
        Selection* selection = GetSelection();
        const bool corner = m_nHitHandle % 2 == 0;
        const bool vertical = m_nHitHandle == 1 || m_nHitHandle == 5;
        if (!dragging) {
            if (corner)
                text = prefix + LoadResString(selection && selection->CanTransformAll() ? 3008 : 3009);
            else
                text = prefix + LoadResString(vertical ? 3006 : 3007);
            return true;
        }
        const CRect bounds = selection ? selection->GetBounds() : CRect();
        CString sizes;
        if (corner) {
            CSize preferred;
            const bool proportional = selection && selection->PrefersProportionalResize(preferred);
            sizes.Format(LoadResString(proportional ? 3015 : 3014), FormatLength(bounds.Width()),
                         FormatLength(bounds.Height()));
        } else if (vertical) {
            sizes.Format(LoadResString(3016), FormatLength(bounds.Height()));
        } else {
            sizes.Format(LoadResString(3017), FormatLength(bounds.Width()));
        }
        text = prefix + sizes;
        return true;
    }
    case StateHorizontalGuide:
    case StateVerticalGuide:
    case StateColumnGuide:
    case StateRowGuide:
        return MouseTool::GetStatusText(text);
    case StatePageHintOpen:
    case StatePageHintOther:
        text = LoadResString(2978);
        return true;
    case StateAttachPoint:
        text = LoadResString(dragging && !m_attachPosition.HasPosition() ? 6913 : 6914);
        return true;
    default:
        break;
    }
    // The texts that only follow the prefix, dragging or not.
    static const std::pair<int, UINT> kPrefixed[] = {
        {StateRotateHandle, 3023},   {StateGroupButton, 3018}, {StateUngroupButton, 3026},
        {StateAttachedButton, 6915}, {StateLinkTag, 3019},     {StateRotationCentre, 3005},
    };
    for (const auto& [hit, id] : kPrefixed)
        if (hit == state) {
            text = prefix + LoadResString(id);
            return true;
        }
    if (dragging)
        text = prefix;
    else
        GetSelectionStatus(text);
    return true;
}

// ---- Drags ----

void SelectTool::OnDragStart(UINT flags)
{
    Selection* selection = GetSelection();
    m_bSpansSpreads = selection && selection->SpansSpreads();
    MouseTool::OnDragStart(flags);
    const int state = GetHitState();
    m_pGesture = DragGesture::Create(state, *this);
    m_lastDragPoint = GetDragPoint();
    const bool movesSelection = state == StateSelectedBounds || state == StateMoveBand || state == StateHeldMove;
    if (movesSelection && m_pGesture && DragDropService::IsAvailable()) {
        DragSelectionOut(flags);
        return;
    }
    if (m_pGesture)
        m_pGesture->Start(flags);
}

void SelectTool::OnDragMove(UINT flags)
{
    MouseTool::OnDragMove(flags);
    if (m_pGesture)
        m_pGesture->Step(flags);
    m_lastDragPoint = GetDragPoint();
}

void SelectTool::OnDragEnd(UINT flags)
{
    // The stack hears of a drag only through the command the gesture
    // records; selecting, a refused move and a cancel leave its modified
    // flag and the redo list be.
    // The gesture stays current while it finishes: the entry points that
    // derived tools override reach it through the tool.
    if (m_pGesture)
        m_pGesture->Finish(flags);
    m_pGesture.reset();
    MouseTool::OnDragEnd(flags);
    UpdateObjectSnap(GetDragPoint());
}

void SelectTool::Cancel()
{
    const bool dragging = IsDragging();
    // Escape outside a drag lets go of the selection.
    if (!dragging) {
        MouseTool::Cancel();
        if (DornelView* view = GetDornelView())
            view->ClearSelection(false);
        return;
    }
    // The feedback goes first, while the gesture still draws what it drew.
    MouseTool::Cancel();
    if (std::unique_ptr<DragGesture> gesture = std::move(m_pGesture); gesture && dragging) {
        gesture->Cancel();
        SetDragState(StateNone);
        UpdateCursor();
    }
}

void SelectTool::ToggleRotation()
{
    Selection* selection = GetSelection();
    DrawObject* single = selection ? selection->GetSingleObject() : nullptr;
    if (!single || !single->CanRotate() || single->IsLocked())
        return;
    // Straightens a turned object; the next time puts the turn back.
    int angle = V2DLtRotate(single->GetWorldTransform().GetRotation()).GetDeg();
    if (angle == 0)
        angle = m_nRememberedRotation;
    if (angle == 0)
        return;
    Kernel::CPtr<RotateCmd> command(new RotateCmd(-angle, 9, false));
    command->Execute(selection, true);
    ClearObjectWebErrorAction(*single, kRecheckAction);
    m_nRememberedRotation = -angle;
}

void SelectTool::ResetRotationCentre()
{
    Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty())
        return;
    InvalidateRotationCentre();
    selection->ResetRotationCentre();
    Kernel::CPtr<MoveRotationCentreCmd> command(new MoveRotationCentreCmd(selection->GetRotationCentre(), false));
    command->Execute(selection, true);
    InvalidateRotationCentre();
}

void SelectTool::MoveSelection(bool inProgress)
{
    if (auto* move = dynamic_cast<MoveGesture*>(m_pGesture.get()))
        move->Move(inProgress);
}

void SelectTool::ResizeSelection(bool inProgress)
{
    if (auto* resize = dynamic_cast<ResizeGesture*>(m_pGesture.get()))
        resize->Resize(inProgress);
}

void SelectTool::RotateSelection(bool inProgress)
{
    if (auto* rotate = dynamic_cast<RotateGesture*>(m_pGesture.get()))
        rotate->Rotate(inProgress);
}

void SelectTool::MoveRotationCentre(bool inProgress)
{
    if (auto* centre = dynamic_cast<RotationCentreGesture*>(m_pGesture.get()))
        centre->MoveCentre(inProgress);
}

bool SelectTool::IsSolidDrag()
{
    return MouseTool::IsSolidDrag() || GetHitState() == StateHeldMove;
}

void SelectTool::UpdateObjectSnap(const CPoint& paper)
{
    if (IsDragging())
        MouseTool::UpdateObjectSnap(paper);
    else
        ClearSnapTarget();
}

bool SelectTool::SwapHandleStateForAlt(UINT key, int from, int to)
{
    Selection* selection = GetSelection();
    if (key != VK_MENU || IsDragging() || GetHitState() != from || !selection ||
        !selection->CanTransformAll())
        return false;
    SetDragState(to);
    UpdateCursor();
    return true;
}

void SelectTool::OnSysKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (!SwapHandleStateForAlt(key, StateResizeHandle, StateRotateHandle))
        MouseTool::OnSysKeyDown(key, repeat, flags);
}

void SelectTool::OnSysKeyUp(UINT key, UINT repeat, UINT flags)
{
    if (!SwapHandleStateForAlt(key, StateRotateHandle, StateResizeHandle))
        MouseTool::OnSysKeyUp(key, repeat, flags);
}

// ---- Drawing ----

V2DLtGeneral SelectTool::SelectionToClient(Selection& selection, const Spread* spread) const
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    V2DLtGeneral transform = selection.GetTransform();
    if (engine)
        transform += engine->GetSpreadTransform(spread);
    if (view)
        transform += view->GetPaperToClient();
    return transform;
}

V2DLtGeneral SelectTool::ObjectToClient(const DrawObject* object) const
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    V2DLtGeneral transform = engine ? engine->GetObjectTransform(object, false) : object->GetWorldTransform();
    if (view)
        transform += view->GetPaperToClient();
    return transform;
}

void SelectTool::DrawDragFeedback(VorelGDI::CRenderContextStack& surface)
{
    if (m_pGesture)
        m_pGesture->DrawFeedback(surface);
}

void SelectTool::DrawTransientsDuringUpdate(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    MouseTool::DrawTransientsDuringUpdate(surface, invalidate);
}

void SelectTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    Selection* selection = GetSelection();
    auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface);
    // The bar goes where it was, whatever the selection is now.
    if (invalidate)
        DrawButtonBar(nullptr);
    if (selection && !selection->IsEmpty()) {
        if (invalidate) {
            InvalidateSelection();
        } else if (screen && screen->GetBitmap()) {
            QPainter painter(&screen->GetBitmap()->GetImage());
            screen->ClipToDevice(painter);
            for (Spread* spread = selection->GetFirstSpread(); spread;
                 spread = selection->GetNextSpread(spread))
                DrawSpreadTransients(painter, *selection, spread);
            DrawButtonBar(&painter);
        }
        if (GlyphObject* glyph = GetAttachedGlyph(); glyph && !invalidate)
            DrawAttachMarker(surface, glyph->GetLayPos());
    }
    MouseTool::DrawTransients(surface, invalidate);
}

void SelectTool::DrawSpreadTransients(QPainter& painter, Selection& selection, Spread* spread)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    if (!view || !engine)
        return;
    const V2DLtGeneral spreadToClient = [&] {
        V2DLtGeneral transform = engine->GetSpreadTransform(spread);
        transform += view->GetPaperToClient();
        return transform;
    }();
    // The bounds of a groupable multiple selection.
    if (selection.GetCount() > 1 && selection.CanGroup()) {
        CRect bounds = selection.GetBoundsOnSpread(spread, V2DLtGeneral());
        painter.save();
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        painter.setPen(QPen(QColor(0, 0, 255), 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(MappedPolygon(spreadToClient, bounds));
        painter.restore();
    }
    // The hatched band around every selected object.
    for (DrawObject* object = selection.GetFirstObjectOnSpread(spread); object;
         object = selection.GetNextObjectOnSpread(object))
        DrawObjectBands(painter, object, selection.IsObjectLevel());
    // The handles in the colour of the first object's layer, on one spread.
    if (selection.SpansSpreads())
        return;
    CRect bounds;
    std::array<CRect, 8> handles;
    GetHandleRects(bounds, selection, handles, false);
    DrawObject* single = selection.GetSingleObject();
    const V2DLtGeneral toClient = single ? ObjectToClient(single) : SelectionToClient(selection, spread);
    // An HTML text frame's handles are blue, whatever its layer.
    const auto* text = dynamic_cast<const TextObject*>(single);
    const QColor fill = text && text->IsHtmlFrame() ? QColor(0, 0, 255) : ColourOf(selection.GetLayerColour());
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(fill);
    for (int k = 0; k < 8; ++k)
        if (PassesHandleFilter(k, selection))
            painter.drawPolygon(MappedPolygon(toClient, handles[std::size_t(k)]));
    painter.restore();
    CRect button;
    if (GetMoveButtonRect(selection, button))
        DrawMoveButton(painter, MappedPolygon(toClient, button).boundingRect());
    if (single)
        DrawStickinessMarkers(painter, single);
}

void SelectTool::DrawObjectBands(QPainter& painter, DrawObject* object, bool objectLevel)
{
    const V2DLtGeneral toClient = ObjectToClient(object);
    // An 8 by 8 checkerboard, rows 0xAA and 0x55, in the text colour.
    const QColor ink = objectLevel ? QColor(192, 192, 192) : QColor(240, 240, 240);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const CRect& band : GetObjectBands(object)) {
        path.addPolygon(MappedPolygon(toClient, band));
        path.closeSubpath();
    }
    // The bands drawn last are kept: a drag paints the same ones each step.
    static HatchedBandPainter bands;
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    bands.Paint(painter, path, ink);
    painter.restore();
}

void SelectTool::DrawMoveButton(QPainter& painter, const QRectF& where)
{
    // A four-way arrow on a light square, the size of the button.
    const QRectF box(where.left(), where.top(), kMoveButtonWidth, kMoveButtonHeight);
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(QColor(96, 96, 96), 0));
    painter.setBrush(QColor(250, 250, 250));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    const QPointF c = box.center();
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(QPointF(c.x(), box.top() + 2), QPointF(c.x(), box.bottom() - 3));
    painter.drawLine(QPointF(box.left() + 2, c.y()), QPointF(box.right() - 3, c.y()));
    painter.restore();
}

// ---- Activation, commands ----

void SelectTool::Activate()
{
    UpdateResizeConstraint();
    MouseTool::Activate();
    if (DornelView* view = GetDornelView(); view && view->GetCurrentTool() == this) {
        BeginViewUpdate();
        RefreshTextSelection();
        EndViewUpdate();
    }
}

void SelectTool::RefreshTextSelection()
{
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (!view || !selection || view->IsNoteCaretSuppressed())
        return;
    Story::CSelection* text = selection->GetTextSelection();
    if (!text)
        return;
    // The layout it showed its caret in may be gone with its object: the
    // selected objects' text brings its own.
    text->SetNoPosition();
    text->SetLayout(nullptr);
    selection->AddTextToSelection(text, 255);
}

void SelectTool::Deactivate()
{
    MouseTool::Deactivate();
    CloseNudgeBracket();
}

void SelectTool::BuildContextToolbar()
{
    MouseTool::BuildContextToolbar();
}

void SelectTool::OnSelectionChanged()
{
    MouseTool::OnSelectionChanged();
    UpdateResizeConstraint();
    m_nRememberedRotation = 0;
}

void SelectTool::OnUpdate(CView* sender, LONG hint, CObject* hintObject)
{
    MouseTool::OnUpdate(sender, hint, hintObject);
    DornelView* view = GetDornelView();
    switch (hint) {
    case kHintObjectsRemoved:
        GetSelectionToolClass();
        if (DornelDoc* document = view ? view->GetDornelDoc() : nullptr)
            document->UpdateAllViews(nullptr, kHintSelectionChanged, hintObject);
        break;
    case kHintObjectsChanged:
        if (auto* changed = dynamic_cast<Selection*>(hintObject)) {
            changed->ResetCachedState();
            // A command changes its own copy of the selection: the view's
            // box of several objects is measured again, or its handles stay
            // where the objects were. A drag keeps the box it is moving.
            Selection* shown = view ? view->GetSelection() : nullptr;
            if (shown && shown != changed && GetDragState() == kIdle && changed->ContainsAnyOf(shown))
                shown->ResetCachedState();
            UpdateResizeConstraint();
            RecomputeStickiness(*changed);
        } else {
            UpdateResizeConstraint();
        }
        break;
    case kHintDeselectAll:
        if (view)
            view->ClearSelection(false);
        break;
    default:
        break;
    }
}

void SelectTool::RegisterCommands()
{
    GetMessageMap().OnCommand(kAddHorizontalGuide, [this] { AddGuideAtPointer(false); });
    GetMessageMap().OnCommand(kAddVerticalGuide, [this] { AddGuideAtPointer(true); });
    for (const UINT id : {kAddHorizontalGuide, kAddVerticalGuide})
        GetMessageMap().OnUpdate(id, [this](CCmdUI* ui) {
            TileEngine* engine = GetTileEngine();
            ui->Enable(engine && engine->GetCurrentSpread());
        });
    GetMessageMap().OnCommand(kDeleteObject, [this] { DeleteSelection(); });
    GetMessageMap().OnUpdate(kDeleteObject, [this](CCmdUI* ui) {
        Selection* selection = GetSelection();
        ui->Enable(selection && !selection->IsEmpty());
    });
    GetMessageMap().OnCommand(kSelectAll, [this] { SelectAll(); });
    GetMessageMap().OnUpdate(kSelectAll, [](CCmdUI* ui) { ui->Enable(TRUE); });
    GetMessageMap().OnCommand(kSelectSimilar, [this] {
        if (Selection* selection = GetSelection(); selection && !selection->IsEmpty())
            SelectSimilar(selection->GetAt(0), true);
    });
    GetMessageMap().OnUpdate(kSelectSimilar, [this](CCmdUI* ui) {
        Selection* selection = GetSelection();
        ui->Enable(selection && selection->GetCount() == 1);
    });
}

bool SelectTool::LoadResourceCursor(int id, QCursor& cursor)
{
    if (QFile::exists(QStringLiteral(":/cursors/%1.png").arg(id))) {
        cursor = CXTPCursorManager::LoadCursorW(UINT(id));
        return true;
    }
    // Without its picture, the nearest standard shape.
    static const std::pair<int, Qt::CursorShape> kShapes[] = {
        {15209, Qt::SplitVCursor},    {15208, Qt::SplitHCursor},    {15212, Qt::PointingHandCursor},
        {15214, Qt::ForbiddenCursor}, {15215, Qt::ForbiddenCursor}, {15216, Qt::ForbiddenCursor},
        {17020, Qt::DragMoveCursor},  {17021, Qt::DragMoveCursor},  {17060, Qt::DragMoveCursor},
    };
    cursor = QCursor(Qt::CrossCursor);
    for (const auto& [picture, shape] : kShapes)
        if (picture == id)
            cursor = QCursor(shape);
    return true;
}

CString SelectTool::FormatLength(LONG paper) const
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    const int unit = document ? document->GetDefaultUnits() : 1;
    CString text;
    text.Format(u"%.2f", VCUnit(double(paper), 5).GetValue(unit));
    return text;
}

// ---- Stickiness markers ----

BYTE SelectTool::GetStickinessMarkerBit(int marker)
{
    static constexpr BYTE kBits[12] = {1, 1, 8, 8, 2, 2, 4, 4, 16, 16, 32, 32};
    return marker >= 0 && marker < 12 ? kBits[marker] : 0;
}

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
        CRect mid(a);
        mid.OffsetRect((b.left - a.left) / 2, (b.top - a.top) / 2);
        return mid;
    };
    markers[0] = between(handles[0], handles[1]);
    markers[1] = between(handles[1], handles[2]);
    markers[2] = between(handles[2], handles[3]);
    markers[3] = between(handles[3], handles[4]);
    markers[4] = between(handles[5], handles[4]);
    markers[5] = between(handles[6], handles[5]);
    markers[6] = between(handles[0], handles[7]);
    markers[7] = between(handles[7], handles[6]);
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
    for (int k = 0; k < 12; ++k)
        markers[std::size_t(k)].OffsetRect(kTowards[k][0] * inward.cx, kTowards[k][1] * inward.cy);
    return markers;
}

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
    for (int k = 0; k < 12; ++k)
        if ((shown & GetStickinessMarkerBit(k)) && Contains(markers[std::size_t(k)], local))
            return k;
    return -1;
}

bool SelectTool::ToggleStickinessMarker()
{
    Selection* selection = GetSelection();
    DrawObject* object = selection && selection->GetCount() == 1 ? selection->GetAt(0) : nullptr;
    const BYTE mine = GetStickinessMarkerBit(m_nHitMarker);
    if (!object || !mine)
        return false;
    static constexpr BYTE kOpposite[12] = {2, 2, 4, 4, 1, 1, 8, 8, 0, 0, 0, 0};
    const BYTE opposite = kOpposite[m_nHitMarker];
    const BYTE possible = object->GetWorldPossStickiness(), sticky = object->GetWorldStickiness();
    const BYTE toggle = (sticky & mine) && (possible & opposite) ? BYTE(mine | opposite) : mine;
    // The masks are kept in the object's own orientation: the stored mask
    // whose view the toggled view is.
    const auto stored = [object](BYTE (DrawObject::*world)() const, void (DrawObject::*set)(BYTE), BYTE wanted) {
        for (int mask = 0; mask < 64; ++mask) {
            (object->*set)(BYTE(mask));
            if ((object->*world)() == wanted)
                return;
        }
    };
    stored(&DrawObject::GetWorldPossStickiness, &DrawObject::SetPossStickiness, BYTE(possible ^ toggle));
    stored(&DrawObject::GetWorldStickiness, &DrawObject::SetStickiness, BYTE(sticky ^ toggle));
    InvalidateSelection();
    return true;
}

void SelectTool::DrawStickinessMarkers(QPainter& painter, DrawObject* object)
{
    const BYTE possible = object->GetWorldPossStickiness(), sticky = object->GetWorldStickiness();
    if (!(possible | sticky))
        return;
    const V2DLtGeneral toClient = ObjectToClient(object);
    const std::array<CRect, 12> markers = GetStickinessMarkerRects(object, false);
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(Qt::NoPen);
    for (int k = 0; k < 12; ++k) {
        const BYTE bit = GetStickinessMarkerBit(k);
        if (!((possible | sticky) & bit))
            continue;
        const CRect& r = markers[std::size_t(k)];
        const LONG midX = (r.left + r.right) / 2, midY = (r.top + r.bottom) / 2;
        // The triangle points at its edge: the two outer corners of the
        // square and the middle of its inner side; the centre-line pairs
        // point at each other. 0 down, 1 left, 2 up, 3 right.
        static constexpr int kPointing[12] = {0, 0, 1, 1, 2, 2, 3, 3, 0, 2, 3, 1};
        std::array<CPoint, 3> corners;
        switch (kPointing[k]) {
        case 0:
            corners = {CPoint(r.left, r.top), CPoint(r.right, r.top), CPoint(midX, r.bottom)};
            break;
        case 1:
            corners = {CPoint(r.right, r.top), CPoint(r.right, r.bottom), CPoint(r.left, midY)};
            break;
        case 2:
            corners = {CPoint(r.left, r.bottom), CPoint(r.right, r.bottom), CPoint(midX, r.top)};
            break;
        default:
            corners = {CPoint(r.left, r.top), CPoint(r.left, r.bottom), CPoint(r.right, midY)};
            break;
        }
        QPolygonF triangle;
        for (const CPoint& corner : corners) {
            double x = corner.x, y = corner.y;
            toClient.ApplyTo(x, y);
            triangle << QPointF(x, y);
        }
        painter.setBrush((sticky & bit) ? QColor(0, 0, 0) : QColor(255, 0, 0));
        painter.drawPolygon(triangle);
    }
    painter.restore();
}

// ---- Keeping the target in view ----

namespace {

// On each axis on which the box is the smaller, the rectangle moves so that
// the box lies in its middle; the other axis stays.
void CentreOnSmallerAxes(CRect& rect, const CRect& box)
{
    if (box.Width() < rect.Width())
        rect.OffsetRect(box.left - (rect.Width() - box.Width()) / 2 - rect.left, 0);
    if (box.Height() < rect.Height())
        rect.OffsetRect(0, box.top - (rect.Height() - box.Height()) / 2 - rect.top);
}

} // namespace

bool SelectTool::CentreBoxInRect(CRect& rect, const CRect& box)
{
    const auto inside = [&] {
        return rect.left <= box.left && box.right <= rect.right && rect.top <= box.top && box.bottom <= rect.bottom;
    };
    if (inside())
        return true;
    CentreOnSmallerAxes(rect, box);
    return inside();
}

bool SelectTool::CentreRectOnTarget(CRect& paper)
{
    const Selection* selection = GetSelection();
    const TileEngine* engine = GetTileEngine();
    CRect bounds;
    for (int i = 0; selection && engine && i < selection->GetCount(); ++i) {
        DrawObject* object = selection->GetAt(i);
        if (!object)
            continue;
        // Through the object's spread placement: a selection may span spreads.
        CRect box(object->GetBBox(true));
        box.NormalizeRect();
        engine->GetObjectTransform(object, false).ApplyTo(box);
        box.NormalizeRect();
        bounds = bounds.IsRectEmpty() ? box : bounds | box;
    }
    if (bounds.IsRectEmpty())
        return false;
    CentreOnSmallerAxes(paper, bounds);
    return true;
}
