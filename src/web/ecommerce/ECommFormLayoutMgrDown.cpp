#include "web/ecommerce/ECommFormLayoutMgrDown.h"

IMPLEMENT_SERIAL(ECommFormLayoutMgrDown, ECommFormLayoutMgr, 1)

CString ECommFormLayoutMgrDown::GetName() const
{
    return u"Down Left Layout";
}

unsigned ECommFormLayoutMgrDown::GetCapabilities() const
{
    return OffersPicture | OffersShortDescription | OffersLongDescription | OffersQuantityLabel;
}
