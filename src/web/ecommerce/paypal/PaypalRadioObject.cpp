/*
 * A web form radio button that differs from its base class only in its own serialized class and in
 * the option-radio tag its default constructor sets.
 */
#include "web/ecommerce/paypal/PaypalRadioObject.h"

#include "model/forms/WebFormObjectInfo.h"
#include "platform/kernel/AttributeTable.h"

IMPLEMENT_SERIAL(PaypalRadioObject, WebFormRadioObject, VERSIONABLE_SCHEMA | 10)

const AttributeTable<PaypalRadioObject>& PaypalRadioObject::GetAttributeTable()
{
    static const AttributeTable<PaypalRadioObject> table(RUNTIME_CLASS(PaypalRadioObject), &WebFormRadioObject::GetAttributeTable());
    return table;
}

PaypalRadioObject::PaypalRadioObject()
{
    // The defaulted copy constructor does not run this line, so a clone's tag depends on the base
    // class copy.
    GetWebFormObjectInfo(true)->SetECommType(WebFormObjectInfo::ECommOptionRadio);
}

PaypalRadioObject::~PaypalRadioObject() = default;

DrawObject* PaypalRadioObject::Clone() const
{
    return new PaypalRadioObject(*this);
}
