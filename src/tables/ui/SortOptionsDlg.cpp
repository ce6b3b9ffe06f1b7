/*
 * Hands this page's own ids to the shared SortOptionsPage.
 */
#include "tables/ui/SortOptionsDlg.h"

SortOptionsDlg::SortOptionsDlg() : SortOptionsPage(IDD, IDC_ORDER, IDS_ORDER_LABEL)
{
    setObjectName(QStringLiteral("SortOptionsDlg"));
}
