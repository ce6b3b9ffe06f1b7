#pragma once

#include "pdf/forms/CStringArrayProperty.h"

// The export values of a list's items; left out when all are empty.
class CItemNameListProperty : public CStringArrayProperty
{
    DECLARE_SERIAL(CItemNameListProperty)

public:
    explicit CItemNameListProperty(const std::vector<CString>* values = nullptr);
    CItemNameListProperty(const CItemNameListProperty& other) = default;
    ~CItemNameListProperty() override = default;

    static const AttributeTable<CItemNameListProperty>& GetAttributeTable();
    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
