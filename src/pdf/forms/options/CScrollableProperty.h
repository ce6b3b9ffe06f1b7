#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether a text field scrolls past its box (viewers of level 5 on).
class CScrollableProperty : public CIntProperty
{
    DECLARE_SERIAL(CScrollableProperty)

public:
    explicit CScrollableProperty(int value = 1);
    CScrollableProperty(const CScrollableProperty& other) = default;
    ~CScrollableProperty() override = default;

    static const AttributeTable<CScrollableProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 1; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
