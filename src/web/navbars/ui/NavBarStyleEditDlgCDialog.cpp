/*
 * Runs a modal style editor on a clone and turns OK into a document command. EditAsset checks its
 * asset, clones the style, opens the dialog and hands a second clone to NavBarStyleEditCmd inside
 * a transaction. The window rectangle and the column widths sit in function statics, shared by all
 * instances.
 */
#include "web/navbars/ui/NavBarStyleEditDlgCDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include "platform/ui/services/DialogButtons.h"
#include "commands/CmdTransaction.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavBarStyleEditCmd.h"

IMPLEMENT_DYNCREATE(NavBarStyleEditDlgCDialog, CObject)

NavBarStyleEditDlgCDialog::NavBarStyleEditDlgCDialog() : NavBarStyleEditDlgCDialog(nullptr, nullptr) {}

NavBarStyleEditDlgCDialog::NavBarStyleEditDlgCDialog(DornelDoc* document, const NavBarStyle* style, QWidget* parent)
    : NavBarStyleEditDlg<VCResourceDialog>(document, IDD, parent), m_pStyle(style ? style->Clone() : nullptr)
{
}

NavBarStyleEditDlgCDialog::~NavBarStyleEditDlgCDialog()
{
    // An instance that never opened must not overwrite the remembered rectangle. The position is
    // read while the widget still exists, before HandleDestroy.
    if (IsInitialised()) {
        RememberedRect() = RzSavePosition(this);
        HandleDestroy();
    }
}

QRect& NavBarStyleEditDlgCDialog::RememberedRect()
{
    static QRect rect;
    return rect;
}

int* NavBarStyleEditDlgCDialog::GetColumnWidths(bool flat)
{
    // The caller gets a writable pointer to static storage, so widths changed through it carry
    // over to later dialogs of the same layout.
    static int flatWidths[2] = {180, 230};
    static int groupedWidths[2] = {150, 200};
    return flat ? flatWidths : groupedWidths;
}

BOOL NavBarStyleEditDlgCDialog::OnInitDialog()
{
    const BOOL answer = NavBarStyleEditDlg<VCResourceDialog>::OnInitDialog();
    setWindowTitle(QStringLiteral("Navigation Bar Style"));
    setSizeGripEnabled(true);
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    GetMainLayout()->addWidget(buttons);
    // The grouped layout has a group tree to register beside the option list; the flat one
    // registers the list alone.
    if (IsFlat()) {
        RzAddControl(GetOptionListCtrl(), 0x1100);
    } else {
        RzAddControl(GetOptionListCtrl(), 0x1804);
        RzAddControl(GetGroupTree(), 0x1400);
    }
    RzAddControl(buttons, FollowRight | FollowBottom);
    // On the first opening the rectangle is still a null QRect.
    RzLoadPosition(this, RememberedRect());
    return answer;
}

bool NavBarStyleEditDlgCDialog::EditAsset(DornelDoc* document, DocAsset* asset, QWidget* parent)
{
    auto* styleAsset = dynamic_cast<NavBarStyleDocAsset*>(asset);
    // An initialised dialog is refused, because document and style must be in place before the
    // controls are built.
    if (!document || !styleAsset || !styleAsset->GetStyle() || IsInitialised())
        return false;
    SetDocument(document);
    m_pStyle.reset(styleAsset->GetStyle()->Clone());
    if (parent)
        setParent(parent, windowFlags());
    if (DoModal() != IDOK)
        return false;
    CmdTransaction transaction(document, LoadResString(1665));
    // The command gets its own clone, since m_pStyle still belongs to this dialog.
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new NavBarStyleEditCmd(styleAsset, m_pStyle->Clone())));
    return true;
}

bool EditStyleAsset(DornelDoc* document, NavBarStyleDocAsset* asset, QWidget* parent)
{
    NavBarStyleEditDlgCDialog dialog;
    return dialog.EditAsset(document, asset, parent);
}
