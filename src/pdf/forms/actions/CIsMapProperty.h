#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether a web link sends the pointer's place as an image map does.
class CIsMapProperty : public CIntProperty
{
    DECLARE_SERIAL(CIsMapProperty)

public:
    explicit CIsMapProperty(int value = 0);
    CIsMapProperty(const CIsMapProperty& other) = default;
    ~CIsMapProperty() override = default;

    static const AttributeTable<CIsMapProperty>& GetAttributeTable();

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
