/*
 * Lists the library's forms, previews the selected one and hands it to the wizard on Next. The
 * list gives out the objects and the preview merely shows one of them, so Next, Back and Cancel
 * take the object out of the preview before they release the list. OnSetActive fills the list
 * again on each visit.
 */
#include "web/forms/ui/WebFormWizStandard.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/CPropertySheet.h"
#include "web/forms/StdObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/ui/WebFormStdObjectList.h"
#include "web/forms/ui/WebFormStdObjectPreview.h"
#include "web/forms/ui/WebFormWizard.h"

namespace {

// These equal the IDD values of WebFormWizStart and WebFormWizContents and must change together
// with them.
constexpr UINT kStartPage = 20742;
constexpr UINT kContentsPage = 20739;

} // namespace

WebFormWizStandard::WebFormWizStandard(WebFormWizard& wizard) : CPropertyPage(IDD), m_Wizard(wizard)
{
    setObjectName(QStringLiteral("WebFormWizStandard"));
}

WebFormWizStandard::~WebFormWizStandard()
{
    // The list is null when the page was never initialised.
    if (m_pList)
        m_pList->Release(false);
}

BOOL WebFormWizStandard::OnInitDialog()
{
    const BOOL answer = CPropertyPage::OnInitDialog();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Choose the form you wish to insert:"), this));
    m_pList = new WebFormStdObjectHelper::CObjectList(m_Wizard.GetDocument(), this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    layout->addWidget(m_pList, 1);
    layout->addWidget(new QLabel(QStringLiteral("Preview:"), this));
    m_pPreview = new WebFormStdObjectHelper::CObjectPreview(m_Wizard.GetDocument(), this);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    m_pPreview->setMinimumSize(200, 120);
    layout->addWidget(m_pPreview, 1);
    // Connected once both widgets exist, since the handler uses both.
    connect(m_pList, &QListWidget::currentRowChanged, this,
            [this] { m_pPreview->SetObject(m_pList->GetSelectedObject()); });
    return answer;
}

BOOL WebFormWizStandard::OnSetActive()
{
    if (m_pList) {
        m_pList->Fill(StdObject::FilterForms);
        if (m_pList->count() > 0 && m_pList->currentRow() < 0)
            m_pList->setCurrentRow(0);
        // The signal reports only row changes, so the preview is also set here, for a row that was
        // already current or an empty list.
        m_pPreview->SetObject(m_pList->GetSelectedObject());
    }
    if (CPropertySheet* sheet = GetSheet())
        sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    return TRUE;
}

LRESULT WebFormWizStandard::OnWizardNext()
{
    m_pPreview->SetObject(nullptr);
    // Release(true) hands over the selected object, which this page must then pass on or delete.
    DrawObject* chosen = m_pList ? m_pList->Release(true) : nullptr;
    // With nothing selected, or an object of another type, form is null and the wizard is told
    // that there is no standard form.
    auto* form = dynamic_cast<WebFormObject*>(chosen);
    if (!form)
        delete chosen;
    m_Wizard.SetStandardForm(form);
    return kContentsPage;
}

LRESULT WebFormWizStandard::OnWizardBack()
{
    m_pPreview->SetObject(nullptr);
    if (m_pList)
        m_pList->Release(false);
    return kStartPage;
}

void WebFormWizStandard::OnCancel()
{
    if (m_pPreview)
        m_pPreview->SetObject(nullptr);
    if (m_pList)
        m_pList->Release(false);
    CPropertyPage::OnCancel();
}

void WebFormWizStandard::OnHelp()
{
    m_Wizard.ShowHelp(HelpId);
}
