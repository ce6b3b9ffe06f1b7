#include "web/ecommerce/ECommFormLayoutMgrPicture.h"

IMPLEMENT_SERIAL(ECommFormLayoutMgrPicture, ECommFormLayoutMgr, 1)

CString ECommFormLayoutMgrPicture::GetName() const
{
    return u"Picture";
}

unsigned ECommFormLayoutMgrPicture::GetCapabilities() const
{
    return OffersPicture | OffersShortDescription | OffersLongDescription | OffersQuantityLabel;
}
