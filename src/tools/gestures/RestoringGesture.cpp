/*
 * Shows a drag by restoring the captured objects and applying the whole change afresh, so steps
 * never add up. Start captures only when a single object is selected; without that, Step, Finish
 * and Cancel return at once. Finish restores once more before the recorded Apply, so the edit
 * starts from the state at the press.
 */
#include "tools/gestures/RestoringGesture.h"

#include "app/view/DornelView.h"
#include "commands/SelectionCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"

namespace {
constexpr LONG kHintObjects = 9;
} // namespace

RestoringGesture::RestoringGesture(SelectTool& tool) : DragGesture(tool)
{
}

RestoringGesture::~RestoringGesture() = default;

void RestoringGesture::RedrawSelection()
{
    DornelView* view = View();
    Selection* selection = GetSelection();
    if (DornelDoc* document = view ? view->GetDornelDoc() : nullptr; document && selection)
        document->UpdateAllViews(nullptr, kHintObjects, selection);
}

void RestoringGesture::Start(UINT)
{
    Selection* selection = GetSelection();
    if (!selection || !selection->GetSingleObject())
        return;
    m_positions.CaptureSelection(*selection, true);
    m_bStarted = true;
}

void RestoringGesture::PutBack()
{
    // Redrawn before the restore, while the objects still stand where the last step put them.
    RedrawSelection();
    m_positions.RestoreAll(true);
}

void RestoringGesture::Step(UINT)
{
    if (!m_bStarted)
        return;
    m_bMoved = true;
    PutBack();
    Apply(true);
    RedrawSelection();
}

void RestoringGesture::Finish(UINT)
{
    if (!m_bStarted)
        return;
    // Cleared first, so HasStarted is already false during the last Apply and Ended, and a later
    // Cancel does nothing.
    m_bStarted = false;
    PutBack();
    if (m_bMoved)
        Apply(false);
    RedrawSelection();
    Ended();
}

void RestoringGesture::Cancel()
{
    if (!m_bStarted)
        return;
    m_bStarted = false;
    PutBack();
    RedrawSelection();
    Ended();
}

void RestoringGesture::Run(SelectionCmd* command, bool record)
{
    // Holds the command through Execute; callers pass a new one and must not use it afterwards.
    Kernel::CPtr<SelectionCmd> held(command);
    if (!record)
        command->SetUpdateViews(false);
    command->Execute(GetSelection(), record);
}
