#pragma once

#include "pdf/forms/CFillProperty.h"

// The colour behind a field.
class CBackgroundColourProperty : public CFillProperty
{
    DECLARE_SERIAL(CBackgroundColourProperty)

public:
    explicit CBackgroundColourProperty(const VorelGDI::CFill* fill = &GetStartFill());
    CBackgroundColourProperty(const CBackgroundColourProperty& other) = default;
    ~CBackgroundColourProperty() override = default;

    static const AttributeTable<CBackgroundColourProperty>& GetAttributeTable();
    // The shared fill a new field starts with; callers clone it.
    static const VorelGDI::CFill& GetStartFill();

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
};
