#pragma once

#include "pdf/forms/CEnumProperty.h"

// The field event an action belongs to; never an option (the field groups its actions by it).
class CEventProperty : public CEnumProperty
{
    DECLARE_SERIAL(CEventProperty)

public:
    explicit CEventProperty(int value = 0);
    CEventProperty(const CEventProperty& other) = default;
    ~CEventProperty() override = default;

    static const AttributeTable<CEventProperty>& GetAttributeTable();

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
