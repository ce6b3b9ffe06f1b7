#pragma once

#include "pdf/forms/CStringArrayProperty.h"

// The texts of a list's items.
class CItemTextListProperty : public CStringArrayProperty
{
    DECLARE_SERIAL(CItemTextListProperty)

public:
    explicit CItemTextListProperty(const std::vector<CString>* values = nullptr);
    CItemTextListProperty(const CItemTextListProperty& other) = default;
    ~CItemTextListProperty() override = default;

    static const AttributeTable<CItemTextListProperty>& GetAttributeTable();
    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
};
