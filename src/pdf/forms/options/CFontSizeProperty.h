#pragma once

#include "pdf/forms/CStringProperty.h"

// A field's font size, "Auto" or a number kept with one decimal.
class CFontSizeProperty : public CStringProperty
{
    DECLARE_SERIAL(CFontSizeProperty)

public:
    explicit CFontSizeProperty(CString value = CString());
    CFontSizeProperty(const CFontSizeProperty& other) = default;
    ~CFontSizeProperty() override = default;

    static const AttributeTable<CFontSizeProperty>& GetAttributeTable();
    // The text a new field starts with.
    static CString GetStartValue() { return CString(u"Auto"); }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
