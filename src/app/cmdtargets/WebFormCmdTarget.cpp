/*
 * Turns the web form and e-commerce commands into edits of the current document. The constructor
 * binds each command id to a handler, and many also to an update callback that sets the enabled or
 * checked state from the selection and the current tool. New objects either go into HTML text as
 * glyphs or are handed to the form tool, which holds them as its pending object. Edits to existing
 * controls run a dialog on the control, build a changed copy and apply it through a command in a
 * CmdTransaction. No state is kept here between commands; it is read afresh from the view, the
 * document, the selection and the tool.
 */
#include "app/cmdtargets/WebFormCmdTarget.h"

#include <QWidget>

#include <memory>

#include "app/IWebFormTool.h"
#include "app/DornelApp.h"
#include "app/IWebTabOrderTool.h"
#include "app/Tool.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/EditECommFormCmd.h"
#include "commands/web/EditHtmlAttributesCmd.h"
#include "commands/objects/EditObjectCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Hyperlink.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "model/text/frames/Frame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/story/cmds/CCmdInsertGlyphs.h"
#include "platform/story/selection/CSelection.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCaptchaObject.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormFileObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/forms/WebFormTextAreaObject.h"
#include "web/forms/EditImageButtonSettingsCmd.h"
#include "web/forms/EditWebFormCmd.h"
#include "web/forms/ui/WebFormButtonEditDlg.h"
#include "web/forms/ui/WebFormCaptchaEditDlg.h"
#include "web/forms/ui/WebFormCheckboxEditDlg.h"
#include "web/forms/ui/WebFormComboboxEditDlg.h"
#include "web/forms/ui/WebFormEditPropertySheet.h"
#include "web/forms/ui/WebFormFileEditDlg.h"
#include "web/forms/ui/WebFormRadioEditDlg.h"
#include "web/forms/ui/WebFormStdObjectDlg.h"
#include "web/forms/ui/WebFormStdObjectNameDlg.h"
#include "web/forms/ui/WebFormTextAreaEditDlg.h"
#include "web/forms/ui/WebFormPropertySheet.h"
#include "web/forms/ui/WebFormWizard.h"
#include "web/ecommerce/ui/ECommButtonWizard.h"
#include "web/ecommerce/ui/ECommButtonWizardRegistry.h"
#include "web/ecommerce/ui/ECommConfigWizard.h"
#include "web/ecommerce/ui/ECommObjectEditor.h"
#include "web/export/ObjectLocation.h"

IMPLEMENT_DYNCREATE(WebFormCmdTarget, BaseCmdTarget)

namespace {

constexpr UINT ID_NEW_BLANK_FORM = 35363;
constexpr UINT ID_FORM_FLYOUT = 35355;
constexpr UINT ID_FORM_WIZARD = 35367;
constexpr UINT ID_FORM_WIZARD_ON_SELECTION = 35372;
constexpr UINT ID_EDIT_FORM = 35352;
constexpr UINT ID_EDIT_TEXT_FIELD = 35350;
constexpr UINT ID_EDIT_FORM_OBJECT = 35369;
constexpr UINT ID_FORM_LABEL = 35368;
constexpr UINT ID_SET_TAB_ORDER = 35371;
constexpr UINT ID_SET_OBJECT_ORDER = 34066;
constexpr UINT ID_CONVERT_ECOMM_TO_FORM = 34195;
constexpr UINT ID_INSERT_ECOMM = 34205;
constexpr UINT ID_ECOMM_FLYOUT = 34204;
constexpr UINT ID_ECOMM_CONFIG = 34194;
constexpr UINT ID_EDIT_ECOMM_FORM = 34202;
constexpr UINT ID_EDIT_ECOMM_BUTTON = 34201;
constexpr UINT IDS_CONVERT_TO_FORM = 2113;
constexpr UINT IDS_INSERT_OBJECT_IN_TEXT = 1610;
constexpr UINT ID_IMAGE_BUTTON = 35356;
constexpr UINT ID_STANDARD_FORM_OBJECT = 35365;
constexpr UINT ID_SAVE_STANDARD_OBJECT = 31417;
// The library's types offered on a page and in text.
constexpr int kPageObjects = 2;
constexpr int kTextObjects = 4;
constexpr UINT ID_IMAGE_BUTTON_MENU = 35461;

// The controls edited in a dialog of their own, with the undo texts.
enum : UINT
{
    ID_EDIT_BUTTON = 35346,
    ID_EDIT_CAPTCHA = 35347,
    ID_EDIT_CHECKBOX = 35348,
    ID_EDIT_COMBO_BOX = 35349,
    ID_EDIT_FILE = 35351,
    ID_EDIT_RADIO = 35353,
    ID_EDIT_TEXT_AREA = 35354,
    IDS_EDIT_BUTTON = 2274,
    IDS_EDIT_CAPTCHA = 2275,
    IDS_EDIT_CHECKBOX = 2276,
    IDS_EDIT_COMBO_BOX = 2277,
    IDS_EDIT_FILE = 2279,
    IDS_EDIT_RADIO = 2280,
    IDS_EDIT_TEXT_AREA = 2281,
};

// Pairs an insert command with the runtime class of the control it creates. The same class serves
// OnInsertControl, which creates the object, and IsHoldingNewControl, which decides the check
// mark.
struct ControlCommand
{
    UINT id;
    const CRuntimeClass* controlClass;
};

// The ids run from 35357 to 35366 with two gaps: 35363 is ID_NEW_BLANK_FORM and 35365 is
// ID_STANDARD_FORM_OBJECT, which have handlers of their own. A class listed here must derive from
// WebFormBaseObject, or OnInsertControl refuses it.
const ControlCommand kControls[] = {
    {35357, RUNTIME_CLASS(WebFormButtonObject)},   {35358, RUNTIME_CLASS(WebFormCaptchaObject)},
    {35359, RUNTIME_CLASS(WebFormCheckboxObject)}, {35360, RUNTIME_CLASS(WebFormComboboxObject)},
    {35361, RUNTIME_CLASS(WebFormEditObject)},     {35362, RUNTIME_CLASS(WebFormFileObject)},
    {35364, RUNTIME_CLASS(WebFormRadioObject)},    {35366, RUNTIME_CLASS(WebFormTextAreaObject)},
};

// Gives the top-level window that holds the view's widget, so that a dialog is parented to the
// whole window and not to the view inside it. Without a view or a widget the result is null and
// the dialog gets no parent.
QWidget* DialogParent(CView* view)
{
    return view && view->GetWidget() ? view->GetWidget()->window() : nullptr;
}

} // namespace

// Update callbacks only set what the user sees. Handlers such as OnImageButton, OnToggleFormLabel
// and OnConvertECommToForm test their conditions again, so a command that arrives without an
// update before it is still refused.
WebFormCmdTarget::WebFormCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(ID_NEW_BLANK_FORM, [this] { OnNewBlankForm(); });
    // The flyout's face starts the form wizard.
    for (UINT id : {ID_FORM_WIZARD, ID_FORM_FLYOUT}) {
        map.OnCommand(id, [this] { OnFormWizard(); });
        map.OnUpdate(id, [](CCmdUI* ui) { ui->Enable(TRUE); });
    }
    map.OnCommand(ID_FORM_WIZARD_ON_SELECTION, [this] { OnFormWizardOnSelection(); });
    map.OnUpdate(ID_FORM_WIZARD_ON_SELECTION, [this](CCmdUI* ui) {
        // Enabled even with no form selected, because OnFormWizardOnSelection then falls back to
        // the ordinary form wizard.
        ui->Enable(TRUE);
        // Any form waiting in the form tool, a wizard's as well as a blank one.
        IWebFormTool* tool = CurrentFormTool();
        ui->SetCheck(tool && dynamic_cast<WebFormObject*>(tool->GetPendingObject()) ? 1 : 0);
    });
    map.OnUpdate(ID_NEW_BLANK_FORM,
                 [this](CCmdUI* ui) { ui->SetCheck(IsHoldingNewControl(RUNTIME_CLASS(WebFormObject)) ? 1 : 0); });
    for (const ControlCommand& control : kControls) {
        // The row is captured by value, so the handler keeps its own copy of the id and class
        // after the loop has ended.
        map.OnCommand(control.id, [this, control] { OnInsertControl(control.controlClass); });
        map.OnUpdate(control.id,
                     [this, control](CCmdUI* ui) { ui->SetCheck(IsHoldingNewControl(control.controlClass) ? 1 : 0); });
    }
    map.OnCommand(ID_EDIT_FORM, [this] { OnEditForm(); });
    map.OnUpdate(ID_EDIT_FORM,
                 [this](CCmdUI* ui) { ui->Enable(dynamic_cast<WebFormObject*>(GetSingleSelectedObject()) != nullptr); });
    map.OnCommand(ID_EDIT_TEXT_FIELD, [this] { OnEditTextField(); });
    map.OnUpdate(ID_EDIT_TEXT_FIELD, [this](CCmdUI* ui) {
        ui->Enable(dynamic_cast<WebFormEditObject*>(GetSingleSelectedObject()) != nullptr);
    });
    map.OnCommand(ID_EDIT_BUTTON, [this] { OnEditControl<WebFormButtonObject>(); });
    map.OnCommand(ID_EDIT_CAPTCHA, [this] { OnEditControl<WebFormCaptchaObject>(); });
    map.OnCommand(ID_EDIT_CHECKBOX, [this] { OnEditControl<WebFormCheckboxObject>(); });
    map.OnCommand(ID_EDIT_COMBO_BOX, [this] { OnEditControl<WebFormComboboxObject>(); });
    map.OnCommand(ID_EDIT_FILE, [this] { OnEditControl<WebFormFileObject>(); });
    map.OnCommand(ID_EDIT_RADIO, [this] { OnEditControl<WebFormRadioObject>(); });
    map.OnCommand(ID_EDIT_TEXT_AREA, [this] { OnEditControl<WebFormTextAreaObject>(); });
    for (UINT id : {ID_IMAGE_BUTTON, ID_IMAGE_BUTTON_MENU}) {
        map.OnCommand(id, [this] { OnImageButton(); });
        map.OnUpdate(id, [this](CCmdUI* ui) {
            DrawObject* object = GetSingleSelectedObject();
            const bool can = object && object->CanBeImageButton();
            ui->Enable(can);
            const WebFormObjectInfo* info = can ? object->GetWebFormObjectInfo(false) : nullptr;
            ui->SetCheck(info && info->GetImageButton() ? 1 : 0);
        });
    }
    map.OnCommand(ID_STANDARD_FORM_OBJECT, [this] { OnStandardFormObject(); });
    // Checked only while the form tool is current, reports itself prepared and still has an object
    // waiting; once the pending object is gone the mark goes too.
    map.OnUpdate(ID_STANDARD_FORM_OBJECT, [this](CCmdUI* ui) {
        IWebFormTool* tool = CurrentFormTool();
        ui->SetCheck(tool && tool->IsPrepared() && tool->GetPendingObject() ? 1 : 0);
    });
    // Saving into the library is for those who build it.
    map.OnCommand(ID_SAVE_STANDARD_OBJECT, [this] {
        // Wizard mode is tested here as well as in the update callback, so the command does
        // nothing outside that mode however it is sent.
        const DornelApp* app = DornelApp::Get();
        if (app && app->IsWizardMode())
            WebFormStdObjectHelper::SaveStandardObject(GetSingleSelectedObject(), DialogParent(GetView()));
    });
    map.OnUpdate(ID_SAVE_STANDARD_OBJECT, [this](CCmdUI* ui) {
        const DornelApp* app = DornelApp::Get();
        ui->Enable(app && app->IsWizardMode() && GetSingleSelectedObject());
    });
    map.OnCommand(ID_EDIT_FORM_OBJECT, [this] { OnEditFormObject(); });
    map.OnUpdate(ID_EDIT_FORM_OBJECT, [this](CCmdUI* ui) { ui->Enable(CanEditFormObject()); });
    map.OnCommand(ID_FORM_LABEL, [this] { OnToggleFormLabel(); });
    map.OnUpdate(ID_FORM_LABEL, [this](CCmdUI* ui) {
        const bool can = CanToggleFormLabel();
        ui->Enable(can);
        // CanToggleFormLabel has already proved that a single object is selected, which is why the
        // pointer is used here without a test of its own. A null info counts as unchecked.
        const WebFormObjectInfo* info = can ? GetSingleSelectedObject()->GetWebFormObjectInfo(false) : nullptr;
        ui->SetCheck(info && info->GetLabelNextWebFormItem() ? 1 : 0);
    });
    for (UINT id : {ID_SET_TAB_ORDER, ID_SET_OBJECT_ORDER})
        map.OnCommand(id, [this] { OnTabOrder(); });
    map.OnUpdate(ID_SET_TAB_ORDER, [this](CCmdUI* ui) { UpdateTabOrder(ui); });
    // Checked while the tab order tool is current in either of its modes, whereas ID_SET_TAB_ORDER
    // is checked in form mode only. This callback leaves the enabled state alone.
    map.OnUpdate(ID_SET_OBJECT_ORDER, [this](CCmdUI* ui) { ui->SetCheck(IsTabOrderCurrent() ? 1 : 0); });
    map.OnCommand(ID_CONVERT_ECOMM_TO_FORM, [this] { OnConvertECommToForm(); });
    map.OnUpdate(ID_CONVERT_ECOMM_TO_FORM, [this](CCmdUI* ui) { ui->Enable(SelectedECommForm() != nullptr); });
    for (UINT id : {ID_INSERT_ECOMM, ID_ECOMM_FLYOUT}) {
        map.OnCommand(id, [this] { OnInsertECommObject(); });
        map.OnUpdate(id, [this](CCmdUI* ui) { ui->Enable(GetDornelDocument() != nullptr); });
    }
    map.OnCommand(ID_ECOMM_CONFIG, [this] {
        if (DornelDoc* document = GetDornelDocument())
            ECommConfigWizard::RunECommConfigWizard(document);
    });
    map.OnUpdate(ID_ECOMM_CONFIG, [](CCmdUI* ui) { ui->Enable(TRUE); });
    map.OnCommand(ID_EDIT_ECOMM_FORM, [this] {
        if (ECommFormObject* form = SelectedECommForm())
            ECommObjectEditor::EditECommForm(*form, DialogParent(GetPageView()));
    });
    map.OnUpdate(ID_EDIT_ECOMM_FORM, [this](CCmdUI* ui) { ui->Enable(SelectedECommForm() != nullptr); });
    map.OnCommand(ID_EDIT_ECOMM_BUTTON, [this] {
        if (DrawObject* button = SelectedECommButton())
            ECommObjectEditor::EditECommButton(ObjectLocation::OnPage(button), DialogParent(GetPageView()));
    });
    map.OnUpdate(ID_EDIT_ECOMM_BUTTON, [this](CCmdUI* ui) { ui->Enable(SelectedECommButton() != nullptr); });
}

// Both marks must be present: the form info has to name a standalone button and the object's
// hyperlink has to be of the e-commerce type. An object with the tag but no link, or with another
// type of link, gives null, which also disables the edit command.
DrawObject* WebFormCmdTarget::SelectedECommButton() const
{
    DrawObject* object = GetSingleSelectedObject();
    if (!object)
        return nullptr;
    const WebFormObjectInfo* tag = object->GetWebFormObjectInfo(false);
    const Hyperlink* link = object->GetHyperlink();
    constexpr int kECommerceLink = 8;
    return tag && tag->GetECommType() == WebFormObjectInfo::ECommStandaloneButton && link &&
                   link->GetType() == kECommerceLink
               ? object
               : nullptr;
}

void WebFormCmdTarget::OnInsertECommObject()
{
    DornelDoc* document = GetDornelDocument();
    DornelView* view = GetPageView();
    // The later uses of GetECommConfig dereference it without a test and rely on this check.
    if (!document || !view || !document->GetECommConfig())
        return;
    // A provider of 0 means none has been set up yet, so the configuration wizard runs first. Its
    // result is not looked at; the provider is read again below instead, which picks up a choice
    // just made.
    if (document->GetECommConfig()->m_nProvider == 0)
        ECommConfigWizard::RunECommConfigWizard(document);
    const int provider = document->GetECommConfig()->m_nProvider;
    std::unique_ptr<ECommButtonWizard> wizard =
        ECommButtonWizardRegistry::Create(provider, document, view->GetCurrentSpread(), false, false);
    // The registry may have no wizard for the provider, for instance when the configuration was
    // cancelled, so null ends the command just as leaving the wizard early does.
    if (!wizard || wizard->DoModal() != ID_WIZFINISH)
        return;
    std::unique_ptr<DrawObject> object(wizard->CreateObject());
    // The tool is switched only when there is an object to place. Ownership passes on with
    // release() once the tool is there; if it can't be had, the unique_ptr destroys the object.
    if (IWebFormTool* tool = object ? TakeFormTool() : nullptr)
        tool->SetNewObject(object.release(), false, true);
}

// An e-commerce form that is already treated as an ordinary form does not count, so for such a
// form the convert and edit commands are both disabled and do nothing.
ECommFormObject* WebFormCmdTarget::SelectedECommForm() const
{
    auto* form = dynamic_cast<ECommFormObject*>(GetSingleSelectedObject());
    return form && !form->GetTreatAsForm() ? form : nullptr;
}

void WebFormCmdTarget::OnConvertECommToForm()
{
    ECommFormObject* form = SelectedECommForm();
    DornelDoc* document = GetDornelDocument();
    if (!form || !document)
        return;
    // The form is changed by a command and not directly, so that the conversion goes through the
    // document's transaction. The raw pointer is handed to a CPtr when the command is run.
    auto* convert = new EditECommFormCmd(*form);
    convert->SetConverted(true);
    CmdTransaction transaction(document, LoadResString(IDS_CONVERT_TO_FORM));
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(convert));
}

DornelView* WebFormCmdTarget::GetPageView() const
{
    return dynamic_cast<DornelView*>(GetView());
}

DornelDoc* WebFormCmdTarget::GetDornelDocument() const
{
    return dynamic_cast<DornelDoc*>(GetDocument());
}

// Makes the form tool current and returns it. The class is looked up by name, and the answer comes
// from CurrentFormTool after the switch, so null covers a missing view, an unregistered class and
// a switch that did not take effect. Callers must keep or free their object in that case.
IWebFormTool* WebFormCmdTarget::TakeFormTool() const
{
    DornelView* view = GetPageView();
    const CRuntimeClass* toolClass = CRuntimeClass::FromName("WebFormTool");
    if (!view || !toolClass)
        return nullptr;
    view->SetCurrentToolByClass(toolClass, true, true);
    return CurrentFormTool();
}

IWebFormTool* WebFormCmdTarget::CurrentFormTool() const
{
    const CRuntimeClass* toolClass = CRuntimeClass::FromName("WebFormTool");
    Tool* current = GetCurrentTool();
    // The runtime classes are compared for identity, so a tool derived from the form tool would
    // not be accepted. The cast is then needed only to reach the interface.
    return toolClass && current && current->GetRuntimeClass() == toolClass ? dynamic_cast<IWebFormTool*>(current)
                                                                           : nullptr;
}

// Drives the check marks of the insert buttons. The tool must hold a new control and its class
// must match exactly: with a pending WebFormCheckboxObject, command 35359 is checked and 35360 is
// not.
bool WebFormCmdTarget::IsHoldingNewControl(const CRuntimeClass* objectClass) const
{
    IWebFormTool* tool = CurrentFormTool();
    DrawObject* pending = tool && tool->IsNewControl() ? tool->GetPendingObject() : nullptr;
    return pending && pending->GetRuntimeClass() == objectClass;
}

void WebFormCmdTarget::OnNewBlankForm()
{
    // The tool is taken before the form is created, so a failure here leaves nothing to free.
    // After SetNewObject the form is no longer this method's to use.
    IWebFormTool* tool = TakeFormTool();
    if (!tool)
        return;
    auto* form = new WebFormObject;
    // The form's controls lie in its own layer.
    if (!form->GetNextLayer(nullptr))
        form->AppendChild(new Layer);
    tool->SetNewObject(form, true, false);
}

void WebFormCmdTarget::OnFormWizard()
{
    DornelDoc* document = GetDornelDocument();
    DornelView* view = GetPageView();
    if (!document || !view)
        return;
    WebFormWizard wizard(document, view->GetCurrentSpread(), DialogParent(view));
    if (wizard.DoModal() != ID_WIZFINISH)
        return;
    // The wizard can finish by asking for a blank form, which then takes the same route as the
    // blank form command. Of the other results only ResultPlaceForm goes on to build and place a
    // form.
    if (wizard.GetResult() == WebFormWizard::ResultBlankForm) {
        OnNewBlankForm();
        return;
    }
    if (wizard.GetResult() != WebFormWizard::ResultPlaceForm)
        return;
    std::unique_ptr<WebFormObject> form(wizard.BuildNewForm());
    if (IWebFormTool* tool = form ? TakeFormTool() : nullptr)
        tool->SetNewObject(form.release(), false, true);
}

void WebFormCmdTarget::OnFormWizardOnSelection()
{
    auto* form = dynamic_cast<WebFormObject*>(GetSingleSelectedObject());
    DornelDoc* document = GetDornelDocument();
    DornelView* view = GetPageView();
    // This test also covers a missing document or view; OnFormWizard checks those two again and
    // returns at once, so the fallback opens a wizard only when there is merely no form selected.
    if (!form || !document || !view) {
        OnFormWizard();
        return;
    }
    WebFormWizard::EditForm(document, view->GetCurrentSpread(), form, nullptr, DialogParent(view));
}

// Creates the control, gives it its id, name and size, then offers it to the text first and to the
// form tool second. The control is owned here until one of them takes it; if neither does, it is
// deleted.
void WebFormCmdTarget::OnInsertControl(const CRuntimeClass* controlClass)
{
    DornelDoc* document = GetDornelDocument();
    auto* control = controlClass ? dynamic_cast<WebFormBaseObject*>(controlClass->CreateObject()) : nullptr;
    if (!document || !control) {
        delete control;
        return;
    }
    // The id has to be made before the name is set, because the name is copied from the id below.
    // A document without an allocator leaves the control with whatever id it was created with.
    if (HtmlIdAllocator* ids = document->GetHtmlIds()) {
        control->SetObjectID(ids->MakeId(control));
        ids->RecordExportName(control);
    }
    control->SetName(control->GetObjectID());
    control->FitToNaturalSize();
    // True means the control now belongs to a glyph in the text, so it must not be touched or
    // deleted afterwards. False leaves it with this method, which goes on to the form tool.
    if (InsertIntoText(control))
        return;
    IWebFormTool* tool = TakeFormTool();
    if (!tool) {
        delete control;
        return;
    }
    tool->SetNewObject(control, true, false);
}

// Text insertion needs a single selected HTML frame and a text selection that has a position. A
// selected frame without a text position does not qualify, and the control then goes to the form
// tool.
bool WebFormCmdTarget::CanInsertIntoText() const
{
    auto* frame = dynamic_cast<Frame*>(GetSingleSelectedObject());
    Story::CSelection* text = GetTextSelection();
    return frame && frame->IsHtmlFrame() && text && text->HasPosition() && GetDornelDocument();
}

void WebFormCmdTarget::OnStandardFormObject()
{
    DornelDoc* document = GetDornelDocument();
    if (!document)
        return;
    // Decided once, before the dialog opens, because it selects both the types the library offers
    // and the way the chosen object is placed. The two have to agree.
    const bool inText = CanInsertIntoText();
    WebFormStdObjectDlg dialog(document, inText ? kTextObjects : kPageObjects, DialogParent(GetView()));
    // OK alone is not enough: the dialog can close without an object. The object it does return is
    // this method's to pass on or delete.
    if (dialog.DoModal() != IDOK || !dialog.GetObject())
        return;
    DrawObject* object = dialog.GetObject();
    if (inText) {
        InsertIntoText(object);
        return;
    }
    if (IWebFormTool* tool = TakeFormTool())
        tool->SetNewObject(object, false, true);
    else
        delete object;
}

// Wraps the control in a glyph and inserts it at the text selection in a transaction. It returns
// false before doing anything if the text can't take it, and the control then still belongs to the
// caller.
bool WebFormCmdTarget::InsertIntoText(DrawObject* control)
{
    Story::CSelection* text = GetTextSelection();
    DornelDoc* document = GetDornelDocument();
    if (!CanInsertIntoText())
        return false;
    auto* glyph = new GlyphObject(control, document);
    // A text area is aligned to the bottom of the line and other objects to the middle, so a
    // checkbox gets Middle.
    glyph->SetInline(dynamic_cast<WebFormTextAreaObject*>(control) ? InlineAlign::Bottom : InlineAlign::Middle);
    // The glyph is held by a smart pointer before the command is built, and the command is given
    // that pointer and not the raw one.
    Kernel::CPtr<const Story::CGlyph> held(glyph);
    CmdTransaction transaction(document, LoadResString(IDS_INSERT_OBJECT_IN_TEXT));
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdInsertGlyphs(held, true)), text);
    transaction.FastUpdate();
    return true;
}

void WebFormCmdTarget::OnEditForm()
{
    auto* form = dynamic_cast<WebFormObject*>(GetSingleSelectedObject());
    if (!form)
        return;
    WebFormPropertySheet sheet(*form, DialogParent(GetView()));
    sheet.DoModal();
}

void WebFormCmdTarget::OnEditTextField()
{
    if (auto* field = dynamic_cast<WebFormEditObject*>(GetSingleSelectedObject()))
        WebFormEditPropertySheet::Edit(*field, DialogParent(GetView()));
}

bool WebFormCmdTarget::CanEditFormObject() const
{
    // A CAPTCHA is edited through its own command only.
    return EditFormObjectCommand(GetSingleSelectedObject()) != 0;
}

// Maps an object to the command that edits it, or to 0 if there is none. It serves both the
// enabled state and the dispatch in OnEditFormObject, so a kind of control added here must also be
// handled by RunControlDialog. A null object fails the casts and the table loop and gives 0.
UINT WebFormCmdTarget::EditFormObjectCommand(const DrawObject* object)
{
    if (dynamic_cast<const WebFormObject*>(object))
        return ID_EDIT_FORM;
    if (dynamic_cast<const WebFormEditObject*>(object))
        return ID_EDIT_TEXT_FIELD;
    if (dynamic_cast<const WebFormCaptchaObject*>(object))
        return 0;
    const struct
    {
        const CRuntimeClass* controlClass;
        UINT command;
    } kEditCommands[] = {
        {RUNTIME_CLASS(WebFormButtonObject), ID_EDIT_BUTTON},
        {RUNTIME_CLASS(WebFormTextAreaObject), ID_EDIT_TEXT_AREA},
        {RUNTIME_CLASS(WebFormComboboxObject), ID_EDIT_COMBO_BOX},
        {RUNTIME_CLASS(WebFormCheckboxObject), ID_EDIT_CHECKBOX},
        {RUNTIME_CLASS(WebFormRadioObject), ID_EDIT_RADIO},
        {RUNTIME_CLASS(WebFormFileObject), ID_EDIT_FILE},
    };
    for (const auto& row : kEditCommands)
        if (object && object->IsKindOf(row.controlClass))
            return row.command;
    return 0;
}

// Forms and text fields have property sheets of their own; the rest share EditControl. The
// static_cast there relies on each class in the table of EditFormObjectCommand being a
// WebFormBaseObject, so a row of another kind must not be added.
void WebFormCmdTarget::OnEditFormObject()
{
    DrawObject* object = GetSingleSelectedObject();
    const UINT command = EditFormObjectCommand(object);
    if (command == ID_EDIT_FORM)
        OnEditForm();
    else if (command == ID_EDIT_TEXT_FIELD)
        OnEditTextField();
    else if (command)
        EditControl(*static_cast<WebFormBaseObject*>(object));
}

namespace {

// Each control's dialog: loaded from the control, run, and on OK the
// changed copy (and, for the option controls, the form's command).
struct ControlEdit
{
    // Owned here until EditControl releases it to its command or RunControlEditDialog moves it to
    // its caller.
    std::unique_ptr<DrawObject> copy;
    // Set for combo boxes and radio buttons only and null otherwise, so it is tested before it is
    // run.
    Kernel::CPtr<DocumentCmd> formCommand;
};

// The dialog must be loaded before it is shown and read only after OK. On cancel the edit is left
// as it was. The copy may still be null after OK, so callers test it as well as the result.
template <class Dialog, class Control>
bool RunDialog(Dialog& dialog, const Control& control, ControlEdit& edit)
{
    dialog.Load(control);
    if (dialog.DoModal() != IDOK)
        return false;
    edit.copy = dialog.BuildControl();
    return true;
}

// Tries the control against each class in turn and runs the matching dialog. The description is
// set before the dialog opens, so it may be filled in even when the result is false; only a true
// result says that there is an edit to use.
bool RunControlDialog(WebFormBaseObject& control, QWidget* parent, ControlEdit& edit, UINT& description)
{
    const bool insideForm = control.GetWebFormObject() != nullptr;
    if (auto* button = dynamic_cast<WebFormButtonObject*>(&control)) {
        description = IDS_EDIT_BUTTON;
        // False edits a button control proper; OnImageButton opens the same dialog with true for
        // an object that acts as a button.
        WebFormButtonEditDlg dialog(false, parent);
        return RunDialog(dialog, *button, edit);
    }
    if (auto* captcha = dynamic_cast<WebFormCaptchaObject*>(&control)) {
        description = IDS_EDIT_CAPTCHA;
        WebFormCaptchaEditDlg dialog(parent);
        return RunDialog(dialog, *captcha, edit);
    }
    if (auto* checkbox = dynamic_cast<WebFormCheckboxObject*>(&control)) {
        description = IDS_EDIT_CHECKBOX;
        WebFormCheckboxEditDlg dialog(insideForm, parent);
        return RunDialog(dialog, *checkbox, edit);
    }
    if (auto* field = dynamic_cast<WebFormFileObject*>(&control)) {
        description = IDS_EDIT_FILE;
        WebFormFileEditDlg dialog(insideForm, parent);
        return RunDialog(dialog, *field, edit);
    }
    if (auto* area = dynamic_cast<WebFormTextAreaObject*>(&control)) {
        description = IDS_EDIT_TEXT_AREA;
        WebFormTextAreaEditDlg dialog(insideForm, parent);
        return RunDialog(dialog, *area, edit);
    }
    if (auto* combo = dynamic_cast<WebFormComboboxObject*>(&control)) {
        description = IDS_EDIT_COMBO_BOX;
        WebFormComboboxEditDlg dialog(insideForm, parent);
        if (!RunDialog(dialog, *combo, edit))
            return false;
        // The command is built here because the dialog lives only in this block, and its entries
        // are gone once the function returns.
        edit.formCommand = Kernel::CPtr<DocumentCmd>(dialog.BuildHiddenValueCmd());
        return true;
    }
    if (auto* radio = dynamic_cast<WebFormRadioObject*>(&control)) {
        description = IDS_EDIT_RADIO;
        WebFormRadioEditDlg dialog(insideForm, nullptr, parent);
        if (!RunDialog(dialog, *radio, edit))
            return false;
        edit.formCommand = Kernel::CPtr<DocumentCmd>(dialog.BuildHiddenValueCmd());
        return true;
    }
    // Reached by controls without a dialog above, such as WebFormEditObject, which is edited
    // through WebFormEditPropertySheet.
    return false;
}

} // namespace

// Runs the same dialogs as EditControl but applies nothing: the caller gets the changed copy and
// the form command and decides what to do with them. Both are written only on success, while the
// description may be set on a cancelled dialog too.
bool WebFormCmdTarget::RunControlEditDialog(WebFormBaseObject& control, QWidget* parent,
                                            std::unique_ptr<DrawObject>& copy, Kernel::CPtr<DocumentCmd>& formCommand,
                                            UINT& description)
{
    ControlEdit edit;
    if (!RunControlDialog(control, parent, edit, description) || !edit.copy)
        return false;
    copy = std::move(edit.copy);
    formCommand = edit.formCommand;
    return true;
}

bool WebFormCmdTarget::EditControl(WebFormBaseObject& control)
{
    // The document comes from the control itself and not from the view, so a control that is in no
    // document can't be edited.
    auto* document = dynamic_cast<DornelDoc*>(control.GetDocument());
    if (!document)
        return false;
    ControlEdit edit;
    UINT description = 0;
    if (!RunControlDialog(control, DialogParent(GetView()), edit, description) || !edit.copy)
        return false;
    // The copy is released into the command, which works on the original control with it. This
    // happens only after the dialog has succeeded, so a cancel creates no command.
    Kernel::CPtr<SelectionCmd> command(new EditObjectCmd(edit.copy.release(), &control, description));
    // A selection of just this control is built for the command, so the edit applies to the
    // control passed in whatever is selected in the view.
    Selection selection(document, &control);
    CmdTransaction transaction(document, LoadResString(description));
    transaction.DoSelectionCmd(command, &selection);
    // The form's command runs after the control's and within the same transaction, which keeps the
    // changed options and the form's hidden value together.
    if (edit.formCommand)
        transaction.DoDocumentCmd(edit.formCommand);
    return true;
}

void WebFormCmdTarget::OnImageButton()
{
    DrawObject* object = GetSingleSelectedObject();
    DornelDoc* document = GetDornelDocument();
    if (!object || !document || !object->CanBeImageButton())
        return;
    WebFormButtonEditDlg dialog(true, DialogParent(GetView()));
    dialog.LoadImageButton(*object);
    if (dialog.DoModal() != IDOK)
        return;
    CmdTransaction transaction(document, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(dialog.BuildImageButtonCmd()));
}

// An object can label only what directly follows it among its siblings: a form control or an
// object set up as an image button. Text followed by a checkbox qualifies; text followed by a
// plain picture, or text that is the last sibling, does not.
bool WebFormCmdTarget::CanToggleFormLabel() const
{
    DrawObject* object = GetSingleSelectedObject();
    if (!object || !object->CanBeFormLabel())
        return false;
    auto* next = dynamic_cast<DrawObject*>(object->GetNextSibling());
    if (!next)
        return false;
    if (dynamic_cast<WebFormBaseObject*>(next))
        return true;
    const WebFormObjectInfo* info = next->GetWebFormObjectInfo(false);
    return info && info->GetImageButton();
}

void WebFormCmdTarget::OnToggleFormLabel()
{
    DornelDoc* document = GetDornelDocument();
    if (!document || !CanToggleFormLabel())
        return;
    DrawObject* object = GetSingleSelectedObject();
    const WebFormObjectInfo* info = object->GetWebFormObjectInfo(false);
    // An object without form info counts as not being a label, so the first toggle turns the label
    // on and the next one turns it off.
    const bool label = info && info->GetLabelNextWebFormItem();
    auto* command = new EditHtmlAttributesCmd;
    command->SetFormLabel(object, !label);
    CmdTransaction transaction(document, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
}

// Compares the exact class and says nothing about the tool's mode; UpdateTabOrder asks the tool
// itself for that.
bool WebFormCmdTarget::IsTabOrderCurrent() const
{
    const CRuntimeClass* toolClass = CRuntimeClass::FromName("WebTabOrderTool");
    Tool* current = GetCurrentTool();
    return toolClass && current && current->GetRuntimeClass() == toolClass;
}

void WebFormCmdTarget::OnTabOrder()
{
    DornelView* view = GetPageView();
    if (!view)
        return;
    // The command works as a switch: given again while the tool is current, it cancels the tool
    // and starts nothing new.
    if (IsTabOrderCurrent()) {
        GetCurrentTool()->Cancel();
        return;
    }
    Selection* selection = GetSelection();
    // Only the first selected object counts; the others have no influence on where the ordering
    // starts.
    DrawObject* first = selection && !selection->IsEmpty() ? selection->GetAt(0) : nullptr;
    DrawObject* start = nullptr;
    if (auto* form = dynamic_cast<WebFormObject*>(first)) {
        Spread* formSpread = form;
        Layer* last = formSpread->GetLastLayer();
        // A form with something in its last layer is ordered itself. One whose last layer is
        // missing or empty has nothing to order, so its parent is used instead. A selected object
        // that is not a form gives the form around it, or null if it lies outside any form.
        start = last && last->GetFirstChild() ? static_cast<DrawObject*>(form) : form->GetParentDrawObject();
    } else if (first) {
        start = first->GetWebFormObject();
    }
    const CRuntimeClass* toolClass = CRuntimeClass::FromName("WebTabOrderTool");
    if (!toolClass)
        return;
    view->SetCurrentToolByClass(toolClass, true, true);
    // The tool is read back from the view after the switch and started only if it is a tab order
    // tool. Start also receives null when nothing suitable was selected.
    if (auto* tool = dynamic_cast<IWebTabOrderTool*>(view->GetCurrentTool()))
        tool->Start(start);
}

// Enables the command if the selected form has content in its last layer or the selected object
// lies in a form. This is narrower than OnTabOrder, which also accepts an empty form or no
// selection, as ID_SET_OBJECT_ORDER shares that handler.
void WebFormCmdTarget::UpdateTabOrder(CCmdUI* ui)
{
    Selection* selection = GetSelection();
    DrawObject* first = selection && !selection->IsEmpty() ? selection->GetAt(0) : nullptr;
    bool enable = false;
    if (auto* form = dynamic_cast<WebFormObject*>(first)) {
        Spread* formSpread = form;
        Layer* last = formSpread->GetLastLayer();
        enable = last && last->GetFirstChild();
    } else if (first) {
        enable = first->GetWebFormObject() != nullptr;
    }
    Tool* current = GetCurrentTool();
    auto* order = IsTabOrderCurrent() ? dynamic_cast<IWebTabOrderTool*>(current) : nullptr;
    // While the tool is ordering something other than a form, this command is disabled and
    // unchecked even if a form is selected. With another tool current, order is null and the
    // selection alone decides.
    if (order && !order->IsFormMode())
        enable = false;
    ui->Enable(enable);
    ui->SetCheck(order && order->IsFormMode() ? 1 : 0);
}
