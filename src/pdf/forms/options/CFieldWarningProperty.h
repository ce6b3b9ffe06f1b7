#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether the viewer warns about the field.
class CFieldWarningProperty : public CIntProperty
{
    DECLARE_SERIAL(CFieldWarningProperty)

public:
    explicit CFieldWarningProperty(int value = 1);
    CFieldWarningProperty(const CFieldWarningProperty& other) = default;
    ~CFieldWarningProperty() override = default;

    static const AttributeTable<CFieldWarningProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 1; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
