#pragma once

#include "pdf/forms/CFillProperty.h"

// The colour of a field's text.
class CFillColourProperty : public CFillProperty
{
    DECLARE_SERIAL(CFillColourProperty)

public:
    explicit CFillColourProperty(const VorelGDI::CFill* fill = &GetStartFill());
    CFillColourProperty(const CFillColourProperty& other) = default;
    ~CFillColourProperty() override = default;

    static const AttributeTable<CFillColourProperty>& GetAttributeTable();
    // The shared fill a new field starts with; callers clone it.
    static const VorelGDI::CFill& GetStartFill();

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
};
