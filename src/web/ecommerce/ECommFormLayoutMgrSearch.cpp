/*
 * Places a search box and a button side by side and sizes the form around them. It works on these
 * two objects instead of a list of items, so Layout and TabOrder do without LayoutStacked, and
 * each checks IsReady and collects the objects itself.
 */
#include "web/ecommerce/ECommFormLayoutMgrSearch.h"

#include <algorithm>

#include "model/DrawObject.h"
#include "model/text/frames/Frame.h"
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

void ECommFormLayoutMgrSearch::Layout()
{
    if (!IsReady())
        return;
    ECommObjectVisitor items = CollectItems();
    const CSize search = SizeOf(items.GetSearchBox(), kMinControlWidth);
    PlaceAt(items.GetSearchBox(), kGap, kGap, search);
    // Without a search box the button moves to the left margin.
    const int x = search.cx ? kGap + search.cx + kGap : kGap;
    PlaceAt(items.GetFormButton(), x, kGap, SizeOf(items.GetFormButton(), kMinControlWidth));
    // Passing false sizes the form but leaves the tab order alone.
    FinishAroundObjects(false);
}

void ECommFormLayoutMgrSearch::TabOrder()
{
    if (!IsReady())
        return;
    ECommObjectVisitor items = CollectItems();
    // Each object brought to the front passes those before it, so the box must come first for the
    // button to end up after it. An object without a parent is skipped.
    for (const ObjectLocation* place : {&items.GetSearchBox(), &items.GetFormButton()})
        if (DrawObject* object = place->GetPageObject(); object && object->GetParent())
            BringToFront(object);
}
