#pragma once

#include "pdf/forms/CEnumProperty.h"

// Which way a field's content is turned.
class COrientateProperty : public CEnumProperty
{
    DECLARE_SERIAL(COrientateProperty)

public:
    explicit COrientateProperty(int value = 0);
    COrientateProperty(const COrientateProperty& other) = default;
    ~COrientateProperty() override = default;

    static const AttributeTable<COrientateProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 0; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
