#include "web/ecommerce/ECommFormLayoutMgrSearch.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(ECommFormLayoutMgrSearch, ECommFormLayoutMgr, 1)

CString ECommFormLayoutMgrSearch::GetName() const
{
    return CString();
}

unsigned ECommFormLayoutMgrSearch::GetCapabilities() const
{
    return OffersPicture | OffersShortDescription | OffersLongDescription | OffersQuantityLabel;
}

const AttributeTable<ECommFormLayoutMgrSearch>& ECommFormLayoutMgrSearch::GetAttributeTable()
{
    static const AttributeTable<ECommFormLayoutMgrSearch> table(RUNTIME_CLASS(ECommFormLayoutMgrSearch),
                                                                &ECommFormLayoutMgr::GetAttributeTable());
    return table;
}
