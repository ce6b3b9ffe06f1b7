#include "web/ecommerce/ECommFormLayoutMgrBigPic.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(ECommFormLayoutMgrBigPic, ECommFormLayoutMgr, 1)

CString ECommFormLayoutMgrBigPic::GetName() const
{
    return u"Big Picture";
}

unsigned ECommFormLayoutMgrBigPic::GetCapabilities() const
{
    return OffersPicture | OffersShortDescription | OffersLongDescription | OffersQuantityLabel;
}

const AttributeTable<ECommFormLayoutMgrBigPic>& ECommFormLayoutMgrBigPic::GetAttributeTable()
{
    static const AttributeTable<ECommFormLayoutMgrBigPic> table(RUNTIME_CLASS(ECommFormLayoutMgrBigPic),
                                                                &ECommFormLayoutMgr::GetAttributeTable());
    return table;
}
