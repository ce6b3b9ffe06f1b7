/*
 * Connects the transparency commands and the Transparency panel's notifications to the selected
 * objects. The constructor binds each id to a handler; menu states and the dialog share the test
 * in CanTakeTransparency. Swatches chosen in the panel go to the view's selection, while dropped
 * ones go to a temporary selection holding one hit object, and both end in ApplyTo. Geometry
 * travels with a box: gallery entries use a fixed reference box, the dialog uses the object's own.
 */
#include "app/cmdtargets/TransCmdTarget.h"

#include <memory>

#include "app/Tool.h"
#include "dialogs/object/PropertyTrans.h"
#include "app/view/DornelView.h"
#include "commands/SelectionAttributes.h"
#include "document/DornelDoc.h"
#include "app/cmdtargets/SwatchDrop.h"
#include "platform/ui/swatches/CDroppingFill.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/text/TextObject.h"
#include "platform/gdi/fills/CFill.h"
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

// The Transparency panel's notifications.
enum : UINT
{
    kTransparencyPanel = 20300,
    kChosen = 257,
    kDropped = 258,
    kDragCursor = 260,
    kChosenToo = 261,
};
constexpr UINT kTransparencyDropCursor = 17026;

constexpr const char* kTransparencyTool = "TransEditTool";

// IsWebOnly compares these with run-time class names, which spares this code the headers of the
// classes. A class renamed without its entry here would silently stop matching.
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
    map.OnCommand(ID_TRANSPARENCY_DIALOG, [this] { OnTransparencyDialog(); });
    map.OnUpdate(ID_TRANSPARENCY_DIALOG, [this](CCmdUI* ui) {
        ui->Enable(CanTakeTransparency());
        ui->SetCheck(0);
    });
    // The flyout and the tool button are two ids for one action, so they share the handler and
    // always show the same state.
    for (UINT id : {ID_TRANSPARENCY_FLYOUT, ID_TRANSPARENCY_TOOL}) {
        map.OnCommand(id, [this] { OnTransparencyTool(); });
        map.OnUpdate(id, [this](CCmdUI* ui) { OnUpdateTransparencyTool(ui); });
    }
    // Both codes carry the chosen transparency as the notification's data; a notification without
    // data is ignored.
    for (const UINT code : {kChosen, kChosenToo})
        map.OnNotify(kTransparencyPanel, int(code), [this](CmdNotifyInfo& info) {
            if (const auto* transparency = static_cast<const VorelGDI::CFill*>(info.m_pData))
                ApplyTo(*transparency, GetSelection());
        });
    map.OnNotify(kTransparencyPanel, kDropped, [this](CmdNotifyInfo& info) {
        if (const auto* dropping = static_cast<const CDroppingFill*>(info.m_pData))
            info.m_lResult = Drop(*dropping) ? 1 : 0;
    });
    // The result is the cursor to show while dragging: the drop cursor over an object, 0
    // elsewhere. Without data the result is left untouched.
    map.OnNotify(kTransparencyPanel, kDragCursor, [this](CmdNotifyInfo& info) {
        if (info.m_pData)
            info.m_lResult = IsObjectUnderCursor() ? long(kTransparencyDropCursor) : 0;
    });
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

// Text is asked first and its answer is final, so the class table is not consulted for it. Any
// other single object is checked against the table. With no single object, a selection that is not
// empty is enough and its members are not examined.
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

void TransCmdTarget::OnTransparencyDialog()
{
    Selection* selection = GetSelection();
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    // The test for an empty selection must come before the box is read, since that takes the
    // object at index 0.
    if (!selection || selection->IsEmpty() || !document || !CanTakeTransparency())
        return;
    // The same object reads the common transparency before the dialog and applies the new one
    // after it.
    SelectionAttributes attributes(*selection);
    // A common transparency's geometry belongs to the first object's box.
    const CRect box(selection->GetAt(0)->GetBBox(true));
    auto* view = dynamic_cast<DornelView*>(GetView());
    PropertyTrans dialog(document, view ? view->GetWidget() : nullptr);
    dialog.SetTransparency(attributes.GetCommonTransparency(), box);
    if (dialog.DoModal() != IDOK)
        return;
    // The pointer from the dialog is owned here and freed on return. It may be null even after OK,
    // and then the objects keep what they have. The bounds also come from the dialog, not from the
    // box passed in.
    std::unique_ptr<VorelGDI::CFill> transparency(dialog.GetTransparency());
    if (transparency)
        attributes.ApplyTransparency(*transparency, dialog.GetBounds());
}

void TransCmdTarget::OnUpdateTransparencyTool(CCmdUI* ui)
{
    const CRuntimeClass* toolClass = CRuntimeClass::FromName(kTransparencyTool);
    const Tool* current = GetCurrentTool();
    // Stricter than the dialog command: a selection without a single object leaves the tool
    // disabled. It is also disabled and unticked when no class of that name is registered.
    ui->Enable(toolClass && HasSingleSelectedObject() && CanTakeTransparency());
    // The class pointers are compared for identity, so a tool derived from this class would not
    // tick the item.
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
    // Bitmap transparencies are refused here and again in OnAddToStudio.
    ui->Enable(transparency && !transparency->IsNone() && transparency->IsTransparency() &&
               transparency->GetKind() != VorelGDI::CFill::Kind::Bitmap);
}

void TransCmdTarget::OnAddToStudio()
{
    DrawObject* single = GetSingleSelectedObject();
    const VorelGDI::CFill* transparency = single ? single->GetBrushTransparency() : nullptr;
    if (!transparency || transparency->IsNone() || transparency->GetKind() == VorelGDI::CFill::Kind::Bitmap)
        return;
    // The object's own transparency must stay as it is, so a clone is moved onto the reference
    // box. ApplyTo passes that same 1000 by 1000 box when an entry is used later, which lets it
    // fit an object of another size.
    std::unique_ptr<VorelGDI::CFill> copy(transparency->Clone());
    const CRect reference(0, 0, kReferenceSize, kReferenceSize);
    copy->Transform(V2DLtGeneral(reference, single->GetBBox(true)));
    // The kind picks the gallery: flat entries go to the solid table, linear ones to the gradient
    // table, and other kinds to neither.
    if (copy->GetKind() == VorelGDI::CFill::Kind::TransparencyFlat)
        GetAppTransTableSolid().Add(*copy);
    else if (copy->GetKind() == VorelGDI::CFill::Kind::TransparencyLinear)
        GetAppTransTableGradient().Add(*copy);
}

void TransCmdTarget::ApplyTo(const VorelGDI::CFill& transparency, Selection* selection)
{
    // The gallery keeps its transparencies on the reference box.
    if (selection && !selection->IsEmpty())
        SelectionAttributes(*selection).ApplyTransparency(transparency, CRect(0, 0, kReferenceSize, kReferenceSize));
}

bool TransCmdTarget::Drop(const CDroppingFill& dropping)
{
    auto* document = dynamic_cast<IDornelDoc*>(GetDocument());
    Selection hits(document);
    // False means that the hit test did not accept the drop, and the panel gets 0 as its result. A
    // drop that hits no object, or brings no fill, still returns true and changes nothing.
    if (!HitTestSwatchDrop(dropping, GetDornelView(), GetView(), hits))
        return false;
    if (hits.IsEmpty() || !dropping.GetFill())
        return true;
    // The object under the point alone takes it; the view's selection stays.
    Selection only(document, hits.GetAt(0));
    ApplyTo(*dropping.GetFill(), &only);
    return true;
}
