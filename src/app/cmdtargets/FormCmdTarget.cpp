/*
 * Connects the PDF form commands to their handlers through the message map filled in the
 * constructor. The insert commands build a field and pass it through InsertField to the placing
 * tool; the update handlers read it back with GetFieldToPlace to check the matching button. The
 * property sheet and the font and size combos work on SelectedFields, worked out afresh from the
 * selection at each call, so the class keeps no state of its own. The tab order command first
 * takes apart the groups that hold fields and then switches tools.
 */
#include "app/cmdtargets/FormCmdTarget.h"

#include <QWidget>

#include <algorithm>
#include <utility>
#include <cmath>

#include "app/Tool.h"
#include "app/cmdtargets/InsertCmdTarget.h"
#include "app/tile/TileSettings.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/UngroupObjectsCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "pdf/forms/FormObjectVisitor.h"
#include "pdf/forms/FormPropertyCmd.h"
#include "pdf/forms/actions/CFormNamedAction.h"
#include "pdf/forms/FormSubmitAddress.h"
#include "pdf/forms/actions/CFormResetAction.h"
#include "pdf/forms/actions/CFormSubmitAction.h"
#include "pdf/forms/actions/FormActionTables.h"
#include "pdf/forms/kinds/FormButtonObject.h"
#include "pdf/forms/kinds/FormCheckBoxObject.h"
#include "pdf/forms/kinds/FormComboBoxObject.h"
#include "pdf/forms/kinds/FormListBoxObject.h"
#include "pdf/forms/kinds/FormRadioButtonObject.h"
#include "pdf/forms/kinds/FormSignatureObject.h"
#include "pdf/forms/kinds/FormTextFieldObject.h"
#include "pdf/forms/options/CFontProperty.h"
#include "pdf/forms/options/CFontSizeProperty.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/story/selection/CSelection.h"
#include "pdf/ui/forms/CFormSubmitWizard.h"
#include "pdf/ui/forms/FormOptionsSheet.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/MessageBoxService.h"
#include "text/commands/ITextCmdServices.h"
#include "text/commands/ITextToolbarCombo.h"

IMPLEMENT_DYNCREATE(FormCmdTarget, BaseCmdTarget)

namespace {

// The combos' notifications: an entry chosen, the list closed.
constexpr int kComboChosen = 100;
constexpr int kComboClosed = 8;
// The print command among the named operations.
constexpr int kPrintMenuName = 16;
constexpr LONG kHintTabOrder = 5;

using MakeField = FormObject* (*)(const CString& name);

// Gives the table below a plain function pointer for each field class; whoever calls it owns the
// new object.
template <class Kind> FormObject* Make(const CString& name)
{
    return new Kind(name);
}

// One row ties a command to the string of the field's default name, the class that decides its
// check mark and the function that creates it.
struct FieldInsert
{
    UINT command;
    UINT nameString;
    const CRuntimeClass* kind;
    MakeField make;
};

// The constructor loops over these rows, so a new row is enough to wire both a command and its
// check mark. Push buttons are not listed because the plain and ready-made ones share one class
// and are told apart by name.
const FieldInsert kFieldInserts[] = {
    {34494, 2624, RUNTIME_CLASS(FormCheckBoxObject), &Make<FormCheckBoxObject>},
    {34501, 2648, RUNTIME_CLASS(FormTextFieldObject), &Make<FormTextFieldObject>},
    {34495, 2626, RUNTIME_CLASS(FormComboBoxObject), &Make<FormComboBoxObject>},
    {34496, 2639, RUNTIME_CLASS(FormListBoxObject), &Make<FormListBoxObject>},
    {34498, 2642, RUNTIME_CLASS(FormRadioButtonObject), &Make<FormRadioButtonObject>},
    {34499, 2645, RUNTIME_CLASS(FormSignatureObject), &Make<FormSignatureObject>},
};

CString FieldName(const FormObject& field)
{
    CString name;
    field.GetName(name);
    return name;
}

// A field's size as whole points; 0 for "Auto" or no size.
int WholePoints(const CString& size)
{
    bool ok = false;
    const double points = size.ToQString().trimmed().toDouble(&ok);
    // Text that is no number leaves ok false. "10.5" gives 10, while "0.5" rounds down to 0 and so
    // reads like no size.
    return ok && points > 0 ? int(std::floor(points)) : 0;
}

} // namespace

FormCmdTarget::FormCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    // The handlers below capture this lambda by copy, because they stay in the map after the
    // constructor's locals are gone.
    const auto notWeb = [this](CCmdUI* ui) { ui->Enable(!IsWebDocument()); };

    for (UINT id : {UINT(ID_BUTTON), UINT(ID_BUTTON_FLYOUT)}) {
        map.OnCommand(id, [this] { InsertField(new FormButtonObject(LoadResString(IDS_BUTTON_NAME))); });
        map.OnUpdate(id, [this, notWeb](CCmdUI* ui) {
            notWeb(ui);
            ui->SetCheck(IsPlacingPlainButton() ? 1 : 0);
        });
    }
    map.OnCommand(ID_SUBMIT_BUTTON, [this] { OnSubmitButton(); });
    map.OnCommand(ID_RESET_BUTTON, [this] {
        auto* reset = new CFormResetAction;
        // InsertButton attaches the action as it stands, so the event has to be set before the
        // action is handed over.
        reset->SetEvent(0);
        InsertButton(IDS_RESET_BUTTON_NAME, reset);
    });
    map.OnCommand(ID_PRINT_BUTTON, [this] {
        auto* print = new CFormNamedAction;
        print->SetEvent(0);
        print->SetMenuName(kPrintMenuName);
        InsertButton(IDS_PRINT_BUTTON_NAME, print);
    });
    for (const auto [id, nameString] : {std::pair<UINT, UINT>{ID_SUBMIT_BUTTON, IDS_SUBMIT_BUTTON_NAME},
                                        std::pair<UINT, UINT>{ID_RESET_BUTTON, IDS_RESET_BUTTON_NAME},
                                        std::pair<UINT, UINT>{ID_PRINT_BUTTON, IDS_PRINT_BUTTON_NAME}}) {
        // The init capture copies the string id under a new name, since a C++17 lambda cannot
        // capture a structured binding directly.
        map.OnUpdate(id, [this, notWeb, name = nameString](CCmdUI* ui) {
            notWeb(ui);
            ui->SetCheck(IsPlacingButton(name) ? 1 : 0);
        });
    }
    for (const FieldInsert& insert : kFieldInserts) {
        map.OnCommand(insert.command, [this, insert] { InsertField(insert.make(LoadResString(insert.nameString))); });
        map.OnUpdate(insert.command, [this, notWeb, insert](CCmdUI* ui) {
            notWeb(ui);
            const FormObject* field = GetFieldToPlace();
            ui->SetCheck(field && field->IsKindOf(insert.kind) ? 1 : 0);
        });
    }

    map.OnCommand(ID_FIELD_PROPERTIES, [this] { OnFieldProperties(); });
    map.OnUpdate(ID_FIELD_PROPERTIES, [this](CCmdUI* ui) { ui->Enable(!SelectedFields().empty()); });
    map.OnCommand(ID_TAB_ORDER, [this] { OnTabOrder(); });
    map.OnUpdate(ID_TAB_ORDER, [this](CCmdUI* ui) {
        ui->Enable(CanSetTabOrder());
        ui->SetCheck(IsTabOrderCurrent() ? 1 : 0);
    });

    map.OnUpdate(ID_FONT_COMBO, [this](CCmdUI* ui) { UpdateFontCombo(ui); });
    map.OnUpdate(ID_SIZE_COMBO, [this](CCmdUI* ui) { UpdateSizeCombo(ui); });
    // Choosing an entry applies it and then returns the focus to the view; closing the list only
    // returns the focus.
    map.OnNotify(ID_FONT_COMBO, kComboChosen, [this](CmdNotifyInfo&) {
        OnFontChosen();
        FocusView();
    });
    map.OnNotify(ID_SIZE_COMBO, kComboChosen, [this](CmdNotifyInfo&) {
        OnSizeChosen();
        FocusView();
    });
    for (UINT id : {UINT(ID_FONT_COMBO), UINT(ID_SIZE_COMBO)})
        map.OnNotify(id, kComboClosed, [this](CmdNotifyInfo&) { FocusView(); });
}

DornelView* FormCmdTarget::GetPageView() const
{
    return dynamic_cast<DornelView*>(GetView());
}

DornelDoc* FormCmdTarget::GetDornelDocument() const
{
    return dynamic_cast<DornelDoc*>(GetDocument());
}

bool FormCmdTarget::IsWebDocument() const
{
    const DornelDoc* document = GetDornelDocument();
    // A missing document counts as a web one. Code that has seen false here can therefore use
    // GetDornelDocument without a null test, as InsertField does.
    return !document || document->GetDocMode() == 1;
}

// ---- Inserting ----

FormObject* FormCmdTarget::GetFieldToPlace() const
{
    // The cast also gives null when the tool is placing an object that is not a form field.
    return dynamic_cast<FormObject*>(InsertCmdTarget::GetPlacingObject(GetCurrentTool()));
}

// The caller gives up the field here: it is deleted when fields are not allowed, otherwise handed
// on. Its name is settled before the handover, so the placing tool receives the field with its
// final name.
void FormCmdTarget::InsertField(FormObject* field)
{
    if (IsWebDocument()) {
        delete field;
        return;
    }
    field->MakeNameUnique(GetDornelDocument());
    InsertCmdTarget::PlaceNewObject(GetPageView(), field);
}

// IsPlacingButton recognises the waiting button by this name, so the string id must be the one
// paired with the command in the constructor's check-mark loop.
void FormCmdTarget::InsertButton(UINT nameString, CFormAction* action)
{
    auto* button = new FormButtonObject(LoadResString(nameString));
    button->AddAction(action);
    InsertField(button);
}

void FormCmdTarget::OnSubmitButton()
{
    // InsertField would refuse the button as well, but only after the user had gone through the
    // whole wizard.
    if (IsWebDocument())
        return;
    DornelView* view = GetPageView();
    // These outlive the block below, so the wizard is already destroyed when the button is built
    // and handed over.
    CString address;
    int exportMethod = 0;
    {
        CFormSubmitWizard wizard(CFormSubmitWizard::IDS_CAPTION, view ? view->window() : nullptr);
        // A finished wizard returns ID_WIZFINISH rather than IDOK; any other result leaves before
        // an action has been allocated.
        if (wizard.DoModal() != ID_WIZFINISH)
            return;
        // The user's own address is taken as entered; otherwise one is built from the redirect
        // address and the form id.
        address = wizard.m_bOwnAddress
                      ? wizard.m_strWebAddress
                      : FormSubmitAddress::Build(CFormSubmitWizard::GetRedirectAddress(), wizard.m_strFormId);
        // A negative result of the lookup becomes export method 0.
        exportMethod = std::max(0, FormActionTables::ExportMethodFromName(wizard.m_strFormat));
    }
    auto* submit = new CFormSubmitAction;
    submit->SetEvent(0);
    submit->SetURL(address);
    submit->SetExportMethod(exportMethod);
    InsertButton(IDS_SUBMIT_BUTTON_NAME, submit);
}

bool FormCmdTarget::IsPlacingButton(UINT nameString) const
{
    const auto* button = dynamic_cast<const FormButtonObject*>(GetFieldToPlace());
    // Only the start of the name is compared, so a name that MakeNameUnique has lengthened at its
    // end still matches.
    return button && FieldName(*button).ToQString().startsWith(LoadResString(nameString).ToQString());
}

bool FormCmdTarget::IsPlacingPlainButton() const
{
    // This test has to come first: IsPlacingButton is also false when no button waits, and none_of
    // alone would then report a plain button.
    if (!dynamic_cast<const FormButtonObject*>(GetFieldToPlace()))
        return false;
    constexpr UINT kReadyMade[] = {IDS_SUBMIT_BUTTON_NAME, IDS_RESET_BUTTON_NAME, IDS_PRINT_BUTTON_NAME};
    return std::none_of(std::begin(kReadyMade), std::end(kReadyMade),
                        [this](UINT name) { return IsPlacingButton(name); });
}

void FormCmdTarget::OnFieldProperties()
{
    DornelDoc* document = GetDornelDocument();
    Selection* selection = GetSelection();
    DornelView* view = GetPageView();
    if (!document || !selection || SelectedFields().empty())
        return;
    // The pages' commands are committed as one step when the sheet ends.
    CmdTransaction transaction(document, CString());
    // The sheet holds the transaction's address, so it is created after it and destroyed before
    // it.
    FormOptionsSheet sheet(&transaction, document, selection, view ? view->window() : nullptr);
    sheet.DoModal();
}

// ---- Tab order ----

bool FormCmdTarget::IsTabOrderCurrent() const
{
    const CRuntimeClass* toolClass = CRuntimeClass::FromName("TabOrderTool");
    Tool* current = GetCurrentTool();
    // The class must match exactly, so a tool derived from it does not count. The null test keeps
    // an unregistered class from matching.
    return toolClass && current && current->GetRuntimeClass() == toolClass;
}

bool FormCmdTarget::CanSetTabOrder() const
{
    DornelView* view = GetPageView();
    if (IsWebDocument() || !view || ReadTileSetting(u"Crop Preview", false))
        return false;
    Spread* spread = view->GetCurrentSpread();
    Layer* layer = spread ? view->GetPrimaryLayer(spread) : nullptr;
    if (!layer)
        return false;
    FormObjectVisitor fields;
    fields.WalkSubtree(layer);
    // The walk goes below the layer's top level, so fields inside groups count too.
    return fields.GetCount() > 0;
}

void FormCmdTarget::OnTabOrder()
{
    DornelView* view = GetPageView();
    DornelDoc* document = GetDornelDocument();
    const CRuntimeClass* toolClass = CRuntimeClass::FromName("TabOrderTool");
    if (!view || !document || !toolClass)
        return;
    // Choosing the command again while its tool is current ends here, with no question and no
    // ungrouping.
    if (IsTabOrderCurrent()) {
        view->ActivateCurrentTool(true, true);
        return;
    }
    if (!CanSetTabOrder())
        return;
    // CanSetTabOrder returns only a yes or no, so the spread and layer it looked at are fetched
    // again.
    Spread* spread = view->GetCurrentSpread();
    Layer* layer = spread ? view->GetPrimaryLayer(spread) : nullptr;
    if (!layer)
        return;
    // The fields are gathered once, but each pass of the loop below asks them again for their
    // outermost group, because ungrouping changes the answer.
    FormObjectVisitor fields;
    fields.WalkSubtree(layer);
    // The ungrouping is its own step, ended before the tool opens its own.
    {
        CmdTransaction transaction(document, CString());
        bool asked = false;
        // Nested groups come apart a level at a time, asked once.
        for (;;) {
            std::vector<DrawObject*> groups;
            // For a field in group B inside group A, the first pass takes A apart, the second B,
            // and the third finds nothing and ends the loop. Two fields in the same group enter it
            // only once, so it is not ungrouped twice.
            for (FormObject* field : fields.GetFields()) {
                DrawObject* group = field->GetOutermostGroup(layer);
                if (group && std::find(groups.begin(), groups.end(), group) == groups.end())
                    groups.push_back(group);
            }
            if (groups.empty())
                break;
            if (!asked) {
                asked = true;
                // The question comes before the first ungrouping, so Cancel leaves the groups as
                // they were and the tool unchanged.
                if (MessageBoxService::Show(IDS_UNGROUP_FIELDS, MB_OKCANCEL | MB_ICONQUESTION, view->window()) !=
                    IDOK)
                    return;
            }
            for (DrawObject* group : groups) {
                // The command works on a selection, so each group gets a temporary one of its own
                // in place of the view's.
                Selection one(document, group);
                transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new UngroupObjectsCmd), &one);
            }
        }
    }
    // This point is also reached when there was nothing to ungroup, so the hint goes out in both
    // cases.
    document->UpdateAllViews(nullptr, kHintTabOrder, nullptr);
    view->ClearSelection(false);
    view->SetCurrentToolByClass(toolClass, true, true);
}

// ---- Font and point size ----

std::vector<FormObject*> FormCmdTarget::SelectedFields() const
{
    std::vector<FormObject*> fields;
    Selection* selection = GetSelection();
    for (int i = 0; selection && i < selection->GetCount(); ++i) {
        auto* field = dynamic_cast<FormObject*>(selection->GetAt(i));
        // A single object of another kind empties the whole list. Callers rely on this: a
        // non-empty result means that front() is valid and that a command may be run on the entire
        // selection.
        if (!field)
            return {};
        fields.push_back(field);
    }
    return fields;
}

bool FormCmdTarget::HasTextCaret() const
{
    const Story::CSelection* text = GetTextSelection();
    return text && text->HasPosition();
}

void FormCmdTarget::UpdateFontCombo(CCmdUI* ui)
{
    // With a caret in text the combo is left exactly as it is, its enabled state included.
    if (HasTextCaret())
        return;
    const std::vector<FormObject*> fields = SelectedFields();
    ui->Enable(!fields.empty());
    ITextToolbarCombo* combo = ITextToolbarCombo::Find(ID_FONT_COMBO);
    // A combo with the focus may hold an entry the user is still typing, so it is not refilled.
    if (fields.empty() || !combo || combo->HasFocus())
        return;
    CString face;
    fields.front()->GetFont(face);
    const bool common = std::all_of(fields.begin(), fields.end(), [&face](const FormObject* field) {
        // Starts as the first field's face, so a field for which GetFont writes nothing counts as
        // matching.
        CString other = face;
        field->GetFont(other);
        return other == face;
    });
    // While the list is open, its selected entry is left alone. Fields with different fonts show
    // an empty text and no selected entry.
    if (common) {
        combo->SetEditOutput(true);
        if (!combo->IsDroppedDown())
            combo->SelectItem(face);
    } else if (!combo->IsDroppedDown()) {
        combo->SetEditText(CString());
        combo->SelectNone();
    }
}

void FormCmdTarget::UpdateSizeCombo(CCmdUI* ui)
{
    if (HasTextCaret())
        return;
    const std::vector<FormObject*> fields = SelectedFields();
    ui->Enable(!fields.empty());
    ITextToolbarCombo* combo = ITextToolbarCombo::Find(ID_SIZE_COMBO);
    if (fields.empty() || !combo || combo->HasFocus())
        return;
    const CString automatic = LoadResString(IDS_AUTO);
    // Puts "Auto" at the head of the list: 8, 9, 10 becomes Auto, 8, 9, 10. Later updates find it
    // at index 0 and skip the rebuild; if the list is refilled without it, the next update adds it
    // again.
    if (combo->GetItemCount() == 0 || combo->GetItemText(0) != automatic) {
        std::vector<CString> entries;
        for (int i = 0; i < combo->GetItemCount(); ++i)
            entries.push_back(combo->GetItemText(i));
        combo->ClearItems();
        combo->AddItem(automatic);
        for (const CString& entry : entries)
            combo->AddItem(entry);
    }
    const auto pointsOf = [](const FormObject* field) {
        CString size;
        field->GetFontSize(size);
        return WholePoints(size);
    };
    // Sizes are compared in whole points, so 10.2 and 10.8 both count as 10 and show as a common
    // size.
    const int points = pointsOf(fields.front());
    const bool common = std::all_of(fields.begin(), fields.end(),
                                    [&](const FormObject* field) { return pointsOf(field) == points; });
    if (common && points > 0)
        combo->ShowSize(points);
    else
        combo->SetEditText(automatic);
}

void FormCmdTarget::OnFontChosen()
{
    ITextToolbarCombo* combo = ITextToolbarCombo::Find(ID_FONT_COMBO);
    DornelDoc* document = GetDornelDocument();
    const CString face = combo ? combo->GetEntryText(false) : CString();
    // An empty entry, as UpdateFontCombo leaves it for mixed fonts, changes nothing.
    if (!document || face.IsEmpty() || SelectedFields().empty())
        return;
    Kernel::CPtr<FormPropertyCmd> command(new FormPropertyCmd);
    command->Set<CFontProperty>(face);
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(command, GetSelection());
}

void FormCmdTarget::OnSizeChosen()
{
    ITextToolbarCombo* combo = ITextToolbarCombo::Find(ID_SIZE_COMBO);
    DornelDoc* document = GetDornelDocument();
    if (!combo || !document || SelectedFields().empty())
        return;
    double points = 0;
    // The automatic entry is recognised before any number is read. Text that cannot be read as a
    // size also gives 0 and so sets the automatic size.
    if (combo->GetEntryText(false) == LoadResString(IDS_AUTO) || !combo->ReadSize(points, false))
        points = 0;
    CString size = LoadResString(IDS_AUTO);
    // Fractions are cut off: 10.5 is stored as "10", and 0.5 becomes 0 and keeps the automatic
    // size.
    if (int(points) > 0)
        size = CString(QString::number(int(points)));
    Kernel::CPtr<FormPropertyCmd> command(new FormPropertyCmd);
    command->Set<CFontSizeProperty>(size);
    CmdTransaction transaction(document, CString());
    transaction.DoSelectionCmd(command, GetSelection());
}

void FormCmdTarget::FocusView()
{
    if (ITextCmdServices* services = ITextCmdServices::Get())
        services->FocusView(GetView());
}
