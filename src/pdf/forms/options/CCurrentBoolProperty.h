#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether a check box or radio button is on now.
class CCurrentBoolProperty : public CIntProperty
{
    DECLARE_SERIAL(CCurrentBoolProperty)

public:
    explicit CCurrentBoolProperty(int value = 0);
    CCurrentBoolProperty(const CCurrentBoolProperty& other) = default;
    ~CCurrentBoolProperty() override = default;

    static const AttributeTable<CCurrentBoolProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 0; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
