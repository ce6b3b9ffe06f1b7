#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether radio buttons of one value turn on together (viewers of level 6 on).
class CUnisonSelectProperty : public CIntProperty
{
    DECLARE_SERIAL(CUnisonSelectProperty)

public:
    explicit CUnisonSelectProperty(int value = 0);
    CUnisonSelectProperty(const CUnisonSelectProperty& other) = default;
    ~CUnisonSelectProperty() override = default;

    static const AttributeTable<CUnisonSelectProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 0; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
