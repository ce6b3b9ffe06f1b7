#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether a radio button turns off when clicked again.
class CToggleProperty : public CIntProperty
{
    DECLARE_SERIAL(CToggleProperty)

public:
    explicit CToggleProperty(int value = 0);
    CToggleProperty(const CToggleProperty& other) = default;
    ~CToggleProperty() override = default;

    static const AttributeTable<CToggleProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 0; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
