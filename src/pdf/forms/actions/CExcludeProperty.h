#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether the name list names the fields left out rather than those taken.
class CExcludeProperty : public CIntProperty
{
    DECLARE_SERIAL(CExcludeProperty)

public:
    explicit CExcludeProperty(int value = 1);
    CExcludeProperty(const CExcludeProperty& other) = default;
    ~CExcludeProperty() override = default;

    static const AttributeTable<CExcludeProperty>& GetAttributeTable();

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
