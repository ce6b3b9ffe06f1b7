#pragma once

#include "pdf/forms/CStringProperty.h"

// An item's export name.
class CItemNameProperty : public CStringProperty
{
    DECLARE_SERIAL(CItemNameProperty)

public:
    explicit CItemNameProperty(CString value = CString());
    CItemNameProperty(const CItemNameProperty& other) = default;
    ~CItemNameProperty() override = default;

    static const AttributeTable<CItemNameProperty>& GetAttributeTable();
    static CString GetStartValue() { return CString(); }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
};
