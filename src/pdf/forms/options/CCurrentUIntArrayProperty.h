#pragma once

#include "pdf/forms/CUIntArrayProperty.h"

// The items a list box has chosen now.
class CCurrentUIntArrayProperty : public CUIntArrayProperty
{
    DECLARE_SERIAL(CCurrentUIntArrayProperty)

public:
    explicit CCurrentUIntArrayProperty(const std::vector<UINT>* values = nullptr);
    CCurrentUIntArrayProperty(const CCurrentUIntArrayProperty& other) = default;
    ~CCurrentUIntArrayProperty() override = default;

    static const AttributeTable<CCurrentUIntArrayProperty>& GetAttributeTable();
    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
};
