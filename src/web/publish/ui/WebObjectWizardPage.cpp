/*
 * Builds a wizard page of three exclusive radio buttons and reads the choice back when the wizard
 * finishes. OnInitDialog creates the buttons, so until it has run the array holds nulls, which
 * GetScopeRadio and OnWizardFinish both tolerate. A button's position in the array is its scope
 * value. GetScope reports the value stored at Finish, and 0 before that.
 */
#include "web/publish/ui/WebObjectWizardPage.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/CPropertySheet.h"
#include "web/publish/ui/WebObjectPropSheet.h"

WebObjectWizardPage::WebObjectWizardPage(bool selectionOffered)
    : CPropertyPage(IDD), m_bSelectionOffered(selectionOffered)
{
    setObjectName(QStringLiteral("WebObjectWizardPage"));
}

WebObjectWizardPage::~WebObjectWizardPage() = default;

BOOL WebObjectWizardPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral("The Image Export Manager sets the export options of images in your Web site."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    layout->addWidget(new QLabel(QStringLiteral("What would you like to check?"), this));
    // The order matters: the WebObjectPropSheet scope constants index the array filled from these
    // ids, so both must change together.
    const UINT ids[3] = {IDC_ALL_PAGES, IDC_CURRENT_PAGE, IDC_SELECTED};
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        m_pScopes[i] = new QRadioButton(LoadResString(ids[i]).ToQString(), this);
        m_pScopes[i]->setObjectName(QString::number(ids[i]));
        group->addButton(m_pScopes[i]);
        layout->addWidget(m_pScopes[i]);
    }
    m_pScopes[WebObjectPropSheet::AllPages]->setChecked(true);
    m_pScopes[WebObjectPropSheet::SelectedObjects]->setEnabled(m_bSelectionOffered);
    layout->addStretch(1);
    return TRUE;
}

QRadioButton* WebObjectWizardPage::GetScopeRadio(int scope) const
{
    return scope >= 0 && scope < 3 ? m_pScopes[scope] : nullptr;
}

BOOL WebObjectWizardPage::OnSetActive()
{
    if (CPropertySheet* sheet = GetSheet()) {
        sheet->SetWizardButtons(PSWIZB_FINISH);
        if (QPushButton* finish = sheet->GetButton(ID_WIZFINISH))
            finish->setText(LoadResString(WebObjectPropSheet::IDS_CONTINUE).ToQString());
    }
    return CPropertyPage::OnSetActive();
}

BOOL WebObjectWizardPage::OnWizardFinish()
{
    // The group lets only one button be checked, so at most one index is stored. If the buttons
    // were never created, m_nScope keeps its earlier value.
    for (int i = 0; i < 3; ++i)
        if (m_pScopes[i] && m_pScopes[i]->isChecked())
            m_nScope = i;
    return TRUE;
}
