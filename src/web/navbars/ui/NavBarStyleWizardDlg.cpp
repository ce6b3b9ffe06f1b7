/*
 * Designs a style in a modal dialog whose fields and option tree start from copies. The
 * constructor clones the style and gives the base dialog a root built from its tree; OnInitDialog
 * fills the fields from the clone, and Validate writes fields and tree back into it.
 * DesignStyleAsset then records another clone as a command, so the asset's style is not replaced
 * before OK.
 */
#include "web/navbars/ui/NavBarStyleWizardDlg.h"

#include <QFormLayout>
#include <QLineEdit>

#include "commands/CmdTransaction.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavBarStyleEditCmd.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

namespace {

// The designer works on a root: a style's tree is copied into one.
std::unique_ptr<ScriptNavBarOptionTreeRoot> RootOf(const NavBarStyle* style)
{
    // A missing style and a style without a tree both give a null root.
    const ScriptNavBarOptionTree* tree = style ? style->GetOptionTree() : nullptr;
    if (!tree)
        return nullptr;
    auto root = std::make_unique<ScriptNavBarOptionTreeRoot>();
    root->Assign(*tree);
    return root;
}

} // namespace

// The temporary from RootOf frees its root once the base constructor returns. A null style gives a
// new NavBarStyle, so m_pStyle is never null.
NavBarStyleWizardDlg::NavBarStyleWizardDlg(DornelDoc* document, const NavBarStyle* style, QWidget* parent)
    : ScriptNavBarOptionTreeWizardCDialog(IDD, document, RootOf(style).get(), parent),
      m_pStyle(style ? style->Clone() : new NavBarStyle)
{
}

NavBarStyleWizardDlg::~NavBarStyleWizardDlg() = default;

// Null for an unknown id, and for every id until OnInitDialog has made the fields.
QLineEdit* NavBarStyleWizardDlg::GetStyleEdit(UINT id) const
{
    switch (id) {
    case IDC_STYLE_NAME: return m_pName;
    case IDC_STYLE_TYPE: return m_pType;
    case IDC_STYLE_ID: return m_pId;
    default: return nullptr;
    }
}

BOOL NavBarStyleWizardDlg::OnInitDialog()
{
    const BOOL answer = ScriptNavBarOptionTreeWizardCDialog::OnInitDialog();
    setWindowTitle(QStringLiteral("Navigation Bar Style (Wizard-Mode)"));
    auto* form = new QFormLayout;
    m_pName = NamedControl(new QLineEdit(m_pStyle->GetName().ToQString(), this), IDC_STYLE_NAME);
    m_pType = NamedControl(new QLineEdit(m_pStyle->GetType().ToQString(), this), IDC_STYLE_TYPE);
    m_pId = NamedControl(new QLineEdit(m_pStyle->GetId().ToQString(), this), IDC_STYLE_ID);
    form->addRow(QStringLiteral("Name:"), m_pName);
    form->addRow(QStringLiteral("NavBar Type Name:"), m_pType);
    form->addRow(QStringLiteral("ID:"), m_pId);
    GetMainLayout()->insertLayout(0, form);
    return answer;
}

bool NavBarStyleWizardDlg::Validate()
{
    if (!ScriptNavBarOptionTreeWizardCDialog::Validate())
        return false;
    const CString name = CString(m_pName->text()).Trim();
    if (name.IsEmpty()) {
        ShowNavBarWarning(CString(u"Enter the name of the navbar style"), m_pName, this);
        return false;
    }
    // Stored before the type is checked: a refused type leaves the new name in m_pStyle, which is
    // only the dialog's copy.
    m_pStyle->SetName(name);
    const CString type = CString(m_pType->text()).Trim();
    if (type.IsEmpty()) {
        ShowNavBarWarning(CString(u"Enter the navbar type of the navbar style"), m_pType, this);
        return false;
    }
    m_pStyle->SetType(type);
    // The id is taken as typed, neither trimmed nor required, unlike the name and type.
    m_pStyle->SetId(CString(m_pId->text()));
    // The style gets a clone, so it does not share the tree still held by the dialog.
    m_pStyle->SetOptionTree(GetTree()->Clone(), true);
    return true;
}

bool DesignStyleAsset(DornelDoc* document, NavBarStyleDocAsset* asset, QWidget* parent)
{
    if (!document || !asset)
        return false;
    // An asset without a style is accepted; the dialog then starts from a new one.
    NavBarStyleWizardDlg dialog(document, asset->GetStyle(), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    CmdTransaction transaction(document, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new NavBarStyleEditCmd(asset, dialog.GetStyle()->Clone())));
    return true;
}
