#pragma once

#include "pdf/forms/CEnumProperty.h"

// The look of a field's border.
class CBorderStyleProperty : public CEnumProperty
{
    DECLARE_SERIAL(CBorderStyleProperty)

public:
    explicit CBorderStyleProperty(int value = 0);
    CBorderStyleProperty(const CBorderStyleProperty& other) = default;
    ~CBorderStyleProperty() override = default;

    static const AttributeTable<CBorderStyleProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 0; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
