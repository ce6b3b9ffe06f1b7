#include "web/ecommerce/paypal/PaypalRadioObject.h"

#include "model/forms/WebFormObjectInfo.h"

IMPLEMENT_SERIAL(PaypalRadioObject, WebFormRadioObject, VERSIONABLE_SCHEMA | 10)

PaypalRadioObject::PaypalRadioObject()
{
    GetWebFormObjectInfo(true)->SetECommType(WebFormObjectInfo::ECommOptionRadio);
}

PaypalRadioObject::~PaypalRadioObject() = default;

DrawObject* PaypalRadioObject::Clone() const
{
    return new PaypalRadioObject(*this);
}
