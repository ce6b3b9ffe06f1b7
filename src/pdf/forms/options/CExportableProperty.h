#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether a field's value is submitted.
class CExportableProperty : public CIntProperty
{
    DECLARE_SERIAL(CExportableProperty)

public:
    explicit CExportableProperty(int value = 1);
    CExportableProperty(const CExportableProperty& other) = default;
    ~CExportableProperty() override = default;

    static const AttributeTable<CExportableProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 1; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
