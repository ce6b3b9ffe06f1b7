/*
 * Turns a string property into the url option by overriding its keyword, option text and copying.
 */
#pragma once

#include "pdf/forms/CStringProperty.h"

// The address an action opens or submits to.
class CURLProperty : public CStringProperty
{
    DECLARE_SERIAL(CURLProperty)

public:
    explicit CURLProperty(CString value = CString());
    CURLProperty(const CURLProperty& other) = default;
    ~CURLProperty() override = default;

    // Chained to the CStringProperty table, so attributes declared there stay reachable from here.
    static const AttributeTable<CURLProperty>& GetAttributeTable();

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
