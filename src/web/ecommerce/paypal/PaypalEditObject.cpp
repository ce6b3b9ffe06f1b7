/*
 * Marks a form edit field as a PayPal option by setting its e-commerce type on construction,
 * leaving the attributes to the base control.
 */
#include "web/ecommerce/paypal/PaypalEditObject.h"

#include "model/forms/WebFormObjectInfo.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(PaypalEditObject, WebFormEditObject, VERSIONABLE_SCHEMA | 10)

const AttributeTable<PaypalEditObject>& PaypalEditObject::GetAttributeTable()
{
    static const AttributeTable<PaypalEditObject> table(RUNTIME_CLASS(PaypalEditObject), &WebFormEditObject::GetAttributeTable());
    return table;
}

PaypalEditObject::PaypalEditObject()
{
    GetWebFormObjectInfo(true)->SetECommType(WebFormObjectInfo::ECommOptionEdit);
}

PaypalEditObject::~PaypalEditObject() = default;

// The copy constructor skips the marking above; the mark comes with the copied base.
DrawObject* PaypalEditObject::Clone() const
{
    return new PaypalEditObject(*this);
}
