/*
 * Runs a four-page wizard over one form, held in m_pForm, and writes the pages back into it when
 * Apply is called. An existing form comes in through EditForm, which loads it, shows the sheet and
 * applies the changes inside a transaction. A new form stays with the wizard until BuildNewForm
 * applies the pages without a transaction and hands it over. m_bNewForm separates the two routes:
 * it picks the first page, decides whether Cancel deletes the form and how Apply lays it out.
 */
#include "web/forms/ui/WebFormWizard.h"

#include "commands/CmdTransaction.h"
#include "model/Layer.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/forms/EditWebFormCmd.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/ui/WebFormActionDlg.h"
#include "web/forms/ui/WebFormLayoutMgr.h"
#include "web/forms/ui/WebFormWizContents.h"
#include "web/forms/ui/WebFormWizStandard.h"
#include "web/forms/ui/WebFormWizStart.h"

namespace {

constexpr UINT kHelpContext = 1;

// "Form &Wizard..." as a window title.
CString Caption()
{
    CString text = LoadResString(WebFormWizard::IDS_CAPTION);
    text.Replace(CString(u"&"), CString());
    text.Replace(CString(u"..."), CString());
    return text;
}

} // namespace

// The document pointer and the flags are declared ahead of the pages, so they are already set when
// a page's constructor receives the half-built sheet.
WebFormWizard::WebFormWizard(DornelDoc* document, Spread* spread, QWidget* parent)
    : VUIPropSheet(Caption(), parent), m_pDocument(document), m_pStart(std::make_unique<WebFormWizStart>(*this)),
      m_pStandard(std::make_unique<WebFormWizStandard>(*this)),
      m_pContents(std::make_unique<WebFormWizContents>(*this)),
      m_pSubmission(std::make_unique<WebFormActionDlg>(document, spread, this))
{
    setObjectName(QStringLiteral("WebFormWizard"));
}

WebFormWizard::~WebFormWizard()
{
    // The pages go before the sheet that shows them.
    m_pSubmission.reset();
    m_pContents.reset();
    m_pStandard.reset();
    m_pStart.reset();
}

void WebFormWizard::LoadForm(WebFormObject* form)
{
    // Clearing m_bNewForm also keeps a later Cancel in DoModal from deleting this form.
    m_pForm = form;
    m_bNewForm = false;
    m_pContents->LoadForm(form);
    m_pSubmission->LoadFromForm(form);
}

void WebFormWizard::PreselectControl(DrawObject* control)
{
    m_pContents->SetPreselected(control);
}

bool WebFormWizard::EditForm(DornelDoc* document, Spread* spread, WebFormObject* form, DrawObject* control,
                             QWidget* parent)
{
    if (!document || !form)
        return false;
    WebFormWizard wizard(document, spread, parent);
    wizard.LoadForm(form);
    wizard.PreselectControl(control);
    // The transaction is opened after the sheet has closed with Finish, so a cancelled run never
    // creates one.
    if (wizard.DoModal() != ID_WIZFINISH)
        return false;
    CmdTransaction transaction(document, LoadResString(IDS_EDIT_FORM_PROPERTIES));
    wizard.Apply(&transaction);
    transaction.FullUpdate(false);
    return true;
}

void WebFormWizard::SetStandardForm(WebFormObject* form)
{
    m_bHasStandardForm = form != nullptr;
    // With null the old form still goes and m_pForm ends up null, and BuildNewForm then starts
    // from an empty form.
    if (m_pForm) {
        m_pForm->Unlink();
        delete m_pForm;
    }
    m_pForm = form;
    if (form) {
        m_pContents->LoadForm(form);
        m_pSubmission->LoadFromForm(form);
    }
}

INT_PTR WebFormWizard::DoModal()
{
    SetWizardMode();
    AddPage(m_pStart.get());
    AddPage(m_pStandard.get());
    AddPage(m_pContents.get());
    AddPage(m_pSubmission.get());
    // The numbers are positions in the AddPage order above: 0 is the start page, 2 the contents
    // page. A page inserted before them shifts both.
    SetActivePage(m_bNewForm ? 0 : 2);
    const INT_PTR result = VUIPropSheet::DoModal();
    if (result == IDCANCEL && m_bNewForm && m_pForm) {
        m_pForm->Unlink();
        delete m_pForm;
        m_pForm = nullptr;
    }
    return result;
}

void WebFormWizard::Apply(CmdTransaction* transaction)
{
    if (!m_pForm)
        return;
    WebFormLayoutMgr layout;
    layout.Setup(m_pDocument, transaction, m_pForm);
    // Without a transaction no command exists and both pages receive null for it.
    Kernel::CPtr<EditWebFormCmd> command(transaction ? new EditWebFormCmd(*m_pForm) : nullptr);
    m_pContents->ApplyContents(transaction, *m_pForm, command.get(), layout);
    m_pSubmission->ApplyToForm(*m_pForm, command.get());
    if (transaction && command)
        transaction->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    if (m_bNewForm) {
        layout.Layout(true, true);
    } else {
        // Cancel in this box skips the layout alone; what the pages have written to the form
        // stays.
        const int answer = MessageBoxService::Show(IDS_REFORMAT, MB_YESNOCANCEL | MB_ICONQUESTION, this);
        if (answer == IDYES)
            layout.Layout(false, true);
        else if (answer == IDNO)
            layout.Layout(false, false);
    }
    layout.Clear();
}

WebFormObject* WebFormWizard::BuildNewForm()
{
    if (!m_pForm)
        m_pForm = new WebFormObject;
    // The form's controls lie in its own layer.
    if (!m_pForm->GetNextLayer(nullptr))
        m_pForm->AppendChild(new Layer);
    Apply(nullptr);
    WebFormObject* form = m_pForm;
    // Letting go of the pointer passes ownership on, so no later Cancel or SetStandardForm deletes
    // the caller's form.
    m_pForm = nullptr;
    return form;
}

void WebFormWizard::ShowHelp(UINT topic)
{
    if (CWinApp* app = CWinApp::Get())
        app->WinHelpInternal(topic, kHelpContext);
}
