/*
 * Feeds the shared save-name dialog with the names of the saved option sets, copied when the
 * dialog is built.
 */
#include "web/ecommerce/ui/ECommSaveOptionsDlg.h"

#include "web/ecommerce/ui/ECommSavedNames.h"

ECommSaveOptionsDlg::ECommSaveOptionsDlg(const ECommOptionMemory& memory, QWidget* parent,
                                         const CString& initialName)
    : ECommSaveNameDlg(SavedNamesOf(memory), initialName, parent)
{
    setObjectName(QStringLiteral("ECommSaveOptionsDlg"));
}
