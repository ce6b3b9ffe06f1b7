#pragma once

#include "pdf/forms/CFillProperty.h"

// The colour of a field's border.
class CBorderColourProperty : public CFillProperty
{
    DECLARE_SERIAL(CBorderColourProperty)

public:
    explicit CBorderColourProperty(const VorelGDI::CFill* fill = &GetStartFill());
    CBorderColourProperty(const CBorderColourProperty& other) = default;
    ~CBorderColourProperty() override = default;

    static const AttributeTable<CBorderColourProperty>& GetAttributeTable();
    // The shared fill a new field starts with; callers clone it.
    static const VorelGDI::CFill& GetStartFill();

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
};
