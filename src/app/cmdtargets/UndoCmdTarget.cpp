/*
 * Runs undo, redo and repeat on the document's command stack and keeps their menu texts, tooltips
 * and drop-down lists in step with it. Menu commands and toolbar controls both end in UndoSteps or
 * RedoSteps, which refresh the document, titles and text layouts once after the whole batch. The
 * texts and lists are read from the stack each time they are needed, so nothing here can go stale.
 * Repeat stands in for redo when there is nothing to redo, and enabling, text, list and execution
 * all follow that order.
 */
#include "app/cmdtargets/UndoCmdTarget.h"

#include <QString>

#include <algorithm>

#include "app/Tool.h"
#include "document/DornelDoc.h"
#include "model/text/BaseLayout.h"
#include "model/text/StoryLayoutList.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmd.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CView.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControl.h"
#include "platform/ui/commandbars/CXTPControlListBox.h"
#include "platform/ui/commandbars/CXTPControlStatic.h"
#include "platform/ui/commandbars/MenuMnemonics.h"

IMPLEMENT_DYNAMIC(UndoCmdTarget, VCBaseCommandTarget)

namespace {

enum : UINT
{
    kStrUndo = 1735,        // "&Undo "
    kStrCantUndo = 1544,    // "Can't &Undo "
    kStrRedo = 1694,        // "&Redo "
    kStrRepeat = 1699,      // "&Repeat "
    kStrCantRedo = 1542,    // "Can't &Redo"
    kStrCantRepeat = 1543,  // "Can't &Repeat "
    kStrUndoActions = 5916, // "Undo %i Actions"
    kStrRedoActions = 4837, // "Redo %i Actions"
    kStrCancel = 1419,      // "Cancel"
};

// A step's description in a menu text: its first characters, each '&'
// doubled so that it shows as itself.
CString MenuDescription(const CString& description)
{
    // The cut comes before the doubling. The other way round, it could split a doubled pair and
    // leave a single '&' that marks a mnemonic. The result may therefore exceed the limit: "Cut &
    // Paste" has 11 characters and becomes "Cut && Paste" with 12.
    CString shown = description.Left(UndoCmdTarget::kMenuDescriptionLength);
    shown.Replace(CString(u"&"), CString(u"&&"));
    return shown;
}

// The caption line that shares the list's id on the list's bar, or the list
// that shares the caption's.
template <class Control> Control* PairedControl(const CXTPControl& control)
{
    const CXTPCommandBar* bar = control.GetParent();
    // The list and its caption share an id, so the type tells them apart and the id ties them
    // together. A control without a bar skips the loop and gives null.
    for (int i = 0; bar && i < bar->GetCount(); ++i)
        if (auto* paired = dynamic_cast<Control*>(bar->GetAt(i)); paired && paired->GetID() == control.GetID())
            return paired;
    return nullptr;
}

} // namespace

UndoCmdTarget::UndoCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_EDIT_UNDO, [this] { OnEditUndo(); });
    map.OnCommand(ID_EDIT_REDO, [this] { OnEditRedo(); });
    map.OnUpdate(ID_EDIT_UNDO, [this](CCmdUI* ui) { OnUpdateEditUndo(ui); });
    map.OnUpdate(ID_EDIT_REDO, [this](CCmdUI* ui) { OnUpdateEditRedo(ui); });
    // Both commands share these handlers. Each lambda holds its own copy of the flag, which tells
    // the handler the direction after the loop has ended.
    for (const bool undo : {true, false}) {
        const UINT id = undo ? ID_EDIT_UNDO : ID_EDIT_REDO;
        map.OnNotify(id, kControlExecuted, [this, undo](CmdNotifyInfo& info) { OnControlExecuted(undo, info); });
        map.OnNotify(id, kListOpening, [this, undo](CmdNotifyInfo& info) { OnListOpening(undo, info); });
        map.OnNotify(id, kListSelectionChanged,
                     [this, undo](CmdNotifyInfo& info) { OnListSelectionChanged(undo, info); });
        map.OnNotify(id, kCaptionPointed, [this](CmdNotifyInfo& info) { OnCaptionPointed(info); });
    }
}

DornelDoc* UndoCmdTarget::GetDornelDocument() const
{
    return dynamic_cast<DornelDoc*>(GetDocument());
}

VCCmdStack* UndoCmdTarget::GetCmdStack() const
{
    DornelDoc* document = GetDornelDocument();
    return document ? document->GetCmdStack() : nullptr;
}

bool UndoCmdTarget::CanUndoNow() const
{
    const VCCmdStack* stack = GetCmdStack();
    Tool* tool = GetVetoingTool();
    // The stack must have a step and the tool must not object; having no vetoing tool counts as
    // consent.
    return stack && stack->CanUndo() && (!tool || tool->AllowsUndo());
}

bool UndoCmdTarget::CanRedoOrRepeatNow() const
{
    const VCCmdStack* stack = GetCmdStack();
    // Either a step to redo or a command that can be repeated on the current target will do; the
    // tool is asked only after that.
    if (!stack || !(stack->CanRedo() || stack->CanRepeat(GetRepeatTarget())))
        return false;
    Tool* tool = GetVetoingTool();
    return !tool || tool->AllowsRedo();
}

void UndoCmdTarget::OnEditUndo()
{
    UndoSteps(1);
}

void UndoCmdTarget::OnEditRedo()
{
    RedoSteps(1);
}

void UndoCmdTarget::UndoSteps(int count)
{
    VCCmdStack* stack = GetCmdStack();
    bool undone = false;
    // Undo stands on the left of || so that it runs on every pass; with the operands swapped, the
    // first success would skip all later steps. The loop also ends when the stack runs out: a
    // count of 5 with 3 steps left undoes 3.
    for (int i = 0; stack && i < count && stack->CanUndo(); ++i)
        undone = stack->Undo() || undone;
    if (undone)
        AfterUndoOrRedo();
}

void UndoCmdTarget::RedoSteps(int count)
{
    VCCmdStack* stack = GetCmdStack();
    if (!stack)
        return;
    bool done = false;
    // The choice between redo and repeat is made once, before the loop. A count of 4 with 2 steps
    // to redo therefore redoes 2 and does not go on to repeat anything. A repeat runs once,
    // whatever the count.
    if (stack->CanRedo()) {
        for (int i = 0; i < count && stack->CanRedo(); ++i)
            done = stack->Redo() || done;
    } else if (CObject* target = GetRepeatTarget(); stack->CanRepeat(target)) {
        done = stack->Repeat(target);
    }
    if (done)
        AfterUndoOrRedo();
}

void UndoCmdTarget::AfterUndoOrRedo()
{
    DornelDoc* document = GetDornelDocument();
    if (!document)
        return;
    // The modified state may have come back to the saved one: auto-save
    // and the captions follow.
    document->UpdateModifiedFlag();
    // The title of the view's frame and that of the main window are refreshed separately, each
    // only if it exists. Both must come after the modified flag is updated.
    if (CView* view = GetView(); view && view->GetParentFrame())
        view->GetParentFrame()->OnUpdateFrameTitle(true);
    if (CWinApp* app = CWinApp::Get())
        if (auto* frame = dynamic_cast<CFrameWnd*>(app->GetMainWnd()))
            frame->OnUpdateFrameTitle(true);
    // Text the step touched is laid out again before the views redraw.
    if (StoryLayoutList* layouts = StoryLayoutList::Of(document->GetStoryRoot()))
        for (const Kernel::CPtr<BaseLayout>& layout : layouts->GetAllLayouts())
            layout->FastUpdate();
}

CString UndoCmdTarget::GetUndoText() const
{
    const VCCmdStack* stack = GetCmdStack();
    // Index 0 is the step that the next undo takes. The loaded prefix keeps its single '&' as the
    // mnemonic and ends in a space, so a step described as "Move" gives "&Undo Move".
    if (stack && stack->CanUndo())
        return LoadResString(kStrUndo) + MenuDescription(stack->GetUndoDescription(0, kMenuDescriptionLength));
    return LoadResString(kStrCantUndo);
}

CString UndoCmdTarget::GetRedoText() const
{
    const VCCmdStack* stack = GetCmdStack();
    // Redo is tried before repeat, as in RedoSteps, so the text names what the command will do.
    if (stack && stack->CanRedo())
        return LoadResString(kStrRedo) + MenuDescription(stack->GetRedoDescription(0, kMenuDescriptionLength));
    if (stack && stack->CanRepeat(GetRepeatTarget()))
        return LoadResString(kStrRepeat) + MenuDescription(stack->GetRepeat()->GetDescription(kMenuDescriptionLength));
    return LoadResString(kStrCantRedo);
}

void UndoCmdTarget::OnUpdateEditUndo(CCmdUI* ui)
{
    ui->Enable(CanUndoNow());
    const CString text = GetUndoText();
    ui->SetText(text);
    const VCCmdStack* stack = GetCmdStack();
    // The stack alone decides whether the tooltip names a step. While a tool vetoes undo, the item
    // is disabled but its tooltip still tells which step is waiting.
    UpdateControl(ui, ID_EDIT_UNDO, stack && stack->CanUndo(), text);
}

void UndoCmdTarget::OnUpdateEditRedo(CCmdUI* ui)
{
    ui->Enable(CanRedoOrRepeatNow());
    const CString text = GetRedoText();
    ui->SetText(text);
    const VCCmdStack* stack = GetCmdStack();
    UpdateControl(ui, ID_EDIT_REDO, stack && (stack->CanRedo() || stack->CanRepeat(GetRepeatTarget())), text);
}

void UndoCmdTarget::UpdateControl(CCmdUI* ui, UINT id, bool hasStep, const CString& text)
{
    // Null when the update is not for a command bar control; the text and enabled state set by the
    // caller are then all there is.
    CXTPControl* control = CXTPControl::FromUI(ui);
    if (!control)
        return;
    // The command's string is "prompt\ntip": the tip names the step when
    // there is one.
    const QString entry = LoadResString(id).ToQString();
    // For an entry such as "Undo the last step\nUndo" the prompt is the part before the line break
    // and the tip is everything after it. An entry without a break serves as both.
    const QString prompt = entry.section(QLatin1Char('\n'), 0, 0);
    const QString tip = entry.contains(QLatin1Char('\n')) ? entry.section(QLatin1Char('\n'), 1) : prompt;
    control->SetTooltip(hasStep ? WithoutMnemonics(text.ToQString()).trimmed() : tip);
    control->SetDescription(prompt);
}

void UndoCmdTarget::OnControlExecuted(bool undo, CmdNotifyInfo& info)
{
    auto* control = static_cast<CXTPControl*>(info.m_pData);
    if (!control)
        return;
    int steps = 0;
    // A list asks for as many steps as it has rows selected, and the button part of a split button
    // asks for one. Any other control returns early, leaving the result unset.
    if (auto* list = dynamic_cast<CXTPControlListBox*>(control))
        steps = list->GetSelCount();
    else if (control->GetType() == CXTPControl::kTypeSplitButtonPopup)
        steps = 1;
    else
        return;
    if (undo)
        UndoSteps(steps);
    else
        RedoSteps(steps);
    info.m_lResult = 1;
}

void UndoCmdTarget::OnListOpening(bool undo, CmdNotifyInfo& info)
{
    auto* list = dynamic_cast<CXTPControlListBox*>(static_cast<CXTPControl*>(info.m_pData));
    if (!list)
        return;
    QStringList rows;
    if (const VCCmdStack* stack = GetCmdStack()) {
        if (undo) {
            // Row i is stack step i, starting with the next one to undo. Selecting the first 3
            // rows thus matches the 3 steps that UndoSteps(3) takes.
            for (int i = 0; i < stack->UndoSize(); ++i)
                rows << stack->GetUndoDescription(i, kListDescriptionLength).Left(kListDescriptionLength).ToQString();
        } else if (stack->CanRedo()) {
            for (int i = 0; i < stack->RedoSize(); ++i)
                rows << stack->GetRedoDescription(i, kListDescriptionLength).Left(kListDescriptionLength).ToQString();
        } else if (stack->CanRepeat(GetRepeatTarget())) {
            // A repeat has a single row, since RedoSteps repeats only once.
            rows << stack->GetRepeat()->GetDescription(kListDescriptionLength).Left(kListDescriptionLength).ToQString();
        } else {
            rows << WithoutMnemonics(LoadResString(kStrCantRepeat).ToQString()).trimmed();
        }
    }
    // Clears the highlight left from an earlier opening before the new rows go in; -1 stands for
    // no row.
    list->SetLastSelected(-1);
    list->SetEntries(rows);
    // With nothing selected yet, the caption offers Cancel until a selection change replaces it
    // with a count.
    if (auto* caption = PairedControl<CXTPControlStatic>(*list)) {
        caption->SetText(LoadResString(kStrCancel).ToQString());
        caption->RedrawParent();
    }
    info.m_lResult = 1;
}

void UndoCmdTarget::OnListSelectionChanged(bool undo, CmdNotifyInfo& info)
{
    auto* list = dynamic_cast<CXTPControlListBox*>(static_cast<CXTPControl*>(info.m_pData));
    auto* caption = list ? PairedControl<CXTPControlStatic>(*list) : nullptr;
    if (!caption)
        return;
    CString text;
    // The loaded string is a format with one %i for the number of selected rows: 3 rows in the
    // undo list give "Undo 3 Actions".
    text.Format(LoadResString(undo ? kStrUndoActions : kStrRedoActions), list->GetSelCount());
    caption->SetText(text.ToQString());
}

void UndoCmdTarget::OnCaptionPointed(CmdNotifyInfo& info)
{
    auto* caption = dynamic_cast<CXTPControlStatic*>(static_cast<CXTPControl*>(info.m_pData));
    if (!caption)
        return;
    // Pointing below the list chooses nothing.
    if (auto* list = PairedControl<CXTPControlListBox>(*caption))
        list->SetLastSelected(-1);
    // The caption returns to Cancel because the count it showed no longer matches the cleared
    // list.
    caption->SetText(LoadResString(kStrCancel).ToQString());
}
