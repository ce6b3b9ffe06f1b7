#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether a list's items are sorted.
class CSortedProperty : public CIntProperty
{
    DECLARE_SERIAL(CSortedProperty)

public:
    explicit CSortedProperty(int value = 0);
    CSortedProperty(const CSortedProperty& other) = default;
    ~CSortedProperty() override = default;

    static const AttributeTable<CSortedProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 0; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
