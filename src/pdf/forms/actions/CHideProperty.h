#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether a hide action hides its fields (else shows them).
class CHideProperty : public CIntProperty
{
    DECLARE_SERIAL(CHideProperty)

public:
    explicit CHideProperty(int value = 1);
    CHideProperty(const CHideProperty& other) = default;
    ~CHideProperty() override = default;

    static const AttributeTable<CHideProperty>& GetAttributeTable();

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
