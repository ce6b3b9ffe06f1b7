/*
 * Runs the two form pages and turns their values into a single edit command. The constructor fills
 * both pages from the form, and DoModal collects their results after OK. The form is held by
 * reference and must outlive the sheet.
 */
#include "web/forms/ui/WebFormPropertySheet.h"

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "web/forms/EditWebFormCmd.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormProblemVisitor.h"
#include "web/forms/ui/WebFormActionDlg.h"
#include "web/forms/ui/WebFormHiddenDlg.h"

WebFormPropertySheet::WebFormPropertySheet(WebFormObject& form, QWidget* parent)
    : VUIPropSheet(IDS_CAPTION, parent), m_Form(form)
{
    setObjectName(QStringLiteral("WebFormPropertySheet"));
    SetHelpId(HelpId);
    auto* document = dynamic_cast<DornelDoc*>(form.GetDocument());
    m_pAction = std::make_unique<WebFormActionDlg>(document, dynamic_cast<Spread*>(form.GetSpread()), nullptr);
    m_pHidden = std::make_unique<WebFormHiddenDlg>();
    WebFormProblemVisitor problems;
    // The form's whole subtree is searched, so the action page knows of a file field at any depth.
    problems.WalkSubtree(&form);
    m_pAction->SetHasFileField(problems.HasFileField());
    m_pAction->LoadFromForm(&form);
    m_pHidden->LoadFromForm(form);
    AddPage(m_pAction.get());
    AddPage(m_pHidden.get());
}

// Defined here, where the page classes are complete, because the header only declares them and
// unique_ptr needs the full type to delete them.
WebFormPropertySheet::~WebFormPropertySheet() = default;

INT_PTR WebFormPropertySheet::DoModal()
{
    const INT_PTR result = VUIPropSheet::DoModal();
    if (result != IDOK)
        return result;
    Kernel::CPtr<EditWebFormCmd> command(new EditWebFormCmd(m_Form));
    m_pAction->ApplyToForm(m_Form, command.get());
    m_pHidden->ApplyToCommand(*command);
    auto* document = dynamic_cast<DornelDoc*>(m_Form.GetDocument());
    // Without a document there is no transaction to hold the step, so the command runs directly.
    if (!document) {
        command->Do();
        return result;
    }
    CmdTransaction transaction(document, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    return result;
}
