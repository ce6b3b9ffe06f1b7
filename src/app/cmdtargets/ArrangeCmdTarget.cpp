/*
 * Connects arrange menu ids to handlers that test the current selection and then change it. The
 * constructor fills the message map with lambdas: update lambdas set the state of a menu item, and
 * command lambdas call the handlers, which test again before they act. Changes mostly go out as
 * selection commands, through RunOnSelection or a CmdTransaction, while the two special-spread
 * moves relink objects directly and clear the undo history. The class keeps no selection of its
 * own but fetches view, document and selection on every call. Handlers that call
 * SelectThreeDParent do so before their selection tests, because that call can change what is
 * selected.
 */
#include "app/cmdtargets/ArrangeCmdTarget.h"

#include <vector>

#include "app/Tool.h"
#include "app/view/AttachedObjectDetacher.h"
#include "app/view/DornelView.h"
#include "commands/objects/AlignItemsCmd.h"
#include "commands/objects/ArrangeSelectionCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/shapes/CombineCurvesCmd.h"
#include "commands/text/GlyphObjectCmd.h"
#include "commands/objects/GroupObjectsCmd.h"
#include "commands/objects/LockObjectsCmd.h"
#include "commands/shapes/MakeLogoCmd.h"
#include "commands/SelectionHints.h"
#include "commands/objects/SizeItemsCmd.h"
#include "commands/shapes/SplitCurvesCmd.h"
#include "commands/objects/ThreeDCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "commands/objects/UngroupObjectsCmd.h"
#include "commands/text/WrapSettingsCmd.h"
#include "dialogs/AlignDialog.h"
#include "dialogs/ObjectSizeDialog.h"
#include "dialogs/WrapSettingsDialog.h"
#include "dialogs/text/GlyphObjectPropertiesDlg.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/PasteboardSpread.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ThreeDObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/visitors/SelectAllVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/mfc/CCmdUI.h"
#include "settings/AppAttributesMgr.h"
#include "platform/story/selection/CSelection.h"
#include "ui/panels/SendToLayerDlg.h"
#include "web/export/commands/AttachToBottomCmd.h"

IMPLEMENT_DYNCREATE(ArrangeCmdTarget, BaseCmdTarget)

namespace {

// The underlying type is UINT so that the ids pass to the message map without a cast. The values
// are the link to the menus and do not follow one another, so loops over ids list them by name.
enum : UINT
{
    ID_ARRANGE_BACK_ONE = 34048,
    ID_ARRANGE_TO_FRONT = 34049,
    ID_COMBINE_CURVES = 34050,
    ID_FLIP_HORIZONTAL = 34051,
    ID_FLIP_VERTICAL = 34052,
    ID_FORWARD_ONE = 34053,
    ID_GROUP_OBJECTS = 34054,
    ID_LOCK_OBJECTS = 34055,
    ID_BRING_BACK_SPECIAL_1 = 34056,
    ID_BRING_BACK_SPECIAL_2 = 34057,
    ID_ROTATE_LEFT = 34058,
    ID_ROTATE_RIGHT = 34059,
    ID_SWITCH_TO_LAYER = 34060,
    ID_MOVE_TO_SPECIAL_1 = 34061,
    ID_MOVE_TO_SPECIAL_2 = 34062,
    ID_ARRANGE_TO_BACK = 34063,
    ID_SIZE_OBJECTS = 34064,
    ID_ALIGN_OBJECTS = 34045,
    ID_ATTACH_TO_BOTTOM = 34046,
    ID_AUTOSELECT_LAYER = 34047,
    ID_WRAP_SETTINGS = 34067,
    ID_CONVERT_TO_LOGO = 34114,
    ID_ATTACHED_BOTTOM = 34545,
    ID_ATTACHED_LEFT = 34548,
    ID_ATTACHED_MIDDLE = 34549,
    ID_ATTACHED_RIGHT = 34550,
    ID_ATTACHED_TOP = 34551,
    ID_ATTACH_TO_TEXT = 34553,
    ID_REMOVE_WRAP = 34969,
    ID_EDIT_WRAP = 35431,
    ID_WRAP_NONE = 35432,
    ID_WRAP_SQUARE = 35433,
    ID_WRAP_TIGHT = 35434,
    ID_ATTACHED_PROPERTIES = 35453,
    // First to last is a closed range of 20 ids, 38100 to 38119, registered as one range.
    // OnSendToLayer works out the layer from the distance to the first id, so the range has to
    // stay unbroken.
    ID_SEND_TO_LAYER_FIRST = 38100,
    ID_SEND_TO_LAYER_LAST = 38119,
    ID_SEND_TO_LAYER_DIALOG = 38120,
};

constexpr UINT IDS_GROUP_OBJECTS = 1251;
constexpr UINT IDS_LOCK_OBJECTS = 1253;
constexpr UINT IDS_UNGROUP_LOGO = 1282;
constexpr UINT IDS_SPLIT_CURVES = 1283;
constexpr UINT IDS_UNGROUP_OBJECTS = 1288;
constexpr UINT IDS_UNLOCK_OBJECTS = 1289;
constexpr UINT IDS_COMBINE_CURVES = 1244;

// These numbers go to WrapSettingsCmd unchanged by way of OnWrap.
constexpr long kWrapNone = 0;
constexpr long kWrapSquare = 2;
constexpr long kWrapTight = 3;

bool AppSettingOn(const char16_t* key)
{
    // Starting at 0 means that a key for which Get leaves the value untouched reads as off. Any
    // nonzero number counts as on.
    int value = 0;
    GetAppAttributes()->Get(CString(key), value);
    return value != 0;
}

// A parent that is a layer of a page, not of a form or merge area.
bool OnPageLayer(const DrawObject* object)
{
    // A null object or one without a parent gives false, so callers can pass what they have
    // without testing it first.
    const DrawObject* parent = object ? object->GetParentDrawObject() : nullptr;
    return parent && DrawObject::IsKindOfNamed(parent, "Layer") && !parent->GetInnerSpread();
}

// Gives null in three cases: no object, no placeholder for it in text, or a placeholder that is
// not a GlyphObject. Callers need just the one null test.
GlyphObject* GlyphOf(const DrawObject* object)
{
    return object ? dynamic_cast<GlyphObject*>(object->GetAnchorPlaceHolder()) : nullptr;
}

} // namespace

ArrangeCmdTarget::ArrangeCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    // Shared by several ids below. The lambdas capture this and read the selection when the menu
    // asks, not when the map is filled.
    const auto arrangeable = [this](CCmdUI* ui) { ui->Enable(IsArrangeable()); };
    const auto hasObjects = [this](CCmdUI* ui) { ui->Enable(HasObjects()); };
    // Commands whose dialog is not part of the program yet.

    const std::pair<UINT, int> orders[] = {{ID_ARRANGE_TO_BACK, ArrangeSelectionCmd::SendToBack},
                                           {ID_ARRANGE_TO_FRONT, ArrangeSelectionCmd::BringToFront},
                                           {ID_ARRANGE_BACK_ONE, ArrangeSelectionCmd::SendBackOne},
                                           {ID_FORWARD_ONE, ArrangeSelectionCmd::BringForwardOne}};
    // The capture is written kind = kind because a structured binding cannot be captured by its
    // plain name before C++20. It also gives each handler its own copy, which outlives the local
    // table.
    for (const auto& [id, kind] : orders) {
        map.OnCommand(id, [this, kind = kind] { Arrange(kind); });
        map.OnUpdate(id, arrangeable);
    }

    // The command's kind 1 turns a quarter the other way from kind 0.
    map.OnCommand(ID_ROTATE_LEFT, [this] {
        // The handler repeats the test of the update lambda, so a command that arrives while the
        // item's state is out of date does nothing.
        if (CanRotate())
            RunOnSelection(new TransformSelectionCmd(TransformSelectionCmd::RotateRight));
    });
    map.OnCommand(ID_ROTATE_RIGHT, [this] {
        if (CanRotate())
            RunOnSelection(new TransformSelectionCmd(TransformSelectionCmd::RotateLeft));
    });
    for (UINT id : {ID_ROTATE_LEFT, ID_ROTATE_RIGHT})
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(CanRotate()); });
    map.OnCommand(ID_FLIP_HORIZONTAL, [this] {
        if (CanFlip())
            RunOnSelection(new TransformSelectionCmd(TransformSelectionCmd::FlipHorizontal));
    });
    map.OnCommand(ID_FLIP_VERTICAL, [this] {
        if (CanFlip())
            RunOnSelection(new TransformSelectionCmd(TransformSelectionCmd::FlipVertical));
    });
    for (UINT id : {ID_FLIP_HORIZONTAL, ID_FLIP_VERTICAL})
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(CanFlip()); });

    map.OnCommand(ID_ALIGN_OBJECTS, [this] { OnAlignObjects(); });
    map.OnUpdate(ID_ALIGN_OBJECTS, [this](CCmdUI* ui) { ui->Enable(CanAlign()); });
    map.OnCommand(ID_SIZE_OBJECTS, [this] { OnSizeObjects(); });
    map.OnUpdate(ID_SIZE_OBJECTS, [this](CCmdUI* ui) {
        // HasObjects comes first because it also proves that the selection is not null; the count
        // is read through that pointer.
        ui->Enable(HasObjects() && GetSelection()->GetCount() >= 2 && !HasLocked());
    });
    // OnSendToLayerDialog makes its own tests for a selection and a spread, so the command does
    // nothing without them.
    map.OnCommand(ID_SEND_TO_LAYER_DIALOG, [this] { OnSendToLayerDialog(); });
    map.OnCommand(ID_ATTACH_TO_TEXT, [this] { OnAttachToText(); });
    map.OnUpdate(ID_ATTACH_TO_TEXT, [this](CCmdUI* ui) { OnUpdateAttachToText(ui); });
    map.OnCommand(ID_CONVERT_TO_LOGO, [this] {
        if (CanConvertToLogo())
            RunOnSelection(new MakeLogoCmd);
    });
    map.OnUpdate(ID_CONVERT_TO_LOGO, [this](CCmdUI* ui) { ui->Enable(CanConvertToLogo()); });
    map.OnCommand(ID_ATTACHED_PROPERTIES, [this] { OnAttachedProperties(); });
    map.OnUpdate(ID_ATTACHED_PROPERTIES, [this](CCmdUI* ui) { ui->Enable(GlyphOf(GetSingleSelectedObject()) != nullptr); });

    map.OnCommand(ID_LOCK_OBJECTS, [this] { OnLock(); });
    map.OnUpdate(ID_LOCK_OBJECTS, [this](CCmdUI* ui) { OnUpdateLock(ui); });
    map.OnCommand(ID_GROUP_OBJECTS, [this] { OnGroup(); });
    map.OnUpdate(ID_GROUP_OBJECTS, [this](CCmdUI* ui) { OnUpdateGroup(ui); });
    map.OnCommand(ID_COMBINE_CURVES, [this] { OnCombineCurves(); });
    map.OnUpdate(ID_COMBINE_CURVES, [this](CCmdUI* ui) { OnUpdateCombineCurves(ui); });

    map.OnCommand(ID_AUTOSELECT_LAYER, [this] { OnAutoselectLayer(); });
    // Needs no this: the check mark comes from the application setting alone, and the item stays
    // enabled with nothing selected.
    map.OnUpdate(ID_AUTOSELECT_LAYER, [](CCmdUI* ui) {
        ui->Enable(true);
        ui->SetCheck(AppSettingOn(u"Autoselect Layer") ? 1 : 0);
    });
    map.OnCommand(ID_SWITCH_TO_LAYER, [this] { OnSwitchToLayer(); });
    map.OnUpdate(ID_SWITCH_TO_LAYER, hasObjects);
    map.OnCommand(ID_ATTACH_TO_BOTTOM, [this] { OnAttachToBottom(); });
    map.OnUpdate(ID_ATTACH_TO_BOTTOM, [this](CCmdUI* ui) { OnUpdateAttachToBottom(ui); });
    // One handler serves the whole range and receives the id that was chosen, from which it finds
    // the layer.
    map.OnCommandRange(ID_SEND_TO_LAYER_FIRST, ID_SEND_TO_LAYER_LAST, [this](UINT id) { OnSendToLayer(id); });

    map.OnCommand(ID_WRAP_SETTINGS, [this] { OnWrapSettings(); });
    map.OnUpdate(ID_WRAP_SETTINGS, hasObjects);
    map.OnCommand(ID_WRAP_NONE, [this] { OnWrap(kWrapNone); });
    // A second id for the same action as ID_WRAP_NONE; both clear the wrap through OnWrap.
    map.OnCommand(ID_REMOVE_WRAP, [this] { OnWrap(kWrapNone); });
    map.OnCommand(ID_WRAP_SQUARE, [this] { OnWrap(kWrapSquare); });
    map.OnCommand(ID_WRAP_TIGHT, [this] { OnWrap(kWrapTight); });
    for (UINT id : {ID_WRAP_NONE, ID_WRAP_SQUARE, ID_WRAP_TIGHT})
        map.OnUpdate(id, hasObjects);
    map.OnCommand(ID_EDIT_WRAP, [this] { OnEditWrap(); });
    map.OnUpdate(ID_EDIT_WRAP, [this](CCmdUI* ui) { OnUpdateEditWrap(ui); });

    // One row for each alignment item. The flag tells which enum the number came from, and it must
    // travel with the number, since the same int can mean one thing as InlineAlign and another as
    // AnchorAlign.
    struct Alignment
    {
        UINT id;
        bool horizontal;
        int value;
    };
    const Alignment alignments[] = {
        {ID_ATTACHED_TOP, false, static_cast<int>(InlineAlign::Top)},
        {ID_ATTACHED_MIDDLE, false, static_cast<int>(InlineAlign::Middle)},
        {ID_ATTACHED_BOTTOM, false, static_cast<int>(InlineAlign::Bottom)},
        {ID_ATTACHED_LEFT, true, static_cast<int>(AnchorAlign::InsideLeft)},
        {ID_ATTACHED_RIGHT, true, static_cast<int>(AnchorAlign::InsideRight)},
    };
    for (const Alignment& alignment : alignments) {
        // The row is captured by value, because the table is a local that is gone when the
        // constructor returns.
        map.OnCommand(alignment.id, [this, alignment] { OnAttachedAlign(alignment.horizontal, alignment.value); });
        map.OnUpdate(alignment.id, [this, alignment](CCmdUI* ui) {
            OnUpdateAttachedAlign(ui, alignment.horizontal, alignment.value);
        });
    }

    map.OnCommand(ID_MOVE_TO_SPECIAL_1, [this] { MoveToSpecialSpread(1); });
    map.OnCommand(ID_MOVE_TO_SPECIAL_2, [this] { MoveToSpecialSpread(2); });
    map.OnCommand(ID_BRING_BACK_SPECIAL_1, [this] { BringBackFromSpecialSpread(1); });
    map.OnCommand(ID_BRING_BACK_SPECIAL_2, [this] { BringBackFromSpecialSpread(2); });
}

// The codes of the two axes share one number space: apart from 0, which both use, no code here is
// also returned by AlignVerticalCode. Choice 2 becomes 5 here and 6 there, for example. Choice 4
// and any index outside the list take the default, 8.
int ArrangeCmdTarget::AlignHorizontalCode(int secondChoice)
{
    switch (secondChoice) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return 5;
    case 3:
        return 3;
    case 5:
        return 9;
    default:
        return 8;
    }
}

// Counterpart of AlignHorizontalCode for the other axis, with 2, 6, 4, 10 and 7 as its nonzero
// codes. Choice 4 has no case of its own and gives 7, as does an index outside the list.
int ArrangeCmdTarget::AlignVerticalCode(int firstChoice)
{
    switch (firstChoice) {
    case 0:
        return 0;
    case 1:
        return 2;
    case 2:
        return 6;
    case 3:
        return 4;
    case 5:
        return 10;
    default:
        return 7;
    }
}

DornelView* ArrangeCmdTarget::GetPageView() const
{
    // Null when there is no view or when the view is of another kind, so callers test the result
    // before using it.
    return dynamic_cast<DornelView*>(GetView());
}

DornelDoc* ArrangeCmdTarget::GetDornelDocument() const
{
    return dynamic_cast<DornelDoc*>(GetDocument());
}

bool ArrangeCmdTarget::HasObjects() const
{
    Selection* selection = GetSelection();
    return selection && !selection->IsEmpty();
}

// Objects that stand in text have their place set by the text, so a selection with inline objects
// fails the test. Arrange, locking and curve combining all rely on this.
bool ArrangeCmdTarget::IsArrangeable() const
{
    return HasObjects() && !GetSelection()->HasInlineObjects();
}

// False without a selection too, so !HasLocked() does not prove that anything is selected. Callers
// pair it with HasObjects or a count.
bool ArrangeCmdTarget::HasLocked() const
{
    Selection* selection = GetSelection();
    return selection && selection->HasLockedObjects();
}

// An empty selection passes, since the loop finds nothing against it. CanFlip therefore asks
// HasObjects first.
bool ArrangeCmdTarget::AllFlippable() const
{
    Selection* selection = GetSelection();
    if (!selection)
        return false;
    for (int i = 0; i < selection->GetCount(); ++i)
        if (!selection->GetAt(i)->CapabilityI())
            return false;
    return true;
}

bool ArrangeCmdTarget::CanConvertToLogo()
{
    Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty())
        return false;
    // A logo cannot stand in text in place of the objects anchored there.
    for (int i = 0; i < selection->GetCount(); ++i)
        if (selection->GetAt(i)->GetAnchorPlaceHolder())
            return false;
    return true;
}

// Takes over the command made by the caller. It is put into the smart pointer before the selection
// is tested, so that it has a holder even when nothing is selected and it does not run. Callers
// must not use their raw pointer afterwards.
void ArrangeCmdTarget::RunOnSelection(SelectionCmd* made)
{
    Kernel::CPtr<SelectionCmd> command(made);
    if (Selection* selection = GetSelection(); selection && !selection->IsEmpty())
        command->Execute(selection, true);
}

void ArrangeCmdTarget::Arrange(int kind)
{
    // Must come before the test and the command, as both read the selection anew and should see
    // the 3-D parent in place of the object inside it.
    SelectThreeDParent();
    // Objects standing in text keep their place in it.
    if (IsArrangeable())
        RunOnSelection(new ArrangeSelectionCmd(kind));
}

bool ArrangeCmdTarget::CanRotate() const
{
    Selection* selection = GetSelection();
    // The order matters: HasObjects guards the two uses of the selection pointer after it.
    // Rotation is limited to a single object, while CanFlip accepts several.
    return HasObjects() && !HasLocked() && selection->CanTransformAll() && selection->GetCount() == 1;
}

bool ArrangeCmdTarget::CanFlip() const
{
    return HasObjects() && !HasLocked() && AllFlippable();
}

// One direction is chosen for the whole selection: if HasLocked says yes, the command is made with
// false and unlocks, otherwise it is made with true and locks.
void ArrangeCmdTarget::OnLock()
{
    SelectThreeDParent();
    if (IsArrangeable())
        RunOnSelection(new LockObjectsCmd(!HasLocked()));
}

void ArrangeCmdTarget::OnUpdateLock(CCmdUI* ui)
{
    // With nothing selected the text is left as it is, and the item ends up unchecked and
    // disabled.
    const bool locked = HasLocked();
    if (HasObjects())
        ui->SetText(LoadResString(locked ? IDS_UNLOCK_OBJECTS : IDS_LOCK_OBJECTS));
    ui->SetCheck(locked ? 1 : 0);
    // A frame that the "Lock Frames" setting holds cannot be unlocked here.
    if (AppSettingOn(u"Lock Frames") && dynamic_cast<Frame*>(GetSingleSelectedObject())) {
        ui->Enable(false);
        return;
    }
    ui->Enable(IsArrangeable());
}

void ArrangeCmdTarget::OnUpdateGroup(CCmdUI* ui)
{
    Selection* selection = GetSelection();
    // Covers a missing selection as well as one that CanGroup refuses, so the code below may use
    // the pointer freely.
    if (!selection || !selection->CanGroup()) {
        ui->Enable(false);
        ui->SetCheck(0);
        return;
    }
    if (selection->GetCount() == 1) {
        DrawObject* single = selection->GetSingleObject();
        // The logo test comes before the group test, so that a logo gets its own ungroup text even
        // if it would also pass as a GroupObject.
        if (DrawObject::IsKindOfNamed(single, "LogoObject")) {
            ui->Enable(true);
            ui->SetCheck(1);
            ui->SetText(LoadResString(IDS_UNGROUP_LOGO));
        } else if (dynamic_cast<GroupObject*>(single)) {
            ui->Enable(true);
            ui->SetCheck(1);
            ui->SetText(LoadResString(IDS_UNGROUP_OBJECTS));
        } else {
            ui->Enable(false);
        }
        return;
    }
    ui->Enable(true);
    ui->SetCheck(0);
    ui->SetText(LoadResString(IDS_GROUP_OBJECTS));
}

// The count alone decides the direction: one object is taken apart, several are grouped. An empty
// selection also takes the first branch, where RunOnSelection then does nothing.
void ArrangeCmdTarget::OnGroup()
{
    Selection* selection = GetSelection();
    DornelDoc* document = GetDornelDocument();
    if (!selection || !document)
        return;
    if (selection->GetCount() != 1) {
        // Has to run before the command is executed, since RunOnSelection fetches the selection
        // again and so groups what is left after this call.
        DeselectFormMembers();
        RunOnSelection(new GroupObjectsCmd);
        return;
    }
    DrawObject* single = selection->GetSingleObject();
    if (auto* threeD = dynamic_cast<ThreeDObject*>(single->GetParentDrawObject())) {
        // The 3-D effect goes first, so that the group inside it comes
        // apart on the page; both undo together.
        CmdTransaction transaction(document, CString());
        // The removal needs a selection of its own, holding the 3-D parent, because the user's
        // selection holds the object inside it.
        Selection effect(document, threeD);
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ThreeDCmd(ThreeDCmd::Remove)), &effect);
        // The selection is fetched again after the effect is gone, not taken from the pointer read
        // at the start, and it is tested again because the first command may have changed it.
        if (Selection* current = GetSelection(); current && !current->IsEmpty())
            transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new UngroupObjectsCmd), current);
        return;
    }
    RunOnSelection(new UngroupObjectsCmd);
}

// Decides for both the menu text and the action, so the two cannot disagree. One curve with 3
// subcurves gives split, one with a single subcurve gives 0. Two curves give combine, and a curve
// together with any other kind of object gives 0.
UINT ArrangeCmdTarget::GetCurveCombineText() const
{
    Selection* selection = GetSelection();
    // Grouped objects are let through if they share a parent. Inline objects that pass this part
    // are still refused by IsArrangeable at the end.
    if (!selection || selection->IsEmpty() ||
        (selection->HasGroupedOrInlineObjects() && !selection->ShareParent()) || !IsArrangeable())
        return 0;
    if (selection->GetCount() == 1) {
        const auto* curve = dynamic_cast<PolyCurveObject*>(selection->GetSingleObject());
        return curve && curve->GetSubCurveCount() >= 2 ? IDS_SPLIT_CURVES : 0;
    }
    for (int i = 0; i < selection->GetCount(); ++i)
        if (!dynamic_cast<PolyCurveObject*>(selection->GetAt(i)))
            return 0;
    return IDS_COMBINE_CURVES;
}

void ArrangeCmdTarget::OnUpdateCombineCurves(CCmdUI* ui)
{
    const UINT text = GetCurveCombineText();
    ui->Enable(text != 0);
    if (text)
        ui->SetText(LoadResString(text));
}

void ArrangeCmdTarget::OnCombineCurves()
{
    // Worked out again from the current selection. With a result of 0 neither branch runs.
    const UINT text = GetCurveCombineText();
    if (text == IDS_SPLIT_CURVES)
        RunOnSelection(new SplitCurvesCmd);
    else if (text == IDS_COMBINE_CURVES)
        RunOnSelection(new CombineCurvesCmd);
}

// Flips the setting between 0 and 1. A stored value other than these two counts as on and so
// becomes 0, which matches how AppSettingOn reads it.
void ArrangeCmdTarget::OnAutoselectLayer()
{
    AppAttributesMgr* attributes = GetAppAttributes();
    int value = 0;
    attributes->Get(CString(u"Autoselect Layer"), value);
    attributes->Set(CString(u"Autoselect Layer"), value == 0 ? 1 : 0);
}

void ArrangeCmdTarget::OnSwitchToLayer()
{
    DornelView* view = GetPageView();
    if (!view || !HasObjects())
        return;
    // The first selected object speaks for all of them; objects on other layers do not affect the
    // choice. An object whose layer is not a Layer, or has no info, leaves the current layer as it
    // was.
    auto* layer = dynamic_cast<Layer*>(GetSelection()->GetAt(0)->GetLayer());
    if (layer && layer->GetInfo())
        view->SetCurrentLayer(layer->GetInfo());
}

void ArrangeCmdTarget::OnUpdateAttachToBottom(CCmdUI* ui)
{
    Selection* selection = GetSelection();
    bool enable = false;
    // Stops at the first object that lies on a page layer, so one such object among several is
    // enough to enable the item. The check mark below comes from the first object alone.
    for (int i = 0; selection && i < selection->GetCount() && !enable; ++i)
        enable = OnPageLayer(selection->GetAt(i));
    ui->Enable(enable);
    DrawObject* first = selection && !selection->IsEmpty() ? selection->GetAt(0) : nullptr;
    if (first && OnPageLayer(first))
        ui->SetCheck(first->IsAttachedToBottom() ? 1 : 0);
}

void ArrangeCmdTarget::OnAttachToBottom()
{
    Selection* selection = GetSelection();
    DornelDoc* document = GetDornelDocument();
    if (!selection || selection->IsEmpty() || !document)
        return;
    DrawObject* first = selection->GetAt(0);
    if (!DrawObject::IsKindOfNamed(first->GetParentDrawObject(), "Layer"))
        return;
    CmdTransaction transaction(document, CString());
    // The new state is the opposite of the first object's and is given to the whole selection. If
    // the first is attached and the second is not, both end up not attached.
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new AttachToBottomCmd(!first->IsAttachedToBottom())),
                               selection);
}

Spread* ArrangeCmdTarget::GetLayerSpread() const
{
    // The first object's spread wins over the view's, so the layer list belongs to the place where
    // the objects are. The result can be null, and both callers test it.
    if (HasObjects())
        return dynamic_cast<Spread*>(GetSelection()->GetAt(0)->GetSpread());
    DornelView* view = GetPageView();
    return view ? view->GetCurrentSpread() : nullptr;
}

void ArrangeCmdTarget::OnSendToLayer(UINT id)
{
    Spread* spread = GetLayerSpread();
    if (!spread)
        return;
    std::vector<LayerInfo*> layers;
    spread->GetLayerInfos(layers);
    // The ids count from the end of the layer list. With 4 layers, 38100 gives 4 - 1 = 3, the last
    // entry, and 38103 gives 0, the first. 38104 gives -1, which means there is no such layer.
    const int index = static_cast<int>(layers.size()) - static_cast<int>(id - (ID_SEND_TO_LAYER_FIRST - 1));
    if (index < 0)
        return;
    LayerInfo* layer = layers[static_cast<std::size_t>(index)];
    // With nothing selected this does nothing, and the call then just makes the layer current.
    RunOnSelection(new ArrangeSelectionCmd(layer));
    // On the pasteboard the objects still change layer, but the view keeps its current one.
    if (!dynamic_cast<PasteboardSpread*>(spread))
        if (DornelView* view = GetPageView())
            view->SetCurrentLayer(layer);
}

bool ArrangeCmdTarget::CanAlign() const
{
    if (!HasObjects() || HasLocked())
        return false;
    // One object on the pasteboard has nothing to line up with.
    Selection* selection = GetSelection();
    // Several objects can be aligned with one another on any spread. A single object passes if it
    // is not on the pasteboard.
    return selection->GetCount() > 1 || !dynamic_cast<PasteboardSpread*>(selection->GetAt(0)->GetSpread());
}

void ArrangeCmdTarget::OnAlignObjects()
{
    // Comes before the selection is read, so that the test, the dialog and the command all work on
    // the 3-D parent.
    SelectThreeDParent();
    Selection* selection = GetSelection();
    if (!CanAlign())
        return;
    DornelView* view = GetPageView();
    AlignDialog dialog(selection, GetDornelDocument(), view ? view->GetWidget() : nullptr);
    if (dialog.DoModal() != IDOK)
        return;
    // Created after OK, so a cancelled dialog leaves no command behind. Both spacings have to be
    // set before RunOnSelection, which executes the command at once.
    auto* command = new AlignItemsCmd(AlignHorizontalCode(dialog.GetHorizontal()),
                                      AlignVerticalCode(dialog.GetVertical()), dialog.GetRelativeTo());
    command->SetHorizontalSpacing(dialog.GetHorizontalSpacing());
    command->SetVerticalSpacing(dialog.GetVerticalSpacing());
    RunOnSelection(command);
}

void ArrangeCmdTarget::OnSizeObjects()
{
    SelectThreeDParent();
    Selection* selection = GetSelection();
    // Making objects the same size takes at least two. The count is taken after
    // SelectThreeDParent, since that call may have replaced the selected objects.
    if (!selection || selection->GetCount() < 2 || HasLocked())
        return;
    DornelView* view = GetPageView();
    ObjectSizeDialog dialog(view ? view->GetWidget() : nullptr);
    if (dialog.DoModal() != IDOK)
        return;
    RunOnSelection(new SizeItemsCmd(dialog.GetSameWidth(), dialog.GetSameHeight()));
}

void ArrangeCmdTarget::OnSendToLayerDialog()
{
    // Unlike OnSendToLayer, this needs a selection, and it leaves the view's current layer alone.
    Spread* spread = GetLayerSpread();
    if (!HasObjects() || !spread)
        return;
    std::vector<LayerInfo*> layers;
    spread->GetLayerInfos(layers);
    DornelView* view = GetPageView();
    SendToLayerDlg dialog(layers, view ? view->GetPrimaryLayerInfo() : nullptr, view ? view->GetWidget() : nullptr);
    if (dialog.DoModal() != IDOK || !dialog.GetLayer())
        return;
    RunOnSelection(new ArrangeSelectionCmd(dialog.GetLayer()));
}

void ArrangeCmdTarget::OnAttachedProperties()
{
    // The selected object in text, else the one at the caret.
    GlyphObject* glyph = GetAttachedGlyph();
    DornelDoc* document = GetDornelDocument();
    if (!glyph || !glyph->GetDrawObject() || !document)
        return;
    // The drawn object is kept in a local because the glyph may no longer lead to it after
    // detaching; it is selected on the page at the end.
    DrawObject* drawn = glyph->GetDrawObject();
    Selection object(document, drawn);
    // From the page the object may also leave its text, staying where the
    // text showed it.
    DornelView* view = GetPageView();
    // The conditions run from left to right: detaching is tried after the dialog has returned
    // true, and just when there is a page view. The last argument tells the dialog whether
    // detaching can be offered at all.
    if (GlyphObjectPropertiesDlg::EditAttachedObject(view ? view->GetWidget() : nullptr, *document, *glyph, object,
                                                     view != nullptr) &&
        view && AttachedObjectDetacher::DetachInPlace(*view, *document, *glyph)) {
        Selection placed(document, drawn);
        view->SelectObjects(placed, true, false);
    }
}

// The style goes to all selected objects in one transaction. OnEditWrap also calls this to give an
// object a tight wrap before the tool starts.
void ArrangeCmdTarget::OnWrap(long style)
{
    Selection* selection = GetSelection();
    DornelDoc* document = GetDornelDocument();
    if (!selection || selection->IsEmpty() || !document)
        return;
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new WrapSettingsCmd(style)), selection);
}

// The dialog opens on the first selected object's wrap; an OK that changes
// something gives every selected object the result in one step.
void ArrangeCmdTarget::OnWrapSettings()
{
    Selection* selection = GetSelection();
    DornelDoc* document = GetDornelDocument();
    if (!selection || selection->IsEmpty() || !document)
        return;
    const DrawObject* first = selection->GetAt(0);
    DornelView* view = GetPageView();
    WrapSettingsDialog dialog(view ? view->GetWidget() : nullptr, document->GetDefaultUnits());
    dialog.LoadFrom(first->GetWrapOutline(), first->IsCropToWrap());
    if (dialog.DoModal() != IDOK)
        return;
    const WrapOutline result = dialog.GetResult();
    bool changed = false;
    // The result is compared with every object until one differs, not just with the first. If the
    // first has a square wrap and the second a tight one, OK without an edit still counts as a
    // change, and both become square.
    for (int i = 0; i < selection->GetCount() && !changed; ++i) {
        const DrawObject* object = selection->GetAt(i);
        const WrapOutline& own = object->GetWrapOutline();
        changed = own.GetWrapStyle() != result.GetWrapStyle() || own.GetWrapToSide() != result.GetWrapToSide() ||
                  own.GetBorders() != result.GetBorders() || object->IsCropToWrap() != dialog.IsCropToOutline();
    }
    if (!changed)
        return;
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new WrapSettingsCmd(result, dialog.IsCropToOutline())),
                               selection);
}

void ArrangeCmdTarget::OnUpdateEditWrap(CCmdUI* ui)
{
    DrawObject* single = GetSingleSelectedObject();
    // The tool class is looked up by name, so this file needs no header for it. A null result
    // means no such class is known, and the item is disabled.
    const CRuntimeClass* wrapTool = CRuntimeClass::FromName("IrregularWrapTool");
    if (!single || dynamic_cast<GroupObject*>(single) || !wrapTool) {
        ui->Enable(false);
        ui->SetCheck(0);
        return;
    }
    const Tool* current = GetCurrentTool();
    ui->Enable(true);
    ui->SetCheck(current && current->GetRuntimeClass() == wrapTool ? 1 : 0);
}

void ArrangeCmdTarget::OnEditWrap()
{
    DornelView* view = GetPageView();
    DrawObject* single = GetSingleSelectedObject();
    const CRuntimeClass* wrapTool = CRuntimeClass::FromName("IrregularWrapTool");
    if (!view || !single || !wrapTool)
        return;
    // The tool needs an outline to work on. An object without a custom one gets the tight wrap
    // first, so this has to happen before the tool is switched.
    if (!single->IsCustomWrapOutline())
        OnWrap(kWrapTight);
    view->SetCurrentToolByClass(wrapTool, true, true);
}

GlyphObject* ArrangeCmdTarget::GetAttachedGlyph() const
{
    // A selected object in text takes precedence over the caret. The search at the caret runs when
    // there is no such object, and its result may be null.
    if (GlyphObject* glyph = GlyphOf(GetSingleSelectedObject()))
        return glyph;
    return GlyphObject::FromTextSelection(GetTextSelection(), true);
}

void ArrangeCmdTarget::OnUpdateAttachedAlign(CCmdUI* ui, bool horizontal, int value)
{
    GlyphObject* glyph = GetAttachedGlyph();
    if (!glyph || !glyph->GetDrawObject()) {
        ui->Enable(false);
        ui->SetCheck(0);
        return;
    }
    const GlyphObjectSettings& settings = glyph->GetSettings();
    bool current = false;
    // Horizontal items can be checked for a floating object and the others for an inline one. A
    // floating object aligned InsideLeft checks Left and leaves Top, Middle and Bottom unchecked.
    if (settings.isFloating)
        current = horizontal && static_cast<int>(settings.hAlign) == value;
    else
        current = !horizontal && static_cast<int>(settings.inlineAlign) == value;
    ui->Enable(true);
    ui->SetCheck(current ? 1 : 0);
}

void ArrangeCmdTarget::OnAttachedAlign(bool horizontal, int value)
{
    GlyphObject* glyph = GetAttachedGlyph();
    DornelDoc* document = GetDornelDocument();
    if (!glyph || !glyph->GetDrawObject() || !document)
        return;
    // Works on a copy, so that the glyph itself is changed by the command and the change can be
    // undone. Settings not touched below keep their values.
    GlyphObjectSettings settings = glyph->GetSettings();
    if (horizontal) {
        // Choosing a side also makes the object floating. Both offsets are cleared, or the object
        // would stand shifted from the side just chosen.
        settings.isFloating = true;
        settings.hAlign = static_cast<AnchorAlign>(value);
        settings.hAbsOffset = 0;
        settings.hRelOffset = 0.0;
    } else {
        settings.isFloating = false;
        settings.inlineAlign = static_cast<InlineAlign>(value);
    }
    CmdTransaction transaction(document, CString());
    Selection object(document, glyph->GetDrawObject());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new GlyphObjectCmd(settings)), &object);
}

void ArrangeCmdTarget::MoveToSpecialSpread(int kind)
{
    Selection* selection = GetSelection();
    DornelDoc* document = GetDornelDocument();
    if (!selection || selection->IsEmpty() || !document)
        return;
    Spread* special = document->GetSpecialSpread(kind);
    if (!special)
        return;
    // A copy is needed because the Deselect hint below tells the views to drop these objects. The
    // loop must not depend on a selection that may be emptied on the way.
    Selection moved(*selection);
    moved.Validate();
    // The views are told while the objects are still in their old place, and again with
    // AfterChange once they have moved. The last call, without a hint, updates everything.
    document->UpdateAllViews(nullptr, SelectionHint::BeforeChange, &moved);
    document->UpdateAllViews(nullptr, SelectionHint::Deselect, &moved);
    for (int i = 0; i < moved.GetCount(); ++i) {
        DrawObject* object = moved.GetAt(i);
        // An object has to leave its old parent before the new one takes it, so that it does not
        // hang in two places at once.
        object->Unlink();
        special->AddObject(object, false);
    }
    document->UpdateAllViews(nullptr, SelectionHint::AfterChange, &moved);
    document->UpdateAllViews(nullptr, 0, nullptr);
    // The move is not a step of its own: steps kept from before would act
    // on the objects where they no longer are.
    document->ClearUndoHistory();
}

void ArrangeCmdTarget::BringBackFromSpecialSpread(int kind)
{
    DornelView* view = GetPageView();
    DornelDoc* document = GetDornelDocument();
    if (!view || !document)
        return;
    Spread* special = document->GetSpecialSpread(kind);
    Spread* current = view->GetCurrentSpread();
    Layer* layer = current ? view->GetPrimaryLayer(current) : nullptr;
    if (!special || !layer)
        return;
    // The objects are gathered first and moved afterwards. Moving them during the walk would
    // change the tree that is being walked.
    SelectAllVisitor visitor(document, true, true);
    special->WalkVisitor(&visitor, true);
    for (int i = 0; i < visitor.Objects.GetCount(); ++i) {
        DrawObject* object = visitor.Objects.GetAt(i);
        object->Unlink();
        // Objects arrive on the primary layer of the current spread, whichever spread or layer
        // they came from.
        layer->AddObject(object, false);
    }
    document->UpdateAllViews(nullptr, 0, nullptr);
    // As in MoveToSpecialSpread, earlier undo steps would act on objects that are now elsewhere.
    document->ClearUndoHistory();
}
