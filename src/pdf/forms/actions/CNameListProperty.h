/*
 * Derives a string list property that overrides only the copying and the keyword of its base.
 */
#pragma once

#include "pdf/forms/CStringArrayProperty.h"

// The fields an action works on.
class CNameListProperty : public CStringArrayProperty
{
    DECLARE_SERIAL(CNameListProperty)

public:
    // Null is the default, so serialization can create it without a list.
    explicit CNameListProperty(const std::vector<CString>* values = nullptr);
    CNameListProperty(const CNameListProperty& other) = default;
    ~CNameListProperty() override = default;

    static const AttributeTable<CNameListProperty>& GetAttributeTable();

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
};
