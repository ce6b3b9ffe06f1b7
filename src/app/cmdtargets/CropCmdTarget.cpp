/*
 * Turns the crop commands into a choice of tool or into one transaction on the selected object.
 * The constructor gives all ids of a group the same pair of handlers, so they act and look alike.
 * The handlers look up selection, view and document at each call, because these can change between
 * calls.
 */
#include "app/cmdtargets/CropCmdTarget.h"

#include "app/Tool.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/shapes/CropCmd.h"
#include "commands/web/WebExportInfoCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/mfc/CCmdUI.h"

IMPLEMENT_DYNCREATE(CropCmdTarget, BaseCmdTarget)

namespace {

constexpr UINT kSquareCropIds[] = {35137, 34109, 35135, 34315};
constexpr UINT kIrregularCropIds[] = {35136, 34108};
constexpr UINT kRemoveCropIds[] = {35138, 34110};

// The site check's warning that a cropped picture is published whole.
constexpr DWORD kCropWarning = 4;

} // namespace

CropCmdTarget::CropCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    for (UINT id : kSquareCropIds) {
        map.OnCommand(id, [this] { ChooseTool("RegularCropTool"); });
        map.OnUpdate(id, [this](CCmdUI* ui) { OnUpdateChooseTool(ui, "RegularCropTool"); });
    }
    for (UINT id : kIrregularCropIds) {
        map.OnCommand(id, [this] { ChooseTool("IrregularCropTool"); });
        map.OnUpdate(id, [this](CCmdUI* ui) { OnUpdateChooseTool(ui, "IrregularCropTool"); });
    }
    for (UINT id : kRemoveCropIds) {
        map.OnCommand(id, [this] { OnRemoveCrop(); });
        map.OnUpdate(id, [this](CCmdUI* ui) { OnUpdateRemoveCrop(ui); });
    }
}

void CropCmdTarget::ChooseTool(const char* className)
{
    auto* view = dynamic_cast<DornelView*>(GetView());
    // The tool needs a single object to work on; with none or several selected the current tool
    // stays.
    const DrawObject* single = GetSingleSelectedObject();
    // The tools live in a library above this one: found by name.
    if (const CRuntimeClass* toolClass = CRuntimeClass::FromName(className); view && toolClass && single)
        view->SetCurrentToolByClass(toolClass, true, true);
}

void CropCmdTarget::OnUpdateChooseTool(CCmdUI* ui, const char* className)
{
    const DrawObject* single = GetSingleSelectedObject();
    const CRuntimeClass* toolClass = CRuntimeClass::FromName(className);
    const Tool* current = GetCurrentTool();
    ui->Enable(toolClass && single && single->CanCrop());
    // The check follows the view's current tool even while the command itself is disabled, for
    // instance after the selection was dropped.
    ui->SetCheck(toolClass && current && current->GetRuntimeClass() == toolClass ? 1 : 0);
}

void CropCmdTarget::OnUpdateRemoveCrop(CCmdUI* ui)
{
    const DrawObject* single = GetSingleSelectedObject();
    ui->Enable(single && single->HasClipArea());
}

void CropCmdTarget::OnRemoveCrop()
{
    DrawObject* single = GetSingleSelectedObject();
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    // Tested again because a command can arrive without a preceding update.
    if (!single || !single->HasClipArea() || !document)
        return;
    CmdTransaction transaction(document, CString());
    // An empty curve as the crop area is what takes the crop away.
    Kernel::CPtr<SelectionCmd> command(new CropCmd(0, V2DPolyCurve(), 0));
    transaction.DoSelectionCmd(command, GetSelection());
    // With the crop gone the warning no longer applies to this object, so its stored action is
    // cleared too.
    ClearObjectWebErrorAction(*single, kCropWarning);
}
