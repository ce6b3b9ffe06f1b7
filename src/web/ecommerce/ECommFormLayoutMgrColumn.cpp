#include "web/ecommerce/ECommFormLayoutMgrColumn.h"

IMPLEMENT_SERIAL(ECommFormLayoutMgrColumn, ECommFormLayoutMgr, 1)

CString ECommFormLayoutMgrColumn::GetName() const
{
    return u"Column";
}

unsigned ECommFormLayoutMgrColumn::GetCapabilities() const
{
    return OffersPicture | OffersShortDescription | OffersLongDescription | OffersQuantityLabel;
}
