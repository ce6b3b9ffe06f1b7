#include "web/ecommerce/ECommFormLayoutMgrDown.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(ECommFormLayoutMgrDown, ECommFormLayoutMgr, 1)

CString ECommFormLayoutMgrDown::GetName() const
{
    return u"Down Left Layout";
}

unsigned ECommFormLayoutMgrDown::GetCapabilities() const
{
    return OffersPicture | OffersShortDescription | OffersLongDescription | OffersQuantityLabel;
}

const AttributeTable<ECommFormLayoutMgrDown>& ECommFormLayoutMgrDown::GetAttributeTable()
{
    static const AttributeTable<ECommFormLayoutMgrDown> table(RUNTIME_CLASS(ECommFormLayoutMgrDown),
                                                              &ECommFormLayoutMgr::GetAttributeTable());
    return table;
}
