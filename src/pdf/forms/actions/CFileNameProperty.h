#pragma once

#include "pdf/forms/CStringProperty.h"

// The file an action opens or imports.
class CFileNameProperty : public CStringProperty
{
    DECLARE_SERIAL(CFileNameProperty)

public:
    explicit CFileNameProperty(CString value = CString());
    CFileNameProperty(const CFileNameProperty& other) = default;
    ~CFileNameProperty() override = default;

    static const AttributeTable<CFileNameProperty>& GetAttributeTable();

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
