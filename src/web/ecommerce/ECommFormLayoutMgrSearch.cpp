#include "web/ecommerce/ECommFormLayoutMgrSearch.h"

IMPLEMENT_SERIAL(ECommFormLayoutMgrSearch, ECommFormLayoutMgr, 1)

CString ECommFormLayoutMgrSearch::GetName() const
{
    return CString();
}

unsigned ECommFormLayoutMgrSearch::GetCapabilities() const
{
    return OffersPicture | OffersShortDescription | OffersLongDescription | OffersQuantityLabel;
}
