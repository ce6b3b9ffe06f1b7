/*
 * Supplies the end boxes, the hit state and the press handling on which the derived drawing tools
 * build. A derived tool calls RebuildBoxes and then HitTestEnds while hovering; the state and hit
 * left there tell OnPress which drag to begin. Boxes are held in the line's own coordinates, so
 * pointer positions are converted before each test.
 */
#include "tools/curve/LineEndTool.h"

#include <QMenu>
#include <QPainter>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/gdi/render/CDeviceXorSession.h"
#include "platform/gdi/render/CScreenRC.h"
#include "tools/curve/CurrentLayerCheck.h"
#include "tools/curve/FillMenuItems.h"

IMPLEMENT_DYNAMIC(LineEndTool, SelectTool)

namespace {
constexpr UINT kApplyToLine = 34399;
constexpr UINT kAddHorizontalGuide = 34985;
constexpr UINT kAddVerticalGuide = 34986;
constexpr int kBoxPixels = 6;
} // namespace

LineEndTool::LineEndTool()
{
    // The empty handlers take the two guide commands and do nothing with them.
    GetMessageMap().OnCommand(kAddHorizontalGuide, [] {});
    GetMessageMap().OnCommand(kAddVerticalGuide, [] {});
}

LineEndTool::~LineEndTool() = default;

PolyCurveObject* LineEndTool::GetSelectedLine() const
{
    // An object of another class gives null, as does a null pointer, so callers have one case to
    // test.
    return dynamic_cast<PolyCurveObject*>(GetSingleSelectedObject());
}

bool LineEndTool::IsOwnState() const
{
    const int state = GetDragState();
    // The range test relies on the four states being consecutive, 31 to 34; a new state of these
    // tools must keep the run unbroken.
    return state >= kOverEnd && state <= kExtendingEnd;
}

void LineEndTool::RebuildBoxes()
{
    m_boxes.Rebuild(GetSelectedLine(), PixelsToPaper(kBoxPixels));
}

bool LineEndTool::HitTestEnds(const CPoint& client)
{
    // Cleared before the early return, so a missing line or engine also leaves both values at -1.
    ClearHit();
    PolyCurveObject* line = GetSelectedLine();
    TileEngine* engine = GetTileEngine();
    if (!line || !engine)
        return false;
    const bool hit = m_boxes.HitOpenEnd(*line, engine->ViewPointToObject(ToPaper(client), line), m_nHitEnd,
                                        m_nHitCurve);
    // A miss leaves the drag state alone; the caller must have reset it beforehand.
    if (hit)
        SetDragState(kOverEnd);
    return hit;
}

bool LineEndTool::IsInHitCurveBox(const CPoint& paper, bool startBox) const
{
    PolyCurveObject* line = GetSelectedLine();
    TileEngine* engine = GetTileEngine();
    if (!line || !engine)
        return false;
    const CPoint point = engine->ViewPointToObject(paper, line);
    return startBox ? m_boxes.InStartBox(m_nHitCurve, point) : m_boxes.InEndBox(m_nHitCurve, point);
}

void LineEndTool::OnPress(UINT flags, const CPoint& client)
{
    const int state = GetDragState();
    if (state == StatePressFromCode || state == StateRightPress)
        return;
    if (state == kOverEnd) {
        // End 0 starts state 33 and end 1 state 34, with the curve number kept in m_nHitCurve for
        // the whole drag.
        BeginDragInState(m_nHitEnd == 0 ? kExtendingStart : kExtendingEnd, flags, client.x, client.y);
        return;
    }
    if (!CheckCurrentLayerForDrawing(*this, flags, client))
        return;
    BeginDragInState(kDrawing, flags, client.x, client.y);
}

void LineEndTool::DrawEndBoxes(VorelGDI::CRenderContextStack& surface, bool invalidate, bool skipStart, bool skipEnd,
                               bool withClosed)
{
    PolyCurveObject* line = GetSelectedLine();
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    if (!line || !view || !engine)
        return;
    // Rebuilt on each drawing, because the box size comes from pixels and the nodes may have
    // moved.
    RebuildBoxes();
    V2DLtGeneral toClient = engine->GetObjectTransform(line, false);
    // The order counts: object to paper first, then paper to client.
    toClient += view->GetPaperToClient();
    // In this mode the selection's area is only marked for repainting and nothing is drawn.
    if (invalidate) {
        InvalidateSelection();
    } else if (auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface); screen && screen->GetBitmap()) {
        QPainter painter(&screen->GetBitmap()->GetImage());
        screen->ClipToDevice(painter);
        // Declared after the painter, so it ends before the painter is destroyed.
        VorelGDI::CDeviceXorSession xorSession(painter);
        m_boxes.Draw(painter, toClient, *line, skipStart, skipEnd, withClosed);
    }
}

void LineEndTool::AddFillMenuItems(QMenu* menu, const VorelGDI::CFill* fill)
{
    if (!menu || !IsFillForCurveItems(fill))
        return;
    // The separator goes in first, because the command is then placed above it.
    InsertCurveFillItemAtTop(*menu, 0);
    InsertCurveFillItemAtTop(*menu, kApplyToLine);
}
