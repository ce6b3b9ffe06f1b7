#include "app/cmdtargets/ObStyleCmdTarget.h"

#include "commands/CmdTransaction.h"
#include "commands/ObjectStyleDetachCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "platform/mfc/CCmdUI.h"

IMPLEMENT_DYNCREATE(ObStyleCmdTarget, BaseCmdTarget)

namespace {

enum : UINT
{
    ID_STYLE_CREATE = 34886,
    ID_STYLE_LOCATE = 34887,
    ID_STYLE_UNLINK = 34888,
};

// Commands whose dialog or studio tab is not built yet.
constexpr UINT kWaitingCommands[] = {
    ID_STYLE_CREATE, // the style attribute editor and the Object Styles tab
    ID_STYLE_LOCATE, // the Object Styles tab
};

} // namespace

ObStyleCmdTarget::ObStyleCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    for (UINT id : kWaitingCommands)
        map.OnUpdate(id, [](CCmdUI* ui) { ui->Enable(FALSE); });
    map.OnCommand(ID_STYLE_UNLINK, [this] { OnUnlink(); });
    map.OnUpdate(ID_STYLE_UNLINK, [this](CCmdUI* ui) { ui->Enable(HasStyledObject()); });
}

bool ObStyleCmdTarget::HasStyledObject() const
{
    const DrawObject* object = GetSingleSelectedObject();
    return object && object->GetObjectStyle();
}

void ObStyleCmdTarget::OnUnlink()
{
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!document || !HasStyledObject())
        return;
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ObjectStyleDetachCmd(true)), GetSelection());
}
