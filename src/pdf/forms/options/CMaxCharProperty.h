#pragma once

#include "pdf/forms/CIntProperty.h"

// The most characters a text field takes; none below 1.
class CMaxCharProperty : public CIntProperty
{
    DECLARE_SERIAL(CMaxCharProperty)

public:
    explicit CMaxCharProperty(int value = 0);
    CMaxCharProperty(const CMaxCharProperty& other) = default;
    ~CMaxCharProperty() override = default;

    static const AttributeTable<CMaxCharProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 0; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
