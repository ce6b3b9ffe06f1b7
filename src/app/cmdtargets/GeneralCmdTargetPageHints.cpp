/*
 * Carries out the three page hint menu commands on the hint that the current tool holds. Each
 * handler asks the tool for the hint through IPageHintTool and returns quietly when there is none;
 * a command that goes ahead finishes with EndHintCommand. Toggling changes the hint directly,
 * editing is left to a dialog, and resetting the window runs a PageHintCmd in a transaction.
 */
#include "app/cmdtargets/GeneralCmdTarget.h"

#include "app/CMainFrame.h"
#include "app/IPageHintTool.h"
#include "app/Tool.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/PageHintCmd.h"
#include "dialogs/objects/PageHintEditDialog.h"
#include "model/CPageHint.h"
#include "model/Spread.h"
#include "platform/mfc/CCmdUI.h"

namespace {

enum : UINT
{
    ID_TOGGLE_PAGE_HINT = 34520,
    ID_PAGE_HINT_PROPERTIES = 34518,
    ID_RESET_PAGE_HINT_WINDOW = 34519,
};

} // namespace

void GeneralCmdTarget::MapPageHintCommands()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_TOGGLE_PAGE_HINT, [this] { OnTogglePageHint(); });
    map.OnCommand(ID_PAGE_HINT_PROPERTIES, [this] { OnPageHintProperties(); });
    map.OnCommand(ID_RESET_PAGE_HINT_WINDOW, [this] { OnResetPageHintWindow(); });
    // The menu only opens over a hint, so they are always offered.
    for (UINT id : {ID_TOGGLE_PAGE_HINT, ID_PAGE_HINT_PROPERTIES, ID_RESET_PAGE_HINT_WINDOW})
        map.OnUpdate(id, [](CCmdUI* ui) { ui->Enable(TRUE); });
}

void GeneralCmdTarget::OnTogglePageHint()
{
    auto* tool = dynamic_cast<IPageHintTool*>(GetCurrentTool());
    CPageHint* hint = tool ? tool->GetCurrentHint() : nullptr;
    if (!hint)
        return;
    // Both the closed and the open area are drawn again.
    tool->RedrawHint(*hint);
    hint->ToggleOpen();
    tool->RedrawHint(*hint);
    tool->EndHintCommand();
}

void GeneralCmdTarget::OnPageHintProperties()
{
    auto* tool = dynamic_cast<IPageHintTool*>(GetCurrentTool());
    CPageHint* hint = tool ? tool->GetCurrentHint() : nullptr;
    // The dialog needs the spread as well as the hint, so a hint that lies on no spread is not
    // edited.
    if (!hint || !hint->GetSpread())
        return;
    PageHintEditDialog dialog(GetMainFrame());
    dialog.SetHint(hint->GetSpread(), hint);
    dialog.DoModal();
    tool->EndHintCommand();
}

void GeneralCmdTarget::OnResetPageHintWindow()
{
    auto* tool = dynamic_cast<IPageHintTool*>(GetCurrentTool());
    CPageHint* hint = tool ? tool->GetCurrentHint() : nullptr;
    Spread* spread = hint ? hint->GetSpread() : nullptr;
    DornelDoc* document = GetDornelDocument();
    if (!spread || !document)
        return;
    const int index = spread->IndexOfPageHint(hint);
    // An index at or beyond the count is no place in the spread's list; the command stops before a
    // copy is made.
    if (index >= spread->GetPageHintCount())
        return;
    CPageHint* copy = hint->Clone(false);
    // Redrawn while the window state is still the old one, so that the area an open window covers
    // is included.
    tool->RedrawHint(*hint);
    hint->SetWindowState(PageHintClosed);
    // The window goes back beside the icon.
    copy->SetWindowLocation(hint->GetLocation());
    copy->SetWindowState(PageHintClosed);
    {
        CmdTransaction transaction(document, CString());
        transaction.DoDocumentCmd(
            Kernel::CPtr<DocumentCmd>(new PageHintCmd(PageHintCmd::Move, spread, copy, index)));
    }
    // Fetched again by its index, because the command was given the copy and the old pointer may
    // no longer be the hint on the spread.
    tool->RedrawHint(*spread->GetPageHint(index));
    tool->EndHintCommand();
}
