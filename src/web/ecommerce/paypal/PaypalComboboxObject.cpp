#include "web/ecommerce/paypal/PaypalComboboxObject.h"

#include "model/forms/WebFormObjectInfo.h"

IMPLEMENT_SERIAL(PaypalComboboxObject, WebFormComboboxObject, VERSIONABLE_SCHEMA | 10)

PaypalComboboxObject::PaypalComboboxObject()
{
    GetWebFormObjectInfo(true)->SetECommType(WebFormObjectInfo::ECommOptionCombo);
}

PaypalComboboxObject::~PaypalComboboxObject() = default;

DrawObject* PaypalComboboxObject::Clone() const
{
    return new PaypalComboboxObject(*this);
}
