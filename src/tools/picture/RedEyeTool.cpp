/*
 * Adds one red-eye correction to the selected bitmap, then hands the view back to ImageSelectTool.
 * A press opens an area drag, a move just records that the mouse has moved, and the button-up does
 * the real work: it turns the press point or the dragged rectangle into bitmap pixels, adds it to
 * a red-eye parameter set and runs a command with that set. The gesture in m_pArea supplies the
 * feedback, while m_bDragged tells a drag from a click.
 */
#include "tools/picture/RedEyeTool.h"

#include <QCursor>

#include "app/view/DornelView.h"
#include "commands/shapes/ReplaceImageFilterCmd.h"
#include "model/Selection.h"
#include "model/pictures/BitmapObject.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/raster/CRedEyeParams.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "tools/gestures/RedEyeRectGesture.h"

IMPLEMENT_DYNCREATE(RedEyeTool, ImageSelectTool)

namespace {

// The red-eye set inside the filters (at any depth).
const CRedEyeParams* FindRedEye(const CFilterParams* params)
{
    // Null ends the recursion, so a bitmap without filters or an empty slot in a composite simply
    // gives no match.
    if (!params)
        return nullptr;
    if (const auto* own = dynamic_cast<const CRedEyeParams*>(params))
        return own;
    if (const auto* composite = dynamic_cast<const CCompositeFilterParams*>(params))
        for (int i = 0; i < composite->GetCount(); ++i)
            if (const CRedEyeParams* found = FindRedEye(composite->GetAt(i)))
                return found;
    return nullptr;
}

} // namespace

RedEyeTool::RedEyeTool() = default;

RedEyeTool::~RedEyeTool() = default;

bool RedEyeTool::GetCursor(QCursor& cursor)
{
    cursor = CXTPCursorManager::LoadCursorW(kCursor);
    return true;
}

void RedEyeTool::OnPress(UINT flags, const CPoint& client)
{
    if (GetDragState() == StateRightPress) {
        ImageSelectTool::OnPress(flags, client);
        return;
    }
    BeginDragInState(StateArea, flags, client.x, client.y);
}

void RedEyeTool::OnDragStart(UINT flags)
{
    m_pArea = std::make_unique<RedEyeRectGesture>(static_cast<SelectTool&>(*this));
    m_pArea->Start(flags);
    SetDragState(StateArea);
    m_bDragged = false;
}

void RedEyeTool::OnDragMove(UINT flags)
{
    if (GetDragState() == StateArea) {
        // The rectangle is tracked by the base classes and read back with GetDragRect; all that is
        // needed here is the fact of a move.
        m_bDragged = true;
        return;
    }
    ImageSelectTool::OnDragMove(flags);
}

void RedEyeTool::OnDragEnd(UINT flags)
{
    // Nothing is applied here, because OnLButtonUp still needs the press point and the rectangle.
    if (GetDragState() == StateArea)
        return;
    ImageSelectTool::OnDragEnd(flags);
}

void RedEyeTool::AfterDrag()
{
    SetDragState(StateNone);
    if (m_pArea)
        m_pArea->Finish(0);
}

void RedEyeTool::DrawDragFeedback(VorelGDI::CRenderContextStack& surface)
{
    // Until the first move there is no feedback, so a plain click never flashes a rectangle.
    if (m_pArea && m_bDragged)
        m_pArea->DrawFeedback(surface);
}

void RedEyeTool::Cancel()
{
    if (IsDragging()) {
        SetDragState(StateNone);
        MouseTool::CancelDrag();
    }
    m_pArea.reset();
    UpdateCursor();
    if (DornelView* view = GetDornelView())
        view->ActivateCurrentTool(true, true);
}

void RedEyeTool::OnLButtonUp(UINT flags, const CPoint& point)
{
    // Read before the base handler runs, since that handler ends the drag and IsDragging would
    // then no longer answer for this press.
    const bool wasDragging = IsDragging();
    // The drag ends first, so its rectangle is final.
    const bool dragged = m_bDragged && !IsDragRectEmpty();
    const CPoint press = GetPressPaperPoint();
    ImageSelectTool::OnLButtonUp(flags, point);
    const CRect paper = dragged ? GetDragRect(true) : CRect(press, press);
    BitmapObject* bitmap = GetBitmap();
    Selection* selection = GetSelection();
    if (wasDragging && bitmap && selection) {
        const CRect area = RedEyeRectGesture::ToPixels(*bitmap, paper);
        const CRedEyeParams* existing = FindRedEye(bitmap->GetFilterParams());
        auto* params = existing ? static_cast<CRedEyeParams*>(existing->Clone()) : new CRedEyeParams;
        // The test is on the pixel rectangle, so a click, whose paper rectangle is CRect(press,
        // press), and a drag that comes out empty in pixels both add a point.
        if (area.IsRectEmpty())
            params->AddPoint(area.TopLeft());
        else
            params->AddRect(area);
        Kernel::CPtr<SelectionCmd> command(new ReplaceImageFilterCmd(params));
        command->Execute(selection, true);
    }
    m_pArea.reset();
    m_bDragged = false;
    if (DornelView* view = GetDornelView())
        view->SetCurrentToolByClass(RUNTIME_CLASS(ImageSelectTool), true, true);
}
