/*
 * Marks a form combobox as a PayPal option list by setting its e-commerce type on construction,
 * and otherwise relies on the base control for its attributes.
 */
#include "web/ecommerce/paypal/PaypalComboboxObject.h"

#include "model/forms/WebFormObjectInfo.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(PaypalComboboxObject, WebFormComboboxObject, VERSIONABLE_SCHEMA | 10)

const AttributeTable<PaypalComboboxObject>& PaypalComboboxObject::GetAttributeTable()
{
    static const AttributeTable<PaypalComboboxObject> table(RUNTIME_CLASS(PaypalComboboxObject), &WebFormComboboxObject::GetAttributeTable());
    return table;
}

PaypalComboboxObject::PaypalComboboxObject()
{
    GetWebFormObjectInfo(true)->SetECommType(WebFormObjectInfo::ECommOptionCombo);
}

PaypalComboboxObject::~PaypalComboboxObject() = default;

// Copying does not run the default constructor's body, so the type mark comes with the copied
// base.
DrawObject* PaypalComboboxObject::Clone() const
{
    return new PaypalComboboxObject(*this);
}
