/*
 * Draws a shaped text frame by dragging, or drops one of a fixed size on a click. SetShapeCommand
 * chooses the shape and has to run before Activate, which builds the preview from it. Snapping
 * adjusts the moving corner during the drag, and OnDragEnd then has the real frame built and
 * inserted within a transaction.
 */
#include "tools/shape/QSFrameTool.h"

#include <QCursor>

#include <cstdlib>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/InsertObject.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/ShapedFramePreviewObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/ShapedFrame.h"
#include "platform/geom/V2DQuickShapeParam.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "settings/Snapper.h"
#include "app/view/ViewInput.h"
#include "tools/shape/ShapeCommands.h"

IMPLEMENT_DYNCREATE(QSFrameTool, PlacementTool)

namespace {
constexpr int kPanCursor = 15217;
constexpr UINT kSnapKinds = 7423;
constexpr UINT kSnapMode = 3;
} // namespace

QSFrameTool::QSFrameTool() = default;

QSFrameTool::~QSFrameTool() = default;

int QSFrameTool::SetShapeCommand(UINT commandId)
{
    m_nShapeCommand = commandId;
    return 1;
}

void QSFrameTool::Activate()
{
    PlacementTool::Activate();
    auto* preview = new ShapedFramePreviewObject;
    const int index = ShapeCommands::ShapedFrameIndex(m_nShapeCommand);
    preview->SetShapeType(index);
    if (index == 0 && preview->GetParamCount() > 0) {
        V2DQuickShapeParam corner = preview->GetParam(0);
        corner.SetValue(ShapeCommands::kRoundedCornerValue);
        preview->SetParam(0, corner);
    }
    // The placement tool owns the preview once it is handed over; m_pPreview only refers to it and
    // must not be used to delete it.
    m_pPreview = preview;
    SetPlacementObject(preview);
}

void QSFrameTool::Deactivate()
{
    PlacementTool::Deactivate();
    // The placement tool deleted it with its placement object.
    m_pPreview = nullptr;
}

bool QSFrameTool::GetCursor(QCursor& cursor)
{
    cursor = CXTPCursorManager::LoadCursorW(GetDragState() == kPan ? kPanCursor : kCursor);
    return true;
}

void QSFrameTool::SnapPoint(CPoint& paper)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    // The spread is looked up at the press point, so a drag that runs onto another spread still
    // snaps against the one it began on.
    Spread* spread = engine ? engine->GetSpreadAtPoint(GetDragStart()) : nullptr;
    if (spread)
        Snapper::SnapPoint(*view, spread, paper, kSnapKinds, kSnapMode, false);
}

void QSFrameTool::SnapMovePoint(CPoint& paper)
{
    SnapPoint(paper);
    DornelView* view = GetDornelView();
    if (!view || !view->IsShiftDown())
        return;
    // A square from the press point, on the shorter side's length.
    const CPoint& press = GetDragStart();
    const LONG dx = paper.x - press.x;
    const LONG dy = paper.y - press.y;
    // The longer side is cut to the shorter one and keeps its direction: with dx -80 and dy 50, x
    // becomes the press point's x minus 50. This follows the snap, so the shortened coordinate may
    // lie off the snapped position.
    if (std::abs(dy) < std::abs(dx))
        paper.x = press.x + (dx < 0 ? -std::abs(dy) : std::abs(dy));
    else
        paper.y = press.y + (dy < 0 ? -std::abs(dx) : std::abs(dx));
}

void QSFrameTool::OnDragEnd(UINT flags)
{
    // The frame is made first, because CreateFrame needs the drag start and rectangle before the
    // base class ends the drag.
    if (GetDragState() == kRectDrag)
        CreateFrame(flags);
    RectTool::OnDragEnd(flags);
}

void QSFrameTool::CreateFrame(UINT flags)
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    Spread* spread = engine ? engine->GetSpreadAtPoint(GetDragStart()) : nullptr;
    Layer* layer = spread ? view->GetPrimaryLayer(spread) : nullptr;
    if (!document || !spread || !layer)
        return;
    CRect rect = GetDragRectOnSpread(true);
    // A click without a drag gives no usable rectangle, so a square of kClickSide is placed with
    // its top-left corner at the press, converted into spread coordinates.
    if (IsDragRectEmpty()) {
        CPoint corner = GetDragStart();
        engine->GetInverseSpreadTransform(spread).ApplyTo(static_cast<POINT&>(corner));
        rect = CRect(corner, CSize(kClickSide, kClickSide));
    }
    // The preview leaves the object tree before the real frame goes in; it is only unlinked here,
    // not deleted.
    if (m_pPreview && m_pPreview->GetParent())
        m_pPreview->Unlink();

    auto* frame = new ShapedFrame;
    // Only a plain text frame is continued: an HTML frame's text is its
    // own and no chain takes it.
    auto* selected = dynamic_cast<Frame*>(GetSingleSelectedObject());
    // Unless Shift is held and the selected frame has a layout to continue, the new frame is
    // attached with a null layout. The selection has to be read before SelectObject below replaces
    // it.
    const bool continues = (flags & ViewInput::MK_SHIFT) && selected && !selected->IsHtmlText() &&
                           selected->GetFrameLayout();
    frame->AttachStoryLayout(&document->GetTextRoot(), continues ? selected->GetFrameLayout() : nullptr);
    frame->ApplyDefaultAttributes(document->GetAttributesMgr(), rect);
    frame->FitToRect(rect, true);
    {
        CmdTransaction transaction(document, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(frame, layer, false)));
        view->SelectObject(frame, true);
        transaction.FullUpdate(false);
        // The index comes from the same lookup as the preview's in Activate, and the shape is set
        // while the transaction is still open.
        frame->SetShape(ShapeCommands::ShapedFrameIndex(m_nShapeCommand), nullptr);
    }
    view->ActivateCurrentTool(true, true);
}
