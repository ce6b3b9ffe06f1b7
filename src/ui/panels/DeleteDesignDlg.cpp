/*
 * Supplies the id, caption, check box text and hint for deleting a design, and leaves the asking
 * itself to ConfirmDeleteDlg.
 */
#include "ui/panels/DeleteDesignDlg.h"

DeleteDesignDlg::DeleteDesignDlg(const CString& name, QWidget* parent)
    : ConfirmDeleteDlg(IDD, tr("Confirm Delete Design"), tr("&Always confirm on delete"),
                       tr("Hint\nTo delete designs without confirmation, un-check the confirm on delete option."), name,
                       parent)
{
    setObjectName(QStringLiteral("DeleteDesignDlg"));
}

DeleteDesignDlg::~DeleteDesignDlg() = default;
