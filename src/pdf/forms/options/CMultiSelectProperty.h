#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether a list box takes several items.
class CMultiSelectProperty : public CIntProperty
{
    DECLARE_SERIAL(CMultiSelectProperty)

public:
    explicit CMultiSelectProperty(int value = 0);
    CMultiSelectProperty(const CMultiSelectProperty& other) = default;
    ~CMultiSelectProperty() override = default;

    static const AttributeTable<CMultiSelectProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 0; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
