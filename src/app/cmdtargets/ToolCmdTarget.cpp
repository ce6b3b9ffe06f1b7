#include "app/cmdtargets/ToolCmdTarget.h"

#include "app/Tool.h"
#include "app/cmdtargets/ToolByName.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/text/PathTextEditCmd.h"
#include "commands/SelectionHints.h"
#include "commands/shapes/WarpCmd.h"
#include "commands/text/WrapperPlacement.h"
#include "commands/shapes/WarpEditCmd.h"
#include "commands/objects/ThreeDCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/shapes/CanTake3DEffect.h"
#include "model/shapes/ThreeDObject.h"
#include "model/shapes/WarpObject.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/ui/DornelLayerEffectsDlg.h"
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
    // The command names no flavour of the tool: it keeps the one it had
    // last and counts as pressed whenever the tool is current.
    bool keepsFlavour = false;
};

constexpr ToolChoice kToolChoices[] = {
    // The pointer, and the Selection flyout's own face.
    {34993, "SelectTool"},
    {34994, "SelectTool"},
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
    // Straight and elbow connectors: one tool, the type by the command; the
    // Connector flyout's own face draws straight ones.
    {34105, "ConnectorTool"},
    {35132, "ConnectorTool"},
    {35133, "ConnectorTool"},
    {35170, "PortTool"},
    // The QuickShape flyout's own face, before a shape from it has been
    // chosen: the shape tool with the shape it had last.
    {35225, "QShapeTool", false, true},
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

constexpr UINT kFilterEffects = 34508;
constexpr UINT kInstantThreeD = 34502;
constexpr UINT kWarpFlyout = 35233;
constexpr UINT kWarp = 35325;
constexpr UINT kPathText = 34275;
constexpr LONG kHintPreviewMade = 8;
// "Path - None", then the presets in the order of the preset list.
constexpr UINT kPathNone = 38300;
constexpr UINT kPathLast = 38308;
constexpr LONG kHintSelectionChanged = 3;
constexpr LONG kHintAfterChange = 7;

} // namespace

ToolCmdTarget::ToolCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    for (const ToolChoice& choice : kToolChoices) {
        const UINT flavour = choice.keepsFlavour ? 0 : choice.id;
        map.OnCommand(choice.id, [this, choice, flavour] { ChooseTool(choice.className, flavour); });
        map.OnUpdate(choice.id, [this, choice, flavour](CCmdUI* ui) {
            UpdateToolChoice(ui, choice.className, flavour);
            if (choice.needsEffectsObject) {
                const DrawObject* single = GetSingleSelectedObject();
                ui->Enable(single && single->CanHaveLayerEffects());
            }
        });
    }
    map.OnCommand(kFilterEffects, [this] { OnFilterEffects(); });
    map.OnUpdate(kFilterEffects, [this](CCmdUI* ui) { ui->Enable(SelectionTakesEffects()); });
    map.OnCommand(kInstantThreeD, [this] { OnInstantThreeD(); });
    map.OnUpdate(kInstantThreeD, [this](CCmdUI* ui) { ui->Enable(m_bThreeDAllowed); });
    map.OnCommand(kPathText, [this] {
        const auto* pathText = dynamic_cast<const PathTextObject*>(GetSingleSelectedObject());
        OnPathTextPreset(pathText ? kPathNone + 1 + UINT(std::max(pathText->GetStyleID(), 0)) : kPathNone);
    });
    map.OnUpdate(kPathText, [this](CCmdUI* ui) {
        ui->Enable(dynamic_cast<const ArtTextObject*>(GetSingleSelectedObject()) != nullptr);
    });
    map.OnCommandRange(kPathNone, kPathLast, [this](UINT id) { OnPathTextPreset(id); });
    map.OnUpdateRange(kPathNone, kPathLast, [this](CCmdUI* ui) {
        const DrawObject* single = GetSingleSelectedObject();
        ui->Enable(dynamic_cast<const ArtTextObject*>(single) != nullptr);
        const auto* pathText = dynamic_cast<const PathTextObject*>(single);
        ui->SetCheck(pathText && int(ui->GetCommandID()) - int(kPathNone + 1) == pathText->GetStyleID());
    });
    for (const UINT id : {kWarpFlyout, kWarp}) {
        map.OnCommand(id, [this] { OnApplyWarp(); });
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(CanWarpSelection()); });
    }
    map.OnCommandRange(WarpObject::IdMeshWarpNone, WarpObject::IdMeshWarpWaveInvert,
                       [this](UINT id) { OnMeshWarpPreset(id); });
    map.OnUpdateRange(WarpObject::IdMeshWarpNone, WarpObject::IdMeshWarpWaveInvert, [this](CCmdUI* ui) {
        if (ui->GetCommandID() != WarpObject::IdReattachMeshWarp) {
            ui->Enable(CanWarpSelection());
            return;
        }
        DrawObject* single = GetSingleSelectedObject();
        ui->Enable(single && !dynamic_cast<WarpObject*>(single) && FindParkedWarp(*single));
        ui->SetCheck(0);
    });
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

bool ToolCmdTarget::SelectionTakesEffects() const
{
    const Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty())
        return false;
    for (int i = 0; i < selection->GetCount(); ++i)
        if (!selection->GetAt(i)->CanHaveLayerEffects())
            return false;
    return true;
}

void ToolCmdTarget::OnUpdate(CView* sender, LONG hint, CObject* hintObject)
{
    if (hint == kHintSelectionChanged || hint == kHintAfterChange)
        m_bThreeDAllowed = SelectionTakesThreeD();
    BaseCmdTarget::OnUpdate(sender, hint, hintObject);
}

bool ToolCmdTarget::SelectionTakesThreeD() const
{
    const Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty())
        return false;
    for (int i = 0; i < selection->GetCount(); ++i)
        if (!CanTake3DEffect(*selection->GetAt(i), true))
            return false;
    return true;
}

void ToolCmdTarget::OnFilterEffects()
{
    Selection* selection = GetSelection();
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!selection || selection->IsEmpty() || !document)
        return;
    SelectThreeDParent();
    QWidget* view = GetView() ? GetView()->GetWidget() : nullptr;
    DornelLayerEffectsDlg dialog(document, GetSelection(), view ? view->window() : nullptr);
    dialog.DoModal();
}

void ToolCmdTarget::OnInstantThreeD()
{
    Selection* selection = GetSelection();
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!selection || selection->IsEmpty() || !document)
        return;
    SelectThreeDParent();
    selection = GetSelection();
    const Selection objects(*selection);
    {
        CmdTransaction transaction(document, CString());
        // Effects taken off earlier come back as they were; the rest get new
        // ones.
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ThreeDCmd(ThreeDCmd::PutBack)), selection);
        for (int i = 0; i < objects.GetCount(); ++i) {
            DrawObject* object = objects.GetAt(i);
            if (!object->GetParent() || dynamic_cast<ThreeDObject*>(object) ||
                dynamic_cast<ThreeDObject*>(object->GetParent()))
                continue;
            Selection one(document, object);
            transaction.DoSelectionCmd(
                Kernel::CPtr<SelectionCmd>(new ThreeDCmd(ThreeDCmd::DefaultParametersFor(*object))), &one);
        }
    }
    // A new effect shows nothing until its picture is rendered.
    for (int i = 0; i < objects.GetCount(); ++i) {
        DrawObject* object = objects.GetAt(i);
        auto* solid = dynamic_cast<ThreeDObject*>(object);
        if (!solid)
            solid = dynamic_cast<ThreeDObject*>(object->GetParentDrawObject());
        // The first pass feeds the content to the effect, the next renders.
        for (int tries = 3; solid && tries > 0 && !solid->IsPreviewUpToDate(); --tries)
            solid->UpdatePreview(solid->Get3dResolution(), true);
        // The views redrew only the flat object's box while the effect was
        // fed; the solid reaches further.
        if (solid)
            document->UpdateAllViews(nullptr, kHintPreviewMade, solid);
    }
}

void ToolCmdTarget::OnPathTextPreset(UINT id)
{
    auto* text = dynamic_cast<ArtTextObject*>(GetSingleSelectedObject());
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!text || !document)
        return;
    const bool onPath = dynamic_cast<PathTextObject*>(text) != nullptr;
    if (id == kPathNone && !onPath)
        return;
    const int kind = id == kPathNone ? PathTextEditCmd::RemovePathFromText
                     : onPath        ? PathTextEditCmd::FitTextToPresetAgain
                                     : PathTextEditCmd::FitTextToPreset;
    const int preset = id == kPathNone ? -1 : int(id - (kPathNone + 1));
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(
        Kernel::CPtr<SelectionCmd>(new PathTextEditCmd(kind, false, preset, nullptr, true)), GetSelection());
}

bool ToolCmdTarget::CanWarpSelection() const
{
    const DrawObject* single = GetSingleSelectedObject();
    return single && (dynamic_cast<const WarpObject*>(single) || WarpCmd::CanWarp(*single));
}

WarpObject* ToolCmdTarget::FindParkedWarp(DrawObject& object)
{
    return dynamic_cast<WarpObject*>(WrapperPlacement::FindParked(object, RUNTIME_CLASS(WarpObject)));
}

void ToolCmdTarget::RunWarpCmd(UINT kind, int preset)
{
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!document || !GetSelection())
        return;
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new WarpCmd(kind, preset)), GetSelection());
}

void ToolCmdTarget::OnApplyWarp()
{
    DrawObject* object = GetSingleSelectedObject();
    if (!object || dynamic_cast<WarpObject*>(object) || !WarpCmd::CanWarp(*object))
        return;
    RunWarpCmd(FindParkedWarp(*object) ? WarpCmd::PutBack : WarpCmd::Apply, 0);
    ChooseTool("WarpEditTool", kWarp);
}

void ToolCmdTarget::OnMeshWarpPreset(UINT id)
{
    DrawObject* object = GetSingleSelectedObject();
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!object || !document)
        return;
    auto* warp = dynamic_cast<WarpObject*>(object);
    if (id == WarpObject::IdMeshWarpNone) {
        if (warp)
            RunWarpCmd(WarpCmd::RemoveAndPark, 0);
        return;
    }
    if (id == WarpObject::IdReattachMeshWarp) {
        if (!warp && WarpCmd::CanWarp(*object))
            RunWarpCmd(WarpCmd::PutBack, 0);
        return;
    }
    if (warp && warp->GetMesh()) {
        // The edit step keeps the mesh as it was; the preset then reshapes it.
        CmdTransaction transaction(document, CString());
        transaction.DoSelectionCmd(
            Kernel::CPtr<SelectionCmd>(new WarpEditCmd(WarpCmd::ResetMeshOutline, *warp->GetMesh())), GetSelection());
        document->UpdateAllViews(nullptr, SelectionHint::BeforeChange, GetSelection());
        warp->ApplyEnvelopeStyle(id);
        document->UpdateAllViews(nullptr, SelectionHint::AfterChange, GetSelection());
        return;
    }
    if (!warp && WarpCmd::CanWarp(*object)) {
        RunWarpCmd(WarpCmd::Apply, int(id));
        ChooseTool("WarpEditTool", id);
    }
}
