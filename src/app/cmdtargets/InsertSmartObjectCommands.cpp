// Edit Smart Object: the web-resources page of the selected smart object
// (a part of InsertCmdTarget).
#include "app/cmdtargets/InsertCmdTarget.h"

#include <memory>

#include "app/DornelApp.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/EditObjectCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/objects/IWebServiceObject.h"
#include "web/objects/ui/CWebServiceDlg.h"

namespace {
constexpr UINT ID_EDIT_SMART_OBJECT = 34310;
constexpr UINT IDS_TEMPLATE_SMART_OBJECT = 6848;
} // namespace

void InsertCmdTarget::MapSmartObjectCommands()
{
    // Both handlers capture this, so the mapped command acts on whatever object is selected when
    // it runs.
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_EDIT_SMART_OBJECT, [this] { OnEditSmartObject(); });
    map.OnUpdate(ID_EDIT_SMART_OBJECT, [this](CCmdUI* ui) {
        // With the feature off the handler makes no call on ui, so the item's state is not decided
        // here.
        if (DornelApp::IsSmartObjectEnabled())
            ui->Enable(dynamic_cast<IWebServiceObject*>(GetSingleSelectedObject()) != nullptr);
    });
}

void InsertCmdTarget::OnEditSmartObject()
{
    // The cast gives null both for no single object and for an object of another kind, so one test
    // below covers both.
    auto* object = dynamic_cast<IWebServiceObject*>(GetSingleSelectedObject());
    DornelDoc* document = GetDornelDocument();
    DornelView* view = GetPageView();
    if (!DornelApp::IsSmartObjectEnabled() || !object || !document)
        return;
    QWidget* parent = view ? view->GetWidget() : nullptr;
    if (object->GetNeedsReplacement())
        MessageBoxService::Show(IDS_TEMPLATE_SMART_OBJECT, MB_OK | MB_ICONINFORMATION, parent);
    // The page's choices go into a copy: the edit is one undo step.
    std::unique_ptr<IWebServiceObject> edited(static_cast<IWebServiceObject*>(object->Clone()));
    // The dialog is given the clone. On Cancel the unique_ptr deletes it and the object in the
    // document stays as it was.
    CWebServiceDlg dialog(WebServiceKind::SmartObjectEdit, document, edited.get(), nullptr, nullptr, nullptr, parent);
    if (dialog.DoModal() != IDOK)
        return;
    // Cleared only after OK and only on the copy, so a cancelled edit leaves the live object's
    // flag set.
    edited->SetNeedsReplacement(false);
    edited->InvalidatePreview(0);
    // The command is run on exactly this object, through a selection built here and not the view's
    // own.
    Selection only(document, object);
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(
        Kernel::CPtr<SelectionCmd>(new EditObjectCmd(edited.release(), object, CString(u"Edit Smart Object"))),
        &only);
}
