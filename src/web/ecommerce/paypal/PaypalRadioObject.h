#pragma once

#include "web/forms/WebFormRadioObject.h"

// One radio button of a PayPal option; stored, drawn and published as the control it is, under a class
// of its own so that the PayPal wizard finds its options again.
class PaypalRadioObject : public WebFormRadioObject
{
    DECLARE_SERIAL(PaypalRadioObject)

public:
    // No rows of its own: the control's.
    static const AttributeTable<PaypalRadioObject>& GetAttributeTable();

    PaypalRadioObject();
    PaypalRadioObject(const PaypalRadioObject& other) = default;
    ~PaypalRadioObject() override;

    DrawObject* Clone() const override;
};
