#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether a field must be filled in before submitting.
class CRequiredProperty : public CIntProperty
{
    DECLARE_SERIAL(CRequiredProperty)

public:
    explicit CRequiredProperty(int value = 0);
    CRequiredProperty(const CRequiredProperty& other) = default;
    ~CRequiredProperty() override = default;

    static const AttributeTable<CRequiredProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 0; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
