#include "app/cmdtargets/ToolCmdTarget.h"

#include "app/IShapeCommandTool.h"
#include "app/Tool.h"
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
        map.OnCommand(choice.id, [this, name = choice.className] { ChooseTool(name); });
        map.OnUpdate(choice.id, [this, choice](CCmdUI* ui) {
            UpdateToolChoice(ui, choice.className);
            if (choice.needsEffectsObject) {
                const DrawObject* single = GetSingleSelectedObject();
                ui->Enable(single && single->CanHaveLayerEffects());
            }
        });
    }
    // The shape tools hear which shape to make before they are made current.
    for (const ShapeChoice& choice : kShapeChoices) {
        auto shapeTool = [this, name = choice.className]() -> std::pair<Tool*, IShapeCommandTool*> {
            auto* view = dynamic_cast<DornelView*>(GetView());
            const CRuntimeClass* toolClass = CRuntimeClass::FromName(name);
            Tool* tool = view && toolClass ? view->GetToolManager().GetTool(toolClass) : nullptr;
            return {tool, dynamic_cast<IShapeCommandTool*>(tool)};
        };
        map.OnCommandRange(choice.first, choice.last, [this, shapeTool, name = choice.className](UINT id) {
            if (IShapeCommandTool* tool = shapeTool().second) {
                tool->SetShapeCommand(id);
                ChooseTool(name);
            }
        });
        map.OnUpdateRange(choice.first, choice.last, [this, shapeTool](CCmdUI* ui) {
            auto* view = dynamic_cast<DornelView*>(GetView());
            const auto [tool, shapes] = shapeTool();
            ui->Enable(shapes != nullptr);
            ui->SetCheck(shapes && view && view->GetCurrentTool() == tool &&
                                 shapes->GetShapeCommand() == ui->GetCommandID()
                             ? 1
                             : 0);
        });
    }
}

void ToolCmdTarget::ChooseTool(const char* className)
{
    auto* view = dynamic_cast<DornelView*>(GetView());
    if (const CRuntimeClass* toolClass = CRuntimeClass::FromName(className); view && toolClass)
        view->SetCurrentToolByClass(toolClass, true, true);
}

void ToolCmdTarget::UpdateToolChoice(CCmdUI* ui, const char* className)
{
    auto* view = dynamic_cast<DornelView*>(GetView());
    const Tool* current = view ? view->GetCurrentTool() : nullptr;
    const CRuntimeClass* toolClass = CRuntimeClass::FromName(className);
    ui->Enable(toolClass != nullptr);
    ui->SetCheck(current && toolClass && current->GetRuntimeClass() == toolClass ? 1 : 0);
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
