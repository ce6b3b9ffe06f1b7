#pragma once

#include "pdf/forms/CEnumProperty.h"

// The mark of a check box or radio button.
class CButtonStyleProperty : public CEnumProperty
{
    DECLARE_SERIAL(CButtonStyleProperty)

public:
    explicit CButtonStyleProperty(int value = 0);
    CButtonStyleProperty(const CButtonStyleProperty& other) = default;
    ~CButtonStyleProperty() override = default;

    static const AttributeTable<CButtonStyleProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 0; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
