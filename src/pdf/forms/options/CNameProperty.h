#pragma once

#include "pdf/forms/CStringProperty.h"

// The field's own name; never an option (the field passes its full name).
class CNameProperty : public CStringProperty
{
    DECLARE_SERIAL(CNameProperty)

public:
    explicit CNameProperty(CString value = CString());
    CNameProperty(const CNameProperty& other) = default;
    ~CNameProperty() override = default;

    static const AttributeTable<CNameProperty>& GetAttributeTable();
    static CString GetStartValue() { return CString(); }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
