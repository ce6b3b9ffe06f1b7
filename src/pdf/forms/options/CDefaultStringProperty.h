#pragma once

#include "pdf/forms/CStringProperty.h"

// The text a combo box or text field starts with.
class CDefaultStringProperty : public CStringProperty
{
    DECLARE_SERIAL(CDefaultStringProperty)

public:
    explicit CDefaultStringProperty(CString value = CString());
    CDefaultStringProperty(const CDefaultStringProperty& other) = default;
    ~CDefaultStringProperty() override = default;

    static const AttributeTable<CDefaultStringProperty>& GetAttributeTable();
    static CString GetStartValue() { return CString(); }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
};
