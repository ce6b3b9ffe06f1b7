#pragma once

#include "pdf/forms/CStringProperty.h"

// A push button's caption under the pointer.
class CCaptionRolloverProperty : public CStringProperty
{
    DECLARE_SERIAL(CCaptionRolloverProperty)

public:
    explicit CCaptionRolloverProperty(CString value = CString());
    CCaptionRolloverProperty(const CCaptionRolloverProperty& other) = default;
    ~CCaptionRolloverProperty() override = default;

    static const AttributeTable<CCaptionRolloverProperty>& GetAttributeTable();
    static CString GetStartValue() { return CString(); }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
};
