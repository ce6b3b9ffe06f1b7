#pragma once

#include "pdf/forms/CStringProperty.h"

// The group a field belongs to; never an option (the field passes its full name).
class CFieldGroupProperty : public CStringProperty
{
    DECLARE_SERIAL(CFieldGroupProperty)

public:
    explicit CFieldGroupProperty(CString value = CString());
    CFieldGroupProperty(const CFieldGroupProperty& other) = default;
    ~CFieldGroupProperty() override = default;

    static const AttributeTable<CFieldGroupProperty>& GetAttributeTable();
    static CString GetStartValue() { return CString(); }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
