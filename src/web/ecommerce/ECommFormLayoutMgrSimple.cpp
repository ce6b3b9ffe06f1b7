#include "web/ecommerce/ECommFormLayoutMgrSimple.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(ECommFormLayoutMgrSimple, ECommFormLayoutMgr, 1)

CString ECommFormLayoutMgrSimple::GetName() const
{
    return u"Simple";
}

unsigned ECommFormLayoutMgrSimple::GetCapabilities() const
{
    return OffersPicture | OffersShortDescription | OffersLongDescription | OffersQuantityLabel |
           OffersItemLabel | OffersPriceLabel;
}

const AttributeTable<ECommFormLayoutMgrSimple>& ECommFormLayoutMgrSimple::GetAttributeTable()
{
    static const AttributeTable<ECommFormLayoutMgrSimple> table(RUNTIME_CLASS(ECommFormLayoutMgrSimple),
                                                                &ECommFormLayoutMgr::GetAttributeTable());
    return table;
}
