#pragma once

#include "pdf/forms/CFormProperty.h"

// An index into the keyword table of the concrete option class, which
// alone knows its value text; some options use -1 for no value.
class CEnumProperty : public CFormProperty
{
    DECLARE_SERIAL(CEnumProperty)

public:
    explicit CEnumProperty(int value = 0);
    CEnumProperty(const CEnumProperty& other) = default;
    ~CEnumProperty() override;

    static const AttributeTable<CEnumProperty>& GetAttributeTable();

    // Takes the other value.
    virtual CEnumProperty& operator=(const CEnumProperty& other);
    CFormProperty* Clone() const override;
    void SetInt(int value) override;
    void GetInt(int& out) const override;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    int m_nValue{};
};
