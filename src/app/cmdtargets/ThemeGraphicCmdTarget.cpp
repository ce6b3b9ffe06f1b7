/*
 * Offers two commands on a single selected theme graphic: converting it to ordinary objects and
 * editing its parameters. The update handlers use the same selection tests as the commands, so
 * enabling and execution agree. Conversion runs its steps in one transaction on the document,
 * while editing is left to a dialog.
 */
#include "app/cmdtargets/ThemeGraphicCmdTarget.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/GroupObjectsCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/themegraphics/ThemeGraphicObject.h"
#include "platform/mfc/CCmdUI.h"
#include "themegraphics/ThemeGraphicConvertToDrawObjectsCmd.h"
#include "themegraphics/ui/ThemeGraphicUserParamsDlg.h"
#include "app/view/DornelView.h"

IMPLEMENT_DYNCREATE(ThemeGraphicCmdTarget, BaseCmdTarget)

namespace {
constexpr UINT kConvertToGroup = 34298;
constexpr UINT kEditThemeGraphic = 34302;
} // namespace

ThemeGraphicCmdTarget::ThemeGraphicCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(kConvertToGroup, [this] { OnConvertToGroup(); });
    map.OnUpdate(kConvertToGroup, [this](CCmdUI* ui) { OnUpdateConvertToGroup(ui); });
    map.OnCommand(kEditThemeGraphic, [this] { OnEditThemeGraphic(); });
    map.OnUpdate(kEditThemeGraphic, [this](CCmdUI* ui) { OnUpdateEditThemeGraphic(ui); });
}

ThemeGraphicUser* ThemeGraphicCmdTarget::GetSelectedUser() const
{
    // Exactly one object, neither grouped nor inline, on one spread; two selected graphics already
    // give null.
    Selection* selection = GetSelection();
    if (!selection || selection->GetCount() != 1 || selection->HasGroupedOrInlineObjects() ||
        selection->CountSpreads() != 1)
        return nullptr;
    return dynamic_cast<ThemeGraphicUser*>(selection->GetAt(0));
}

ThemeGraphicObject* ThemeGraphicCmdTarget::GetSelectedObject() const
{
    // Narrower than GetSelectedUser: editing accepts any ThemeGraphicUser with parameters,
    // converting only a ThemeGraphicObject. A null passes through the cast.
    return dynamic_cast<ThemeGraphicObject*>(GetSelectedUser());
}

void ThemeGraphicCmdTarget::OnConvertToGroup()
{
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!GetSelectedObject() || !document)
        return;
    // Opened before the conversion so that converting and grouping belong to the same transaction.
    CmdTransaction transaction(document, CString());
    Kernel::CPtr<SelectionCmd> convert(new ThemeGraphicConvertToDrawObjectsCmd);
    transaction.DoSelectionCmd(convert, GetSelection());
    // Several parts end as one group; a single part stays itself.
    Selection* converted = convert->GetSelection();
    // Three parts are grouped; one part, or no resulting selection, skips this step.
    if (converted && converted->GetCount() > 1) {
        // Grouping works on a copy, so the convert command's own selection is not the one handed
        // on.
        Selection parts(*converted);
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new GroupObjectsCmd), &parts);
    }
}

void ThemeGraphicCmdTarget::OnUpdateConvertToGroup(CCmdUI* ui)
{
    ui->Enable(GetSelectedObject() != nullptr);
}

void ThemeGraphicCmdTarget::OnEditThemeGraphic()
{
    ThemeGraphicUser* user = GetSelectedUser();
    if (!user || !user->HasUserParams())
        return;
    auto* view = dynamic_cast<DornelView*>(GetView());
    // Without a DornelView the dialog has no parent. Its result is not read here.
    ThemeGraphicUserParamsDlg dialog(view ? view->GetWidget() : nullptr, user);
    dialog.DoModal();
}

void ThemeGraphicCmdTarget::OnUpdateEditThemeGraphic(CCmdUI* ui)
{
    ThemeGraphicUser* user = GetSelectedUser();
    ui->Enable(user && user->HasUserParams());
}
