#pragma once

#include "pdf/forms/CEnumProperty.h"

// The format a form is submitted in.
class CExportMethodProperty : public CEnumProperty
{
    DECLARE_SERIAL(CExportMethodProperty)

public:
    explicit CExportMethodProperty(int value = 0);
    CExportMethodProperty(const CExportMethodProperty& other) = default;
    ~CExportMethodProperty() override = default;

    static const AttributeTable<CExportMethodProperty>& GetAttributeTable();

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
