/*
 * Turns the price break memory into a list of names at construction and leaves the rest to the
 * base dialog.
 */
#include "web/ecommerce/ui/mals/MalsSavePriceBreakInfoDlg.h"

#include "web/ecommerce/ui/ECommSavedNames.h"

MalsSavePriceBreakInfoDlg::MalsSavePriceBreakInfoDlg(const MalsPriceBreakMemory& memory, QWidget* parent,
                                                     const CString& initialName)
    : ECommSaveNameDlg(SavedNamesOf(memory), initialName, parent)
{
    setObjectName(QStringLiteral("MalsSavePriceBreakInfoDlg"));
}
