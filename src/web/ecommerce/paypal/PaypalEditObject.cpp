#include "web/ecommerce/paypal/PaypalEditObject.h"

#include "model/forms/WebFormObjectInfo.h"

IMPLEMENT_SERIAL(PaypalEditObject, WebFormEditObject, VERSIONABLE_SCHEMA | 10)

PaypalEditObject::PaypalEditObject()
{
    GetWebFormObjectInfo(true)->SetECommType(WebFormObjectInfo::ECommOptionEdit);
}

PaypalEditObject::~PaypalEditObject() = default;

DrawObject* PaypalEditObject::Clone() const
{
    return new PaypalEditObject(*this);
}
