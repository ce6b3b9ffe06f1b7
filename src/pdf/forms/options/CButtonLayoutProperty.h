#pragma once

#include "pdf/forms/CEnumProperty.h"

// Where a push button's caption sits against its icon.
class CButtonLayoutProperty : public CEnumProperty
{
    DECLARE_SERIAL(CButtonLayoutProperty)

public:
    explicit CButtonLayoutProperty(int value = 2);
    CButtonLayoutProperty(const CButtonLayoutProperty& other) = default;
    ~CButtonLayoutProperty() override = default;

    static const AttributeTable<CButtonLayoutProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 2; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
