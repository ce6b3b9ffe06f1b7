/*
 * Connects the fill and line commands, and the notifications of the Swatches and Colour panels, to
 * the selected objects. The constructor registers a handler for each, and the handlers look up the
 * selection, view and document afresh when they run. Fills from the two panels arrive in different
 * wrappings but meet in OnPanelNotify, which picks the target and passes them through ApplyFill to
 * SelectionAttributes. A dropped swatch joins that path one step later, with a selection made for
 * the drop. The fill and line dialogs work on the selection directly, and a fill can also travel
 * the other way, from an object into a fill table.
 */
#include "app/cmdtargets/FillsCmdTarget.h"

#include <memory>

#include "app/Tool.h"
#include "app/cmdtargets/SwatchDrop.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/ISelectionAttributesPanel.h"
#include "commands/SelectionAttributes.h"
#include "dialogs/object/PropertyFill.h"
#include "dialogs/object/PropertyOutlineDlg.h"
#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/pictures/BitmapObject.h"
#include "model/text/TextObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/swatches/CDroppingFill.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "settings/AppFillTables.h"
#include "ui/panels/PanelNotification.h"

IMPLEMENT_DYNCREATE(FillsCmdTarget, BaseCmdTarget)

namespace {

enum : UINT
{
    ID_ADD_FILL_TO_STUDIO = 34503,
    ID_FILL_FLYOUT = 34391,
    ID_FILL_TOOL = 35140,
    ID_FILL_DIALOG = 34509,
    ID_LINE_DIALOG = 34516,
};

constexpr const char* kFillTool = "FillEditTool";
constexpr LONG kHintFillTable = 19;
constexpr UINT kFillDropCursor = 17026;

// The Swatches panel alone is given handlers for kApply, kDrop and kDragCursor, and the Colour
// panel alone for kRefresh. Both have the three codes that name their target.
enum PanelCode : UINT
{
    kRefresh = 256,
    kApply = 257,
    kDrop = 258,
    kDragCursor = 260,
    kApplyObjectFill = 261,
    kApplyLineColour = 262,
    kApplyTextFill = 263,
};

} // namespace

FillsCmdTarget::FillsCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    // The flyout and the tool button share their handlers, so they are enabled and checked alike.
    for (const UINT id : {ID_FILL_FLYOUT, ID_FILL_TOOL}) {
        map.OnCommand(id, [this] { UseFillTool(); });
        map.OnUpdate(id, [this](CCmdUI* ui) {
            const CRuntimeClass* tool = CRuntimeClass::FromName(kFillTool);
            const Tool* current = GetCurrentTool();
            ui->Enable(CanUseFillTool());
            // The tool class is null when no class of that name is registered. The test for it
            // keeps the item unchecked then.
            ui->SetCheck(tool && current && current->GetRuntimeClass() == tool ? 1 : 0);
        });
    }
    // The swatches dragged from the Swatches panel's grids.
    map.OnNotify(kSwatchesPanel, kDrop, [this](CmdNotifyInfo& info) {
        if (const auto* dropping = static_cast<const CDroppingFill*>(info.m_pData))
            DropFill(*dropping);
    });
    map.OnNotify(kSwatchesPanel, kDragCursor, [this](CmdNotifyInfo& info) {
        if (info.m_pData)
            info.m_lResult = long(GetDragCursorAt(CPoint()));
    });
    // The code is captured by value, because the handlers run long after the loop variable is
    // gone.
    for (const UINT code : {kApply, kApplyObjectFill, kApplyLineColour, kApplyTextFill})
        map.OnNotify(kSwatchesPanel, int(code), [this, code](CmdNotifyInfo& info) {
            info.m_lResult = OnPanelNotify(kSwatchesPanel, code, static_cast<const VorelGDI::CFill*>(info.m_pData));
        });
    // The Colour panel's notifications through the main window's routing.
    map.OnNotify(kColourPanel, kRefresh, [this](CmdNotifyInfo& info) {
        const auto* record = static_cast<const PanelNotification*>(info.m_pData);
        // The cast is unchecked, so the sender has to put a panel there under kRefresh. Under the
        // apply codes below the same field carries a fill.
        if (record && record->object)
            ReportSelectionTo(*static_cast<ISelectionAttributesPanel*>(record->object));
    });
    for (const UINT code : {kApplyObjectFill, kApplyLineColour, kApplyTextFill})
        map.OnNotify(kColourPanel, int(code), [this, code](CmdNotifyInfo& info) {
            // The Colour panel wraps its fill in a record, while the Swatches panel sends the fill
            // itself. Unwrapped here, both can go through OnPanelNotify.
            const auto* record = static_cast<const PanelNotification*>(info.m_pData);
            if (record)
                OnPanelNotify(kColourPanel, code, static_cast<const VorelGDI::CFill*>(record->object));
        });
    map.OnCommand(ID_ADD_FILL_TO_STUDIO, [this] { AddFillToStudio(); });
    map.OnUpdate(ID_ADD_FILL_TO_STUDIO, [this](CCmdUI* ui) { ui->Enable(CanAddFillToStudio()); });
    map.OnCommand(ID_FILL_DIALOG, [this] { OnFillDialog(); });
    map.OnUpdate(ID_FILL_DIALOG, [this](CCmdUI* ui) { ui->Enable(CanEditFill()); });
    map.OnCommand(ID_LINE_DIALOG, [this] { OnLineDialog(); });
    map.OnUpdate(ID_LINE_DIALOG, [this](CCmdUI* ui) { ui->Enable(CanEditFill()); });
}

// Both the update handlers and the two dialog methods use this test, so a dialog command that
// arrives by another way than an enabled item is still checked.
bool FillsCmdTarget::CanEditFill() const
{
    const Selection* selection = GetSelection();
    return selection && !selection->IsEmpty() && dynamic_cast<DornelDoc*>(GetDocument());
}

// One object is enough to limit the whole selection to solid fills. A bitmap object does so in any
// case, an HTML text frame only while the attributes apply to text rather than to objects.
bool FillsCmdTarget::IsSolidOnlyFill() const
{
    Selection* selection = GetSelection();
    if (!selection)
        return false;
    const bool textLevel = !SelectionAttributes(*selection).AppliesToObjects();
    for (int i = 0; i < selection->GetCount(); ++i) {
        const DrawObject* object = selection->GetAt(i);
        if (dynamic_cast<const BitmapObject*>(object))
            return true;
        const auto* text = dynamic_cast<const TextObject*>(object);
        if (textLevel && text && text->IsHtmlFrame())
            return true;
    }
    return false;
}

void FillsCmdTarget::OnFillDialog()
{
    Selection* selection = GetSelection();
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!CanEditFill() || !document)
        return;
    SelectionAttributes attributes(*selection);
    auto* view = dynamic_cast<DornelView*>(GetView());
    PropertyFill dialog(document, view ? view->GetWidget() : nullptr);
    dialog.SetSolidOnly(IsSolidOnlyFill());
    dialog.SetFill(attributes.GetFillOfKind(0), attributes.GetAttributeRect(false));
    if (dialog.DoModal() != IDOK)
        return;
    // The pointer takes ownership of the fill the dialog returns. A null one leaves the objects as
    // they are.
    std::unique_ptr<VorelGDI::CFill> fill(dialog.GetFill());
    if (!fill)
        return;
    CRect box = dialog.GetFillBounds();
    // A picture fill chosen again for the one object that has one keeps
    // the old one's placement.
    const VorelGDI::CFill* old = selection->GetCount() == 1 ? selection->GetAt(0)->GetBrushFill() : nullptr;
    // Both fills have to be pictures. A picture that replaces a gradient takes the bounds from the
    // dialog instead.
    if (fill->GetKind() == VorelGDI::CFill::Kind::Bitmap && old && old->GetKind() == VorelGDI::CFill::Kind::Bitmap) {
        fill->SetControls(old->GetControls());
        box = CRect();
    }
    attributes.ApplyObjectFill(*fill, box);
}

void FillsCmdTarget::OnLineDialog()
{
    Selection* selection = GetSelection();
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!CanEditFill() || !document)
        return;
    auto* view = dynamic_cast<DornelView*>(GetView());
    PropertyOutlineDlg::RunOnSelection(document, *selection, view ? view->GetWidget() : nullptr);
}

bool FillsCmdTarget::CanUseFillTool() const
{
    const DrawObject* single = GetSingleSelectedObject();
    // The class lookup is part of the test so that the command is disabled when the tool is not
    // registered, where UseFillTool would do nothing.
    return CRuntimeClass::FromName(kFillTool) && single && single->CanHaveFill();
}

void FillsCmdTarget::UseFillTool()
{
    auto* view = dynamic_cast<DornelView*>(GetView());
    // The tools live in a library above this one: found by name.
    if (const CRuntimeClass* tool = CRuntimeClass::FromName(kFillTool); view && tool)
        view->SetCurrentToolByClass(tool, true, true);
}

// A solid colour qualifies only while the document's table lacks it; Find gives a negative number
// then. A linear gradient qualifies even if it is in its table already. The runtime classes are
// compared for equality, so a class derived from either one does not count.
bool FillsCmdTarget::CanAddFillToStudio() const
{
    const DrawObject* single = GetSingleSelectedObject();
    const VorelGDI::CFill* fill = single ? single->GetBrushFill() : nullptr;
    if (!fill || fill->IsNone())
        return false;
    if (fill->GetRuntimeClass() == RUNTIME_CLASS(VorelGDI::CFillSolid)) {
        auto* document = dynamic_cast<DornelDoc*>(GetDocument());
        DocFillTableSolid* palette = document ? document->GetColourTable() : nullptr;
        return palette && palette->Find(*fill) < 0;
    }
    // The elliptical and conical galleries come with the fill tables.
    return fill->GetRuntimeClass() == RUNTIME_CLASS(VorelGDI::CFillLinear);
}

void FillsCmdTarget::AddFillToStudio()
{
    // This check also carries the code below: it guarantees a single object with a fill and, for a
    // solid fill, a document with a colour table. It does not guarantee a document for a gradient,
    // which is why that branch tests for one.
    if (!CanAddFillToStudio())
        return;
    DrawObject* single = GetSingleSelectedObject();
    // A copy, because the transform below would otherwise change the fill that is still on the
    // object.
    std::unique_ptr<VorelGDI::CFill> copy(single->GetBrushFill()->Clone());
    // Onto the box the galleries' own gradients are made on, so that it
    // shows and applies as they do.
    copy->Transform(V2DLtGeneral(kGalleryFillBox, CRect(single->GetBBox(true))));
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    // Solid colours go into the document's own table, gradients into the application's.
    if (copy->GetRuntimeClass() == RUNTIME_CLASS(VorelGDI::CFillSolid)) {
        document->GetColourTable()->Add(*copy);
        document->UpdateAllViews(nullptr, kHintFillTable, nullptr);
        return;
    }
    // An equal entry moves to the end.
    GetAppFillTableLinear().Add(*copy);
    if (document)
        document->UpdateAllViews(nullptr, kHintFillTable, nullptr);
}

void FillsCmdTarget::ApplyFill(const VorelGDI::CFill& fill, int target)
{
    ApplyFillTo(fill, target, GetSelection());
}

// The selection is a parameter so that DropFill can pass one other than the view's. A missing
// document or an empty selection makes this a quiet no-op.
void FillsCmdTarget::ApplyFillTo(const VorelGDI::CFill& fill, int target, Selection* selection)
{
    if (!GetDocument() || !selection || selection->IsEmpty())
        return;
    SelectionAttributes(*selection).ApplyFill(fill, VorelGDI::CFill::GetDefaultControlRect(), target);
}

bool FillsCmdTarget::DropFill(const CDroppingFill& dropping)
{
    auto* document = dynamic_cast<IDornelDoc*>(GetDocument());
    Selection hits(document);
    // The hit test fills the selection with what lies under the drop. False means that the drop
    // was not accepted here; an accepted drop that hits no object returns true and changes
    // nothing.
    if (!HitTestSwatchDrop(dropping, GetDornelView(), GetView(), hits))
        return false;
    if (hits.IsEmpty())
        return true;
    // The object under the point alone takes the fill; the view's own
    // selection stays as it is.
    Selection only(document, hits.GetAt(0));
    if (dropping.GetFill())
        ApplyFillTo(*dropping.GetFill(), 0, &only);
    return true;
}

void FillsCmdTarget::ReportSelectionTo(ISelectionAttributesPanel& panel)
{
    auto* view = dynamic_cast<DornelView*>(GetView());
    Selection* selection = GetSelection();
    // Without a page view the target is 0, the object fill.
    const int target = view ? view->GetColourTarget() : 0;
    // Only a missing selection is answered here, with nulls. An empty one still goes through
    // SelectionAttributes.
    if (!selection) {
        panel.OnSelectionAttributes(nullptr, nullptr, nullptr, false, target, false);
        return;
    }
    SelectionAttributes(*selection).ReportToPanel(panel, target);
}

UINT FillsCmdTarget::GetDragCursorAt(const CPoint&) const
{
    return IsObjectUnderCursor() ? kFillDropCursor : 0;
}

bool FillsCmdTarget::OnPanelNotify(UINT panel, UINT code, const VorelGDI::CFill* payload)
{
    if (panel != kColourPanel && panel != kSwatchesPanel)
        return false;
    switch (code) {
    case kApply:
        // The colour panel's current target is the object fill until the
        // panels keep one.
        if (payload)
            ApplyFill(*payload, 0);
        // True says that a fill came with the notification, not that an object took it:
        // ApplyFillTo may have found nothing selected.
        return payload != nullptr;
    case kApplyObjectFill:
    case kApplyLineColour:
    case kApplyTextFill:
        // Targets are 0 for the object fill, 1 for text and 2 for the line. They do not follow the
        // order of the codes, so they cannot be had by subtraction: kApplyLineColour is 262, and
        // 262 - 261 = 1 would colour the text.
        if (payload)
            ApplyFill(*payload, code == kApplyObjectFill ? 0 : code == kApplyTextFill ? 1 : 2);
        return payload != nullptr;
    // The refresh, drop and cursor codes have handlers of their own and are not dealt with here.
    default:
        return false;
    }
}
