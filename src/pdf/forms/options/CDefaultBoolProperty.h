#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether a check box or radio button starts on.
class CDefaultBoolProperty : public CIntProperty
{
    DECLARE_SERIAL(CDefaultBoolProperty)

public:
    explicit CDefaultBoolProperty(int value = 0);
    CDefaultBoolProperty(const CDefaultBoolProperty& other) = default;
    ~CDefaultBoolProperty() override = default;

    static const AttributeTable<CDefaultBoolProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 0; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
