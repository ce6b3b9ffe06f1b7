/*
 * Lets the pen draw a curve and then swaps it for path text through ConvertDrawnCurve. Closing the
 * curve, a double click that ends it and Esc all go through Cancel, which converts without a start
 * point or size. A drag on a segment converts directly, with the press as the start and the drag's
 * height as the text size. While IsTextPlacementMode holds, the mouse handlers bypass the pen and
 * show a text preview instead.
 */
#include "tools/place/PathTextBezierTool.h"

#include <QCursor>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/text/StoryAttsFormatter.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "tools/place/PathTextMaker.h"

IMPLEMENT_DYNCREATE(PathTextBezierTool, BezierTool)

namespace {
constexpr UINT kPathTextName = 1969;
constexpr UINT kPlacedAt = 2887;
constexpr UINT kEscToCancelDrag = 2912;
constexpr UINT kEscToEnterText = 2984;
constexpr UINT kCloseCurve = 34124;
constexpr int kOverRotateHandle = 10;
} // namespace

PathTextBezierTool::PathTextBezierTool()
{
    // Closing the curve ends the drawing.
    GetMessageMap().OnCommand(kCloseCurve, [this] {
        if (!CanClose())
            return;
        CloseCurves();
        // Asked after the command, so the drawing goes on if the first curve is still open.
        if (IsDrawnCurveClosed())
            Cancel();
    });
}

PathTextBezierTool::~PathTextBezierTool() = default;

bool PathTextBezierTool::IsTextPlacementMode() const
{
    return GetDragState() == kEngineState && (GetHitKind() == HitCurvedSegment || GetHitKind() == HitStraightSegment);
}

bool PathTextBezierTool::IsDrawnCurveClosed()
{
    const auto* curve = dynamic_cast<const PolyCurveObject*>(GetEditObject());
    return curve && curve->GetSubCurveCount() > 0 && curve->GetSubCurve(0).IsClosed();
}

// A null start or a size of 0 leaves that choice to the path text object. With no line object
// being edited, or one not directly in a layer, nothing happens, which is why Cancel can call this
// without a check.
void PathTextBezierTool::ConvertDrawnCurve(const CPoint* start, int textSize)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    // Only the curve being drawn turns into text: nothing else the pen
    // may have selected.
    auto* drawn = dynamic_cast<PolyCurveObject*>(GetEditObject());
    auto* layer = drawn ? dynamic_cast<Layer*>(drawn->GetParent()) : nullptr;
    if (!view || !view->GetDornelDoc() || !engine || !layer)
        return;
    CPoint at;
    if (start) {
        at = *start;
        // The start arrives in paper units and is converted to the coordinates of the curve's
        // spread.
        if (auto* spread = dynamic_cast<Spread*>(drawn->GetSpread()))
            engine->GetInverseSpreadTransform(spread).ApplyTo(static_cast<POINT&>(at));
    }
    auto* text = new PathTextObject(drawn, start ? &at : nullptr);
    if (textSize > 0)
        text->SetTextSize(textSize);
    // The drawn curve goes along as the object to be replaced; the line and freehand tools pass
    // null there, having no object in the document yet.
    PathTextMaker::Insert(*this, view, text, layer, drawn);
}

bool PathTextBezierTool::AppendEscapeHint(CString& text)
{
    text += LoadResString(IsDragging() ? kEscToCancelDrag : kEscToEnterText);
    return true;
}

bool PathTextBezierTool::GetCursor(QCursor& cursor)
{
    if (IsTextPlacementMode()) {
        cursor = CXTPCursorManager::LoadCursorW(kCursorText);
        return true;
    }
    return BezierTool::GetCursor(cursor);
}

bool PathTextBezierTool::GetStatusText(CString& text)
{
    if (IsTextPlacementMode() && IsDragging()) {
        // The same rectangle gives the size at the release, so the status text shows the height
        // the text will get.
        const CRect rect = GetDragRectOnSpread(true);
        text.Format(LoadResString(kPlacedAt), LoadResString(kPathTextName),
                    StoryAttsFormatter::FormatLength(rect.Height(), VCUnit::Points));
        return true;
    }
    return BezierTool::GetStatusText(text);
}

void PathTextBezierTool::Cancel()
{
    // Noted before CancelDrag, which may end the dragging state. The test further down uses it to
    // keep a drag cancelled here from being cancelled again through SelectTool.
    const bool engineDrag = IsDragging() && GetDragState() == kEngineState;
    if (engineDrag)
        CancelDrag();
    PolyCurveEditor::Cancel();
    if (IsDragging() && !engineDrag)
        SelectTool::Cancel();
    m_preview.Clear();
    ConvertDrawnCurve(nullptr, 0);
}

void PathTextBezierTool::DrawDragFeedback(VorelGDI::CRenderContextStack& surface)
{
    if (IsTextPlacementMode()) {
        m_preview.Draw(surface, GetDragRect(true));
        return;
    }
    BezierTool::DrawDragFeedback(surface);
}

void PathTextBezierTool::OnPress(UINT flags, const CPoint& client)
{
    if (IsTextPlacementMode()) {
        // Starts a plain mouse drag, so the pen does not take the press as an edit of the segment.
        MouseTool::BeginDrag(flags, client.x, client.y);
        return;
    }
    BezierTool::OnPress(flags, client);
}

void PathTextBezierTool::OnDragStart(UINT flags)
{
    if (IsTextPlacementMode()) {
        DornelView* view = GetDornelView();
        // Built once at the start of the drag; each feedback drawing then fits it to the current
        // rectangle.
        m_preview.Build(view ? view->GetDornelDoc() : nullptr);
        MouseTool::OnDragStart(flags);
        return;
    }
    BezierTool::OnDragStart(flags);
}

void PathTextBezierTool::OnDragMove(UINT flags)
{
    // The preview is drawn again with the feedback of every step.
    if (!IsTextPlacementMode())
        BezierTool::OnDragMove(flags);
}

void PathTextBezierTool::OnDragEnd(UINT flags)
{
    if (IsTextPlacementMode()) {
        m_preview.Clear();
        // A click without a move has height 0, so the text is placed at the press but keeps its
        // own size.
        const CRect rect = GetDragRectOnSpread(true);
        const CPoint start = GetPressPaperPoint();
        ConvertDrawnCurve(&start, rect.Height());
        return;
    }
    BezierTool::OnDragEnd(flags);
    // The pen has finished its step by now, so a curve closed by this drag can be converted at
    // once.
    if (IsDrawnCurveClosed())
        Cancel();
}

void PathTextBezierTool::OnDoubleClick(UINT flags, int x, int y)
{
    // A double click on the rotate handle keeps its usual meaning and does not end the drawing.
    if (GetDragState() == kOverRotateHandle) {
        BezierTool::OnDoubleClick(flags, x, y);
        return;
    }
    if (PolyCurveEditor::OnDoubleClick(flags, CPoint(x, y)))
        Cancel();
}
