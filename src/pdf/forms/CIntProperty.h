#pragma once

#include "pdf/forms/CFormProperty.h"

// A signed 32-bit option; a switch is 0 (off) or any other value (on).
class CIntProperty : public CFormProperty
{
    DECLARE_SERIAL(CIntProperty)

public:
    explicit CIntProperty(int value = 0);
    CIntProperty(const CIntProperty& other) = default;
    ~CIntProperty() override;

    static const AttributeTable<CIntProperty>& GetAttributeTable();

    // Takes the other value.
    virtual CIntProperty& operator=(const CIntProperty& other);
    CFormProperty* Clone() const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
    void SetInt(int value) override;
    void GetInt(int& out) const override;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    int m_nValue{};
};
