#include "app/cmdtargets/ObStyleCmdTarget.h"

#include <QWidget>

#include "commands/CmdTransaction.h"
#include "commands/ObjectStyleApplyCmd.h"
#include "commands/ObjectStyleDetachCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/shapes/GroupObject.h"
#include "model/styles/ObStyle.h"
#include "platform/ui/CView.h"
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

// The Object Styles gallery's notifications.
constexpr UINT kStyleGallery = 31032;
constexpr int kDragCursorCode = 264;
constexpr int kAppliedCode = 265;
constexpr long kStyleDropCursor = 17024;

} // namespace

ObStyleCmdTarget::ObStyleCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    for (UINT id : kWaitingCommands)
        map.OnUpdate(id, [](CCmdUI* ui) { ui->Enable(FALSE); });
    map.OnCommand(ID_STYLE_UNLINK, [this] { OnUnlink(); });
    map.OnUpdate(ID_STYLE_UNLINK, [this](CCmdUI* ui) { ui->Enable(HasStyledObject()); });
    // No cursor of our own answers the system's "no" cursor.
    map.OnNotify(kStyleGallery, kDragCursorCode,
                 [this](CmdNotifyInfo& info) { info.m_lResult = IsObjectUnderCursor() ? kStyleDropCursor : 0; });
    map.OnNotify(kStyleGallery, kAppliedCode,
                 [this](CmdNotifyInfo& info) { OnStyleApplied(static_cast<ObStyle*>(info.m_pData)); });
}

void ObStyleCmdTarget::OnStyleApplied(ObStyle* style)
{
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    CView* view = GetView();
    QWidget* page = view ? view->GetWidget() : nullptr;
    const DrawObject* object = GetSingleSelectedObject();
    // Only what the user is working on in the page takes a style.
    if (!style || !document || !page || !page->hasFocus() || !object || dynamic_cast<const GroupObject*>(object))
        return;
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ObjectStyleApplyCmd(style, view, 0)), GetSelection());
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
