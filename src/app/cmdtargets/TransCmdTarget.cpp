#include "app/cmdtargets/TransCmdTarget.h"

#include <memory>

#include "app/Tool.h"
#include "app/view/DornelView.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/text/TextObject.h"
#include "platform/gdi/CFill.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CCmdUI.h"
#include "settings/AppFillTables.h"

IMPLEMENT_DYNCREATE(TransCmdTarget, BaseCmdTarget)

namespace {

enum : UINT
{
    ID_TRANSPARENCY_DIALOG = 34532,
    ID_TRANSPARENCY_FLYOUT = 35279,
    ID_TRANSPARENCY_TOOL = 35141,
    ID_ADD_TRANSPARENCY_TO_STUDIO = 34504,
};

constexpr const char* kTransparencyTool = "TransEditTool";

constexpr const char* kWebOnlyClasses[] = {
    "IFrameObject",      "AnimatedGIFObject", "NavBarObject",        "ThemeGraphicObject", "HTMLFragmentObject",
    "WebFormObject",     "WebFormBaseObject", "HotSpot",             "RolloverObject",     "PopupRolloverObject",
    "YoutubeObject",     "GoogleMapsObject",  "RemotePictureObject",
};

// Gallery entries are kept on a box of this size at the origin.
constexpr int kReferenceSize = 1000;

} // namespace

TransCmdTarget::TransCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    // The transparency dialog comes with the property dialogs.
    map.OnUpdate(ID_TRANSPARENCY_DIALOG, [](CCmdUI* ui) {
        ui->Enable(false);
        ui->SetCheck(0);
    });
    for (UINT id : {ID_TRANSPARENCY_FLYOUT, ID_TRANSPARENCY_TOOL}) {
        map.OnCommand(id, [this] { OnTransparencyTool(); });
        map.OnUpdate(id, [this](CCmdUI* ui) { OnUpdateTransparencyTool(ui); });
    }
    map.OnCommand(ID_ADD_TRANSPARENCY_TO_STUDIO, [this] { OnAddToStudio(); });
    map.OnUpdate(ID_ADD_TRANSPARENCY_TO_STUDIO, [this](CCmdUI* ui) { OnUpdateAddToStudio(ui); });
}

bool TransCmdTarget::IsWebOnly(const DrawObject* object)
{
    for (const char* name : kWebOnlyClasses)
        if (DrawObject::IsKindOfNamed(object, name))
            return true;
    return false;
}

bool TransCmdTarget::CanTakeTransparency() const
{
    const DrawObject* single = GetSingleSelectedObject();
    if (const auto* text = dynamic_cast<const TextObject*>(single))
        return text->CanHaveTransparency();
    if (single)
        return !IsWebOnly(single);
    const Selection* selection = GetSelection();
    return selection && !selection->IsEmpty();
}

void TransCmdTarget::OnUpdateTransparencyTool(CCmdUI* ui)
{
    const CRuntimeClass* toolClass = CRuntimeClass::FromName(kTransparencyTool);
    const Tool* current = GetCurrentTool();
    ui->Enable(toolClass && HasSingleSelectedObject() && CanTakeTransparency());
    ui->SetCheck(toolClass && current && current->GetRuntimeClass() == toolClass ? 1 : 0);
}

void TransCmdTarget::OnTransparencyTool()
{
    auto* view = dynamic_cast<DornelView*>(GetView());
    // The tools live in a library above this one: found by name.
    if (const CRuntimeClass* toolClass = CRuntimeClass::FromName(kTransparencyTool); view && toolClass)
        view->SetCurrentToolByClass(toolClass, true, true);
}

void TransCmdTarget::OnUpdateAddToStudio(CCmdUI* ui)
{
    const DrawObject* single = GetSingleSelectedObject();
    const VorelGDI::CFill* transparency = single ? single->GetBrushTransparency() : nullptr;
    ui->Enable(transparency && !transparency->IsNone() && transparency->IsTransparency() &&
               transparency->GetKind() != VorelGDI::CFill::Kind::Bitmap);
}

void TransCmdTarget::OnAddToStudio()
{
    DrawObject* single = GetSingleSelectedObject();
    const VorelGDI::CFill* transparency = single ? single->GetBrushTransparency() : nullptr;
    if (!transparency || transparency->IsNone() || transparency->GetKind() == VorelGDI::CFill::Kind::Bitmap)
        return;
    std::unique_ptr<VorelGDI::CFill> copy(transparency->Clone());
    const CRect reference(0, 0, kReferenceSize, kReferenceSize);
    copy->Transform(V2DLtGeneral(reference, single->GetBBox(true)));
    if (copy->GetKind() == VorelGDI::CFill::Kind::TransparencyFlat)
        GetAppTransTableSolid().Add(*copy);
    else if (copy->GetKind() == VorelGDI::CFill::Kind::TransparencyLinear)
        GetAppTransTableGradient().Add(*copy);
}
