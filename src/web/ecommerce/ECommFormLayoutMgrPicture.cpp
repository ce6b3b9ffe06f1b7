#include "web/ecommerce/ECommFormLayoutMgrPicture.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(ECommFormLayoutMgrPicture, ECommFormLayoutMgr, 1)

CString ECommFormLayoutMgrPicture::GetName() const
{
    return u"Picture";
}

unsigned ECommFormLayoutMgrPicture::GetCapabilities() const
{
    return OffersPicture | OffersShortDescription | OffersLongDescription | OffersQuantityLabel;
}

const AttributeTable<ECommFormLayoutMgrPicture>& ECommFormLayoutMgrPicture::GetAttributeTable()
{
    static const AttributeTable<ECommFormLayoutMgrPicture> table(RUNTIME_CLASS(ECommFormLayoutMgrPicture),
                                                                 &ECommFormLayoutMgr::GetAttributeTable());
    return table;
}
