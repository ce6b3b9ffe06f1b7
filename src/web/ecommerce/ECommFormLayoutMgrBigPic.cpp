#include "web/ecommerce/ECommFormLayoutMgrBigPic.h"

IMPLEMENT_SERIAL(ECommFormLayoutMgrBigPic, ECommFormLayoutMgr, 1)

CString ECommFormLayoutMgrBigPic::GetName() const
{
    return u"Big Picture";
}

unsigned ECommFormLayoutMgrBigPic::GetCapabilities() const
{
    return OffersPicture | OffersShortDescription | OffersLongDescription | OffersQuantityLabel;
}
