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
    // Text frames, plain and HTML.
    {34541, "FrameTool"},
    {34542, "FrameTool"},
    {35226, "FrameTool"},
    {34543, "FrameTool"},
    {34544, "FrameTool"},
    // The picture-frame shapes are the insert target's (with their shape).
    {35152, "LineTool"},
    // The Artistic Text flyout's own face is the artistic text tool.
    {34068, "ArtTextTool"},
    {35128, "ArtTextTool"},
    {35154, "PathTextBezierTool"},
    {35155, "PathTextFreehandTool"},
    {35156, "PathTextLineTool"},
    // Straight and elbow connectors: one tool, the type by the command.
    {35132, "ConnectorTool"},
    {35133, "ConnectorTool"},
    {35170, "PortTool"},
};

// Commands that choose a shape tool and the shape it makes.
struct ShapeChoice
{
    UINT first;
    UINT last;
    const char* className;
};

constexpr ShapeChoice kShapeChoices[] = {
    {35171, 35181, "QShapeTool"},
    {35194, 35218, "QShapeTool"},
    {35182, 35193, "QSFrameTool"},
};

} // namespace

ToolCmdTarget::ToolCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    for (const ToolChoice& choice : kToolChoices) {
        map.OnCommand(choice.id, [this, choice] { ChooseTool(choice.className, choice.id); });
        map.OnUpdate(choice.id, [this, choice](CCmdUI* ui) {
            UpdateToolChoice(ui, choice.className, choice.id);
            if (choice.needsEffectsObject) {
                const DrawObject* single = GetSingleSelectedObject();
                ui->Enable(single && single->CanHaveLayerEffects());
            }
        });
    }
    // The shape tools take the shape from the command that chooses them.
    for (const ShapeChoice& choice : kShapeChoices) {
        map.OnCommandRange(choice.first, choice.last,
                           [this, name = choice.className](UINT id) { ChooseTool(name, id); });
        map.OnUpdateRange(choice.first, choice.last, [this, name = choice.className](CCmdUI* ui) {
            UpdateToolChoice(ui, name, ui->GetCommandID());
        });
    }
}

void ToolCmdTarget::ChooseTool(const char* className, UINT commandId)
{
    ToolByName::Choose(GetView(), className, commandId);
}

void ToolCmdTarget::UpdateToolChoice(CCmdUI* ui, const char* className, UINT commandId)
{
    ToolByName::Update(ui, GetView(), className, commandId);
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
