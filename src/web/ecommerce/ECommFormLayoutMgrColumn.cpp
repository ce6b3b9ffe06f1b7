#include "web/ecommerce/ECommFormLayoutMgrColumn.h"

#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(ECommFormLayoutMgrColumn, ECommFormLayoutMgr, 1)

CString ECommFormLayoutMgrColumn::GetName() const
{
    return u"Column";
}

unsigned ECommFormLayoutMgrColumn::GetCapabilities() const
{
    return OffersPicture | OffersShortDescription | OffersLongDescription | OffersQuantityLabel;
}

const AttributeTable<ECommFormLayoutMgrColumn>& ECommFormLayoutMgrColumn::GetAttributeTable()
{
    static const AttributeTable<ECommFormLayoutMgrColumn> table(RUNTIME_CLASS(ECommFormLayoutMgrColumn),
                                                                &ECommFormLayoutMgr::GetAttributeTable());
    return table;
}
