/*
 * Feeds the shared save-name dialog with the names of the saved RomanCart shipping methods, copied
 * when the dialog is built.
 */
#include "web/ecommerce/ui/ECommSaveShippingMethodDlg.h"

#include "web/ecommerce/ui/ECommSavedNames.h"

ECommSaveShippingMethodDlg::ECommSaveShippingMethodDlg(const RomanShippingMethodMemory& memory,
                                                       QWidget* parent, const CString& initialName)
    : ECommSaveNameDlg(SavedNamesOf(memory), initialName, parent)
{
    setObjectName(QStringLiteral("ECommSaveShippingMethodDlg"));
}
