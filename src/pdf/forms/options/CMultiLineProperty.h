#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether a text field takes several lines.
class CMultiLineProperty : public CIntProperty
{
    DECLARE_SERIAL(CMultiLineProperty)

public:
    explicit CMultiLineProperty(int value = 0);
    CMultiLineProperty(const CMultiLineProperty& other) = default;
    ~CMultiLineProperty() override = default;

    static const AttributeTable<CMultiLineProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 0; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
