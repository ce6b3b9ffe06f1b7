/*
 * Edits a clone of a navigation tree in a modal dialog, so the asset's own tree stays as it was
 * until OK. EditAsset makes the clone, runs the dialog and then hands a further clone to a command
 * inside a transaction. OnOK lets the dialog close only when the tree validates.
 */
#include "web/navbars/ui/NavTreeEditDlgCDialog.h"

#include <QDialogButtonBox>

#include "platform/ui/services/DialogButtons.h"
#include "commands/CmdTransaction.h"
#include "web/navbars/assets/NavTreeEditCmd.h"

IMPLEMENT_DYNCREATE(NavTreeEditDlgCDialog, CObject)

NavTreeEditDlgCDialog::NavTreeEditDlgCDialog() : NavTreeEditDlgCDialog(nullptr, nullptr) {}

NavTreeEditDlgCDialog::NavTreeEditDlgCDialog(DornelDoc* document, const NavTree* tree, QWidget* parent)
    : NavTreeEditDlg<VCResourceDialog>(document, IDD, parent), m_pTree(tree ? tree->Clone() : nullptr)
{
}

NavTreeEditDlgCDialog::~NavTreeEditDlgCDialog() = default;

BOOL NavTreeEditDlgCDialog::OnInitDialog()
{
    const BOOL answer = NavTreeEditDlg<VCResourceDialog>::OnInitDialog();
    setWindowTitle(QStringLiteral("Navigation Tree Manager"));
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    GetMainLayout()->addWidget(buttons);
    return answer;
}

void NavTreeEditDlgCDialog::OnOK()
{
    // A tree that fails validation keeps the dialog open with its edits; without a tree there is
    // nothing to check.
    if (m_pTree && !Validate(*m_pTree))
        return;
    NavTreeEditDlg<VCResourceDialog>::OnOK();
}

bool NavTreeEditDlgCDialog::EditAsset(DornelDoc* document, DocAsset* asset, QWidget* parent)
{
    auto* treeAsset = dynamic_cast<NavTreeDocAsset*>(asset);
    // The cast turns away a null asset or one of another type. The document and tree must be in
    // place before OnInitDialog, so a dialog already initialised is refused too.
    if (!document || !treeAsset || !treeAsset->GetNavTree() || IsInitialised())
        return false;
    SetDocument(document);
    m_pTree.reset(treeAsset->GetNavTree()->Clone());
    if (parent)
        setParent(parent, windowFlags());
    if (DoModal() != IDOK)
        return false;
    CmdTransaction transaction(document, LoadResString(1666));
    // The command gets its own clone, because m_pTree still owns the tree edited here.
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new NavTreeEditCmd(treeAsset, m_pTree->Clone())));
    return true;
}

bool EditNavTreeAsset(DornelDoc* document, NavTreeDocAsset* asset, QWidget* parent)
{
    NavTreeEditDlgCDialog dialog;
    return dialog.EditAsset(document, asset, parent);
}
