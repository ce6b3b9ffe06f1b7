/*
 * Hands the names saved in the price break memory to the base dialog, which does the rest with the
 * initial name.
 */
#include "web/ecommerce/ui/romancart/RomanSavePriceBreakInfoDlg.h"

#include "web/ecommerce/ui/ECommSavedNames.h"

RomanSavePriceBreakInfoDlg::RomanSavePriceBreakInfoDlg(const RomanPriceBreakMemory& memory, QWidget* parent,
                                                       const CString& initialName)
    : ECommSaveNameDlg(SavedNamesOf(memory), initialName, parent)
{
    setObjectName(QStringLiteral("RomanSavePriceBreakInfoDlg"));
}
