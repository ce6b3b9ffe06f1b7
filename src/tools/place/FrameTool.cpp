/*
 * Makes a new text frame from a dragged rectangle or a click, on the primary layer of the spread
 * where the drag began. A preview frame serves as the placement object during the drag; PlaceFrame
 * unlinks it and inserts a fresh frame through a transaction. The HTML choice outlives activations
 * and applies to both preview and result. A pending link from FrameConnectTool lasts for one
 * placement and must be set after Activate, which clears it.
 */
#include "tools/place/FrameTool.h"

#include <QCursor>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/text/FrameConnectionCmd.h"
#include "commands/objects/InsertObject.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/services/KeyState.h"
#include "settings/Snapper.h"

IMPLEMENT_DYNCREATE(FrameTool, PlacementTool)

namespace {
constexpr UINT kLinkToLastFrame = 2960;
constexpr UINT kFrameCursor = 17028;
constexpr UINT kPanCursor = 15217;
constexpr UINT kSnapKinds = 7423;
constexpr UINT kSnapMode = 3;
// The commands that choose HTML frames; the others choose plain ones.
constexpr UINT kHtmlFrameTool = 34543;
constexpr UINT kHtmlFramesFlyout = 34544;
} // namespace

FrameTool::FrameTool() = default;
FrameTool::~FrameTool() = default;

Frame* FrameTool::GetPreviewFrame()
{
    return dynamic_cast<Frame*>(GetPlacementObject());
}

void FrameTool::SetHtmlFrame(bool html)
{
    // The choice is stored even without a preview; Activate applies it to the next one. An
    // existing preview gets its defaults again after the flag changes.
    m_bHtmlFrame = html;
    Frame* preview = GetPreviewFrame();
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    if (!preview)
        return;
    preview->SetStoryProxyFlag(html);
    if (document)
        preview->ApplyDefaultAttributes(document->GetAttributesMgr(), CRect());
}

void FrameTool::SetChoiceOption(UINT commandId)
{
    SetHtmlFrame(commandId == kHtmlFrameTool || commandId == kHtmlFramesFlyout);
}

bool FrameTool::IsChoiceOption(UINT commandId) const
{
    // The HTML frames flyout shows no state of its own.
    if (commandId == kHtmlFramesFlyout)
        return false;
    // Every id other than the two HTML ones stands for plain frames: with m_bHtmlFrame false, such
    // an id compares false with false and shows as chosen.
    return m_bHtmlFrame == (commandId == kHtmlFrameTool);
}

void FrameTool::PlaceLinkedFrame(Frame* fromFrame, UINT flags, const CPoint& client)
{
    // The link is stored before the press is passed on as an ordinary button press, so the rest of
    // the drag runs as usual and PlaceFrame finds it at the end.
    m_pLinkFrom = fromFrame;
    OnLButtonDown(flags, client);
}

void FrameTool::Activate()
{
    PlacementTool::Activate();
    m_pLinkFrom = nullptr;
    auto* preview = new Frame;
    SetPlacementObject(preview);
    preview->SetStoryProxyFlag(m_bHtmlFrame);
    DornelView* view = GetDornelView();
    if (DornelDoc* document = view ? view->GetDornelDoc() : nullptr)
        preview->ApplyDefaultAttributes(document->GetAttributesMgr(), CRect());
}

void FrameTool::SnapPoint(CPoint& paper)
{
    DornelView* view = GetDornelView();
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    if (!engine)
        return;
    // Before any press the pointer's own spread stands in.
    Spread* spread = engine->GetSpreadAtPoint(IsDragging() ? GetPressPaperPoint() : paper);
    if (spread)
        Snapper::SnapPoint(*view, spread, paper, kSnapKinds, kSnapMode, false);
}

Frame* FrameTool::GetSelectedPlainFrame() const
{
    // An HTML frame shows its text on its own and is never chained.
    auto* frame = dynamic_cast<Frame*>(GetSingleSelectedObject());
    return frame && !frame->IsHtmlFrame() ? frame : nullptr;
}

void FrameTool::OnDragEnd(UINT flags)
{
    if (GetDragState() != kRectDrag) {
        PlacementTool::OnDragEnd(flags);
        return;
    }
    // The frame is made before the base class ends the drag, because PlaceFrame reads the drag
    // rectangle and start point. The link is cleared last, since PlaceFrame needs it too.
    PlaceFrame(flags);
    RectTool::OnDragEnd(flags);
    m_pLinkFrom = nullptr;
}

void FrameTool::PlaceFrame(UINT)
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    TileEngine* engine = view ? view->GetTileEngine() : nullptr;
    if (!document || !engine)
        return;
    CRect rect = GetDragRectOnSpread(true);
    // The preview is taken out of the document tree so that it does not remain beside the real
    // frame.
    if (Frame* preview = GetPreviewFrame(); preview && preview->GetParent())
        preview->Unlink();
    Spread* spread = engine->GetSpreadAtPoint(GetDragStart());
    Layer* layer = spread ? view->GetPrimaryLayer(spread) : nullptr;
    if (!spread || !layer)
        return;
    Frame* continued = nullptr;
    // A negative result means Alt is down, which continues the selected plain frame's story. A
    // pending link takes precedence. The selection is read here, before the new frame replaces it.
    if (!m_pLinkFrom && GetAsyncKeyState(VK_MENU) < 0)
        continued = GetSelectedPlainFrame();

    auto* frame = new Frame;
    frame->AttachStoryLayout(document->GetStoryRoot(), continued ? continued->GetFrameLayout() : nullptr);
    frame->SetComposeTarget(document->GetDocumentMode() == 1 ? 1 : 0);
    // A click without a drag gives the default size from the press point: with left 1000 and a
    // default width of 3000, right becomes 4000.
    if (IsDragRectEmpty()) {
        const CSize size = frame->GetDefaultSize();
        rect.right = rect.left + size.cx;
        rect.bottom = rect.top + size.cy;
    }
    frame->SetStoryProxyFlag(m_bHtmlFrame);
    frame->ApplyDefaultAttributes(document->GetAttributesMgr(), rect);
    frame->FitToRect(rect, false);
    if (frame->HasNoColumns())
        frame->SetColumnCount(1);
    {
        CmdTransaction transaction(document, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(frame, layer, false)));
        if (m_pLinkFrom) {
            // The link command works on a selection, so a temporary one holds the source frame. It
            // runs after the insertion, when the new frame is already in the document, and in the
            // same transaction.
            Selection source(document, m_pLinkFrom);
            transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new FrameConnectionCmd(frame, true)), &source);
        }
        view->SelectObject(frame, true);
        // The layout is updated after linking, so it takes in the text that flows on from the
        // source frame.
        if (FrameLayout* layout = frame->GetFrameLayout())
            layout->FullUpdate();
    }
    // When repeating, the tool stays current for another frame.
    if (!IsRepeating())
        view->ActivateCurrentTool(true, true);
}

bool FrameTool::GetCursor(QCursor& cursor)
{
    cursor = CXTPCursorManager::LoadCursorW(GetDragState() == kPan ? kPanCursor : kFrameCursor);
    return true;
}

bool FrameTool::GetStatusText(CString& text)
{
    PlacementTool::GetStatusText(text);
    // The hint about linking is added whenever a plain frame is selected, whether or not Alt is
    // held.
    if (GetSelectedPlainFrame())
        text += LoadResString(kLinkToLastFrame);
    return true;
}
