#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether a combo box takes typed text.
class CEditableProperty : public CIntProperty
{
    DECLARE_SERIAL(CEditableProperty)

public:
    explicit CEditableProperty(int value = 0);
    CEditableProperty(const CEditableProperty& other) = default;
    ~CEditableProperty() override = default;

    static const AttributeTable<CEditableProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 0; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
