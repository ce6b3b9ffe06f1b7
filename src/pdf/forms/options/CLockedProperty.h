#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether a field is locked against change (viewers of level 5 on).
class CLockedProperty : public CIntProperty
{
    DECLARE_SERIAL(CLockedProperty)

public:
    explicit CLockedProperty(int value = 0);
    CLockedProperty(const CLockedProperty& other) = default;
    ~CLockedProperty() override = default;

    static const AttributeTable<CLockedProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 0; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
