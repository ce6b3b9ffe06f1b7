#include "app/cmdtargets/ToolCmdTarget.h"

#include "app/Tool.h"
#include "app/cmdtargets/ToolByName.h"
#include "app/view/DornelView.h"
#include "model/DrawObject.h"
#include "platform/mfc/CCmdUI.h"

IMPLEMENT_DYNCREATE(ToolCmdTarget, BaseCmdTarget)

namespace {

// A command that chooses a tool, and the tool's class.
struct ToolChoice
{
    UINT id;
    const char* className;
    // Enabled only while one object that takes layer effects is selected.
    bool needsEffectsObject = false;
};

constexpr ToolChoice kToolChoices[] = {
    {35220, "RotateTool"},
    {35446, "ZoomTool"},
    {34910, "PanTool"},
    {35224, "ShadowTool", true},
    {35127, "ArcTool"},
    {35129, "BezierTool"},
    {35142, "FreehandTool"},
    // The Line flyout's own face is the pencil.
    {35153, "FreehandTool"},
};

} // namespace

ToolCmdTarget::ToolCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    for (const ToolChoice& choice : kToolChoices) {
        map.OnCommand(choice.id, [this, name = choice.className] { ChooseTool(name); });
        map.OnUpdate(choice.id, [this, choice](CCmdUI* ui) {
            UpdateToolChoice(ui, choice.className);
            if (choice.needsEffectsObject) {
                const DrawObject* single = GetSingleSelectedObject();
                ui->Enable(single && single->CanHaveLayerEffects());
            }
        });
    }
}

void ToolCmdTarget::ChooseTool(const char* className)
{
    ToolByName::Choose(GetView(), className);
}

void ToolCmdTarget::UpdateToolChoice(CCmdUI* ui, const char* className)
{
    ToolByName::Update(ui, GetView(), className);
}

void ToolCmdTarget::Init()
{
    auto* view = dynamic_cast<DornelView*>(GetView());
    // The tools live in a library above this one: found by name.
    const CRuntimeClass* selectTool = CRuntimeClass::FromName("SelectTool");
    // A class that cannot make a tool leaves the view's tool as it is.
    if (!view || !selectTool || !view->GetToolManager().GetTool(selectTool))
        return;
    view->GetToolManager().SetCurrentToolClass(selectTool);
    view->SetCurrentToolByClass(selectTool, true, true);
}
