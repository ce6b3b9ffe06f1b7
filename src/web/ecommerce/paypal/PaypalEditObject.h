#pragma once

#include "web/forms/WebFormEditObject.h"

// A PayPal option the buyer types in; stored, drawn and published as the control it is, under a class
// of its own so that the PayPal wizard finds its options again.
class PaypalEditObject : public WebFormEditObject
{
    DECLARE_SERIAL(PaypalEditObject)

public:
    // No rows of its own: the control's.
    static const AttributeTable<PaypalEditObject>& GetAttributeTable();

    PaypalEditObject();
    PaypalEditObject(const PaypalEditObject& other) = default;
    ~PaypalEditObject() override;

    DrawObject* Clone() const override;
};
