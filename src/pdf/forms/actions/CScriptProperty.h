/*
 * Turns a string property into the script option by overriding its keyword, option text and
 * copying.
 */
#pragma once

#include "pdf/forms/CStringProperty.h"

// The JavaScript an action runs.
class CScriptProperty : public CStringProperty
{
    DECLARE_SERIAL(CScriptProperty)

public:
    // An empty script is the default, which serialization relies on to create the object.
    explicit CScriptProperty(CString value = CString());
    CScriptProperty(const CScriptProperty& other) = default;
    ~CScriptProperty() override = default;

    static const AttributeTable<CScriptProperty>& GetAttributeTable();

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
