#pragma once

#include "pdf/forms/CIntProperty.h"

// Whether a list's choice is taken at once (viewers of level 6 on).
class CCommitOnSelectProperty : public CIntProperty
{
    DECLARE_SERIAL(CCommitOnSelectProperty)

public:
    explicit CCommitOnSelectProperty(int value = 0);
    CCommitOnSelectProperty(const CCommitOnSelectProperty& other) = default;
    ~CCommitOnSelectProperty() override = default;

    static const AttributeTable<CCommitOnSelectProperty>& GetAttributeTable();
    // The value a new field starts with.
    static int GetStartValue() { return 0; }

    CFormProperty* Clone() const override;
    void GetKeyword(CString& out) const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
};
