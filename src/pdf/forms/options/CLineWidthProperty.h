#pragma once

#include "pdf/forms/CEnumProperty.h"

// The width of a field's border.
class CLineWidthProperty : public CEnumProperty
{
    DECLARE_SERIAL(CLineWidthProperty)

public:
    explicit CLineWidthProperty(int value = 0);
    CLineWidthProperty(const CLineWidthProperty& other) = default;
    ~CLineWidthProperty() override = default;

    static const AttributeTable<CLineWidthProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 0; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
