#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether a field refuses input.
class CReadOnlyProperty : public CIntProperty
{
    DECLARE_SERIAL(CReadOnlyProperty)

public:
    explicit CReadOnlyProperty(int value = 0);
    CReadOnlyProperty(const CReadOnlyProperty& other) = default;
    ~CReadOnlyProperty() override = default;

    static const AttributeTable<CReadOnlyProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 0; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
