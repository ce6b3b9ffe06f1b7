// Dragging selected text within and between text objects, and text
// dropped from elsewhere.
#include <QWidget>

#include "app/view/DornelView.h"
#include "app/view/ViewInput.h"
#include "commands/CSaveSelectionCmd.h"
#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/text/TextStoryFactory.h"
#include "platform/common/COleDataObject.h"
#include "platform/common/COleDataSource.h"
#include "platform/common/DropEffect.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/cmds/CCmdDeleteText.h"
#include "platform/story/cmds/CCmdPaste.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/story/transfer/CExporter.h"
#include "platform/story/transfer/CImporter.h"
#include "platform/ui/DragDropService.h"
#include "tools/gestures/DragGesture.h"
#include "tools/text/CCantCloneCmd.h"
#include "tools/text/TextEditTool.h"

namespace {

constexpr UINT kDragAndDrop = 2297;
constexpr LONG kHintTextSelection = 16;

DROPEFFECT MoveOrCopy(UINT keyState)
{
    return (keyState & ViewInput::MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

} // namespace

void TextEditTool::BeginTextDrag()
{
    DornelView* view = GetDornelView();
    Story::CSelection* selection = GetTextSelectionOfView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    if (!view || !selection || !document || selection->IsEmpty())
        return;
    m_nClickMode = ClickSingle;
    Story::CSelection dragged(*selection);
    COleDataSource source;
    GetTextStoryFactory()->NewExporter(selection->GetRoot())->CacheData(source, dragged);
    if (!m_pDropPosition)
        m_pDropPosition = std::make_unique<Story::CLayPos>();
    UpdateDropPosition();
    m_pDragTransaction = std::make_unique<CmdTransaction>(document, LoadResString(kDragAndDrop));
    m_pDragTransaction->DoCmd(Kernel::CPtr<VCCmd>(new CCantCloneCmd), &dragged);
    m_pDragTransaction->DoCmd(Kernel::CPtr<VCCmd>(new CSaveSelectionCmd), &dragged);
    const DROPEFFECT effect =
        DragDropService::DoDragDrop(source, DROPEFFECT_COPY | DROPEFFECT_MOVE, view->viewport());
    if (effect == DROPEFFECT_NONE) {
        // No drop: the press was a click after all.
        m_pDragTransaction->Abandon();
        if (IsDragging())
            OnLButtonUp(0, GetPressPoint());
        m_nClickMode = ClickSingle;
        PressSelect(0);
    } else if (effect & DROPEFFECT_MOVE) {
        m_pDragTransaction->DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdDeleteText(1)), &dragged);
    }
    m_pDropPosition.reset();
    m_pDragTransaction.reset();
    if (Story::CLayout* layout = selection->GetLayout())
        layout->FastUpdate();
    document->UpdateAllViews(nullptr, kHintTextSelection, nullptr);
    if (IsTextEditing())
        DrawCaret(true);
}

void TextEditTool::UpdateDropPosition()
{
    if (!m_pDropPosition)
        return;
    Story::CLayPos found;
    DrawObject* object = nullptr;
    if (FindTextPositionAt(GetCurrentPaperPoint(), found, object, false))
        *m_pDropPosition = found;
}

int TextEditTool::OnDragEnter(COleDataObject* data, UINT keyState, const CPoint& point, int allowedEffects)
{
    if (!IsTextState(GetHitState()))
        return BaseTextTool::OnDragEnter(data, keyState, point, allowedEffects);
    return int(MoveOrCopy(keyState));
}

int TextEditTool::OnDragOver(COleDataObject* data, UINT keyState, const CPoint& point, int allowedEffects)
{
    const int framework = BaseTextTool::OnDragOver(data, keyState, point, allowedEffects);
    const int state = GetHitState();
    if (state != StateOverSelectedText && state != StateOverSelectedObject)
        return framework;
    UpdateDropPosition();
    return int(MoveOrCopy(keyState));
}

void TextEditTool::OnDragLeave() {}

bool TextEditTool::OnDrop(COleDataObject* data, int effect, const CPoint& point, int fourth)
{
    const int state = GetHitState();
    if (state != StateOverSelectedText && state != StateOverSelectedObject)
        return BaseTextTool::OnDrop(data, effect, point, fourth);
    if (IsDragging())
        OnLButtonUp(0, point);
    Story::CSelection* selection = GetTextSelectionOfView();
    DornelView* view = GetDornelView();
    if (!data || !selection || !view || !m_pDropPosition || !m_pDropPosition->HasPosition())
        return false;
    const Story::CLogPos at = m_pDropPosition->GetLogPos();
    // Onto the dragged text itself (its ends included): no drop.
    if (m_pDropPosition->GetLayout() == GetTextLayout() && !selection->IsEmpty())
        for (const Story::CLogRange& range : selection->GetRanges())
            if (range.GetFrom().GetStory() == at.GetStory()) {
                Story::CStory* story = at.GetStory();
                const int offset = story->ToOffset(at);
                if (offset >= story->ToOffset(range.GetFrom()) && offset <= story->ToOffset(range.GetTo()))
                    return false;
            }
    std::unique_ptr<Story::CImporter> importer = GetTextStoryFactory()->NewImporter(selection->GetRoot());
    Story::CImportFormat* format = importer->FindFormat(*data);
    if (!format)
        return false;
    DrawObject* target = GetObjectOfPosition(*m_pDropPosition);
    selection->SetLayout(m_pDropPosition->GetLayout());
    selection->SetCaret(at, false);
    Story::CStory* story = at.GetStory();
    const int startOffset = story->ToOffset(at);
    Kernel::CPtr<VCCmd> paste(new Story::CCmdPaste(*format, *data));
    if (m_pDragTransaction) {
        m_pDragTransaction->DoCmd(paste, selection);
    } else {
        CmdTransaction transaction(view->GetDornelDoc(), LoadResString(kDragAndDrop));
        transaction.DoCmd(paste, selection);
    }
    // The dropped text ends up selected.
    const Story::CLogPos end = selection->GetCaret();
    if (startOffset >= 0 && startOffset <= story->ToOffset(end))
        selection->SetRange(story->ToLogPos(startOffset), end);
    if (target && GetSelection() && GetSelection()->GetSingleObject() != target) {
        view->PointerToolFlag() = 1;
        GetSelection()->Select(target, true, false, true);
        view->PointerToolFlag() = 0;
        if (DornelDoc* document = view->GetDornelDoc())
            document->UpdateAllViews(nullptr, 3, GetSelection());
    }
    return true;
}
