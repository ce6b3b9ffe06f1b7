#pragma once

#include "pdf/forms/CStringProperty.h"

// The text a combo box or text field holds now.
class CCurrentStringProperty : public CStringProperty
{
    DECLARE_SERIAL(CCurrentStringProperty)

public:
    explicit CCurrentStringProperty(CString value = CString());
    CCurrentStringProperty(const CCurrentStringProperty& other) = default;
    ~CCurrentStringProperty() override = default;

    static const AttributeTable<CCurrentStringProperty>& GetAttributeTable();
    static CString GetStartValue() { return CString(); }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
};
