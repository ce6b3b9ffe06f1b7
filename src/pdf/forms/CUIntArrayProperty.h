#pragma once

#include <vector>

#include "pdf/forms/CFormProperty.h"

// An ordered list of unsigned numbers (the chosen items of a list box).
class CUIntArrayProperty : public CFormProperty
{
    DECLARE_SERIAL(CUIntArrayProperty)

public:
    explicit CUIntArrayProperty(const std::vector<UINT>* values = nullptr);
    CUIntArrayProperty(const CUIntArrayProperty& other) = default;
    ~CUIntArrayProperty() override;

    static const AttributeTable<CUIntArrayProperty>& GetAttributeTable();

    // Appends the other list to this one.
    virtual CUIntArrayProperty& operator=(const CUIntArrayProperty& other);
    CFormProperty* Clone() const override;
    void GetOptionValue(VorelGDI::CPdfRC* rc, CRect rect, CString& out) override;
    void SetUIntArray(const std::vector<UINT>* values) override;
    void GetUIntArray(std::vector<UINT>* target) const override;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    std::vector<UINT> m_Values{};
};
