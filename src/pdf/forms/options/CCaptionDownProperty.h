#pragma once

#include "pdf/forms/CStringProperty.h"

// A push button's caption while pressed.
class CCaptionDownProperty : public CStringProperty
{
    DECLARE_SERIAL(CCaptionDownProperty)

public:
    explicit CCaptionDownProperty(CString value = CString());
    CCaptionDownProperty(const CCaptionDownProperty& other) = default;
    ~CCaptionDownProperty() override = default;

    static const AttributeTable<CCaptionDownProperty>& GetAttributeTable();
    static CString GetStartValue() { return CString(); }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
};
