/*
 * Joins the outlines of selected objects and opens the line properties sheet, and offers helpers
 * that pass a control's notification on to a window. The constructor fills the message map; the
 * line controls are added by MapLineControls. Update handlers and commands apply matching tests to
 * the selection, so a command that slips through while disabled does nothing.
 */
#include "app/cmdtargets/CurveCmdTarget.h"

#include "commands/CmdTransaction.h"
#include "commands/shapes/JoinCurvesCmd.h"
#include "app/view/DornelView.h"
#include "dialogs/object/PropertyOutlineDlg.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CWinApp.h"

IMPLEMENT_DYNCREATE(CurveCmdTarget, BaseCmdTarget)

namespace {

enum : UINT
{
    ID_JOIN_ADD = 34755,
    ID_JOIN_EXCLUDE = 34756,
    ID_JOIN_DROP_DOWN = 34757,
    ID_JOIN_INTERSECT = 34758,
    ID_JOIN_SUBTRACT = 34759,
    ID_LINE_END = 34793,
    ID_LINE_START = 34794,
    ID_LINE_STYLE = 34795,
    ID_LINE_STYLE_PROPERTIES = 34796,
    ID_LINE_WIDTH = 34797,
    ID_LINE_END_SCALE = 34798,
    ID_LINE_END_SCALE_LABEL = 34799,
};

} // namespace

CurveCmdTarget::CurveCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    // The drop-down's own face acts as Add, so that operation is listed under two ids.
    const std::pair<UINT, int> joins[] = {{ID_JOIN_ADD, JoinCurvesCmd::Add},
                                          {ID_JOIN_DROP_DOWN, JoinCurvesCmd::Add},
                                          {ID_JOIN_SUBTRACT, JoinCurvesCmd::Subtract},
                                          {ID_JOIN_INTERSECT, JoinCurvesCmd::Intersect},
                                          {ID_JOIN_EXCLUDE, JoinCurvesCmd::Exclude}};
    for (const auto& [id, operation] : joins) {
        // The operation is copied into the handler, which is called long after this loop has
        // ended.
        map.OnCommand(id, [this, operation = operation] { OnJoin(operation); });
        map.OnUpdate(id, [this](CCmdUI* ui) { OnUpdateJoin(ui); });
    }
    map.OnUpdate(ID_LINE_END_SCALE_LABEL, [](CCmdUI* ui) { ui->Enable(true); });
    MapLineControls();
    map.OnCommand(ID_LINE_STYLE_PROPERTIES, [this] { OnLineStyleProperties(); });
    map.OnUpdate(ID_LINE_STYLE_PROPERTIES, [this](CCmdUI* ui) {
        const Selection* selection = GetSelection();
        // Enabled for no selection or for one object, the two cases OnLineStyleProperties acts on;
        // with two or more it stays disabled.
        ui->Enable(dynamic_cast<DornelDoc*>(GetDocument()) && (!selection || selection->GetCount() <= 1));
    });
}

// One selected object: the sheet on it; none: the document's defaults.
void CurveCmdTarget::OnLineStyleProperties()
{
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!document)
        return;
    auto* view = dynamic_cast<DornelView*>(GetView());
    QWidget* parent = view ? view->GetWidget() : nullptr;
    Selection* selection = GetSelection();
    if (selection && selection->GetCount() == 1)
        PropertyOutlineDlg::RunOnSelection(document, *selection, parent);
    else if (!selection || selection->IsEmpty())
        PropertyOutlineDlg::RunOnDefaults(document, parent);
}

void CurveCmdTarget::OnUpdateJoin(CCmdUI* ui)
{
    const Selection* selection = GetSelection();
    // A join needs at least two outlines, and all objects must have the same parent.
    ui->Enable(selection && selection->GetCount() >= 2 && selection->ShareParent());
}

void CurveCmdTarget::OnJoin(int operation)
{
    Selection* selection = GetSelection();
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!selection || selection->GetCount() < 2 || !selection->ShareParent() || !document)
        return;
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new JoinCurvesCmd(operation)), selection);
}

// The data travels in a CmdNotifyInfo, where a notify handler finds it as m_pData. The call is
// direct, so the data need only live until it returns. The result tells whether the routing found
// a handler, not the handler's m_lResult.
long SendNotifyToWindow(CCmdTarget* window, UINT id, int code, void* data)
{
    if (!window)
        return 0;
    CmdNotifyInfo info;
    info.m_pData = data;
    return window->OnCmdMsg(id, code, &info, nullptr) ? 1 : 0;
}

long SendNotifyToMainWindow(UINT id, int code, void* data)
{
    CWinApp* app = CWinApp::Get();
    // No application, no main window or one that is not a command target all end as null, and so
    // as 0.
    return SendNotifyToWindow(app ? dynamic_cast<CCmdTarget*>(app->GetMainWnd()) : nullptr, id, code, data);
}
