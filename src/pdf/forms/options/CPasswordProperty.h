#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether a text field hides what is typed.
class CPasswordProperty : public CIntProperty
{
    DECLARE_SERIAL(CPasswordProperty)

public:
    explicit CPasswordProperty(int value = 0);
    CPasswordProperty(const CPasswordProperty& other) = default;
    ~CPasswordProperty() override = default;

    static const AttributeTable<CPasswordProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 0; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
