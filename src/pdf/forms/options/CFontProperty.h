#pragma once

#include "pdf/forms/CStringProperty.h"

// The name of a field's font; its option is the font's handle in the file.
class CFontProperty : public CStringProperty
{
    DECLARE_SERIAL(CFontProperty)

public:
    explicit CFontProperty(CString value = CString());
    CFontProperty(const CFontProperty& other) = default;
    ~CFontProperty() override = default;

    static const AttributeTable<CFontProperty>& GetAttributeTable();
    // The text a new field starts with.
    static CString GetStartValue() { return CString(u"Arial"); }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
