#pragma once

#include "pdf/forms/CEnumProperty.h"

// Whether a field is shown, printed, both or neither.
class CDisplayProperty : public CEnumProperty
{
    DECLARE_SERIAL(CDisplayProperty)

public:
    explicit CDisplayProperty(int value = 0);
    CDisplayProperty(const CDisplayProperty& other) = default;
    ~CDisplayProperty() override = default;

    static const AttributeTable<CDisplayProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 0; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
