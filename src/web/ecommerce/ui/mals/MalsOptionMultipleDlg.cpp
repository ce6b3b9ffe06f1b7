/*
 * Hands the shared priced-option dialog its Mal's action code, label text and message id; the
 * option and the item price are passed straight on.
 */
#include "web/ecommerce/ui/mals/MalsOptionMultipleDlg.h"

#include "model/links/ECommActionInfo.h"

MalsOptionMultipleDlg::MalsOptionMultipleDlg(ECommOptionInfo& option, const CString& itemPrice,
                                             QWidget* parent)
    : ECommPricedMultipleDlg(option, static_cast<int>(ECommActionInfo::Mals),
                             QStringLiteral("Option changes price and/or shipping units"),
                             IDS_REMOVE_VARIATIONS, itemPrice, parent)
{
}
