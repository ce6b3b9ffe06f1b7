/*
 * Adds a keyword and a braced option text to a plain string property.
 */
#pragma once

#include "pdf/forms/CStringProperty.h"

// The name the script is shared under.
class CScriptNameProperty : public CStringProperty
{
    DECLARE_SERIAL(CScriptNameProperty)

public:
    explicit CScriptNameProperty(CString value = CString());
    CScriptNameProperty(const CScriptNameProperty& other) = default;
    ~CScriptNameProperty() override = default;

    static const AttributeTable<CScriptNameProperty>& GetAttributeTable();

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    // Neither rc nor rect is used; the text depends on the stored name alone.
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
