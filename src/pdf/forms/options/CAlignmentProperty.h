#pragma once

#include "pdf/forms/CEnumProperty.h"

// The text's alignment in a text field.
class CAlignmentProperty : public CEnumProperty
{
    DECLARE_SERIAL(CAlignmentProperty)

public:
    explicit CAlignmentProperty(int value = 0);
    CAlignmentProperty(const CAlignmentProperty& other) = default;
    ~CAlignmentProperty() override = default;

    static const AttributeTable<CAlignmentProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 0; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
