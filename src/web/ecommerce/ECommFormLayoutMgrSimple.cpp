#include "web/ecommerce/ECommFormLayoutMgrSimple.h"

IMPLEMENT_SERIAL(ECommFormLayoutMgrSimple, ECommFormLayoutMgr, 1)

CString ECommFormLayoutMgrSimple::GetName() const
{
    return u"Simple";
}

unsigned ECommFormLayoutMgrSimple::GetCapabilities() const
{
    return OffersPicture | OffersShortDescription | OffersLongDescription | OffersQuantityLabel | OffersItemLabel | OffersPriceLabel;
}
