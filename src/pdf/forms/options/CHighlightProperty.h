#pragma once

#include "pdf/forms/CEnumProperty.h"

// How a push button shows that it is pressed.
class CHighlightProperty : public CEnumProperty
{
    DECLARE_SERIAL(CHighlightProperty)

public:
    explicit CHighlightProperty(int value = 1);
    CHighlightProperty(const CHighlightProperty& other) = default;
    ~CHighlightProperty() override = default;

    static const AttributeTable<CHighlightProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 1; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
