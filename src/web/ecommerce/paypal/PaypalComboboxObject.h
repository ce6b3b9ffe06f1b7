#pragma once

#include "web/forms/WebFormComboboxObject.h"

// A PayPal option list; stored, drawn and published as the control it is, under a class
// of its own so that the PayPal wizard finds its options again.
class PaypalComboboxObject : public WebFormComboboxObject
{
    DECLARE_SERIAL(PaypalComboboxObject)

public:
    // No rows of its own: the control's.
    static const AttributeTable<PaypalComboboxObject>& GetAttributeTable();

    PaypalComboboxObject();
    PaypalComboboxObject(const PaypalComboboxObject& other) = default;
    ~PaypalComboboxObject() override;

    DrawObject* Clone() const override;
};
