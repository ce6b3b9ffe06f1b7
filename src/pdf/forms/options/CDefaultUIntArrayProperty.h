#pragma once

#include "pdf/forms/CUIntArrayProperty.h"

// The items a list box starts with chosen.
class CDefaultUIntArrayProperty : public CUIntArrayProperty
{
    DECLARE_SERIAL(CDefaultUIntArrayProperty)

public:
    explicit CDefaultUIntArrayProperty(const std::vector<UINT>* values = nullptr);
    CDefaultUIntArrayProperty(const CDefaultUIntArrayProperty& other) = default;
    ~CDefaultUIntArrayProperty() override = default;

    static const AttributeTable<CDefaultUIntArrayProperty>& GetAttributeTable();
    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
};
