#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether the viewer checks a field's spelling (viewers of level 5 on).
class CSpellCheckProperty : public CIntProperty
{
    DECLARE_SERIAL(CSpellCheckProperty)

public:
    explicit CSpellCheckProperty(int value = 1);
    CSpellCheckProperty(const CSpellCheckProperty& other) = default;
    ~CSpellCheckProperty() override = default;

    static const AttributeTable<CSpellCheckProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 1; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
