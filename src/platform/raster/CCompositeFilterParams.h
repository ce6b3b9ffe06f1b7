#pragma once

#include <memory>
#include <vector>

#include "platform/raster/CFilterParams.h"

template <typename Owner> class AttributeTable;

// An ordered list of parameter sets applied one after another; it runs at
// draw time only when every set in it does.
class CCompositeFilterParams : public CFilterParams
{
    DECLARE_SERIAL(CCompositeFilterParams)

public:
    // Composites inside composites deeper than this are refused when read.
    static constexpr int MaxNesting = 16;

    // The filters, one row.
    static const AttributeTable<CCompositeFilterParams>& GetAttributeTable();

    CCompositeFilterParams() = default;
    CCompositeFilterParams(const CCompositeFilterParams& other);
    CCompositeFilterParams& operator=(const CCompositeFilterParams&) = delete;
    ~CCompositeFilterParams() override;

    int GetType() const override { return TypeComposite; }
    CFilterParams* Clone() const override { return new CCompositeFilterParams(*this); }
    bool CanApplyAtDrawTime() const override;
    void Transform(const V2DLtGeneral& transform) override;
    CEffectFilter* CreateFilter() const override;
    void AdjustImage(QImage& image) const override;

    // Takes ownership; a null set is ignored.
    void Add(CFilterParams* params);
    int GetCount() const { return static_cast<int>(m_children.size()); }
    // Index 0 .. GetCount() - 1.
    CFilterParams* GetAt(int index) const { return m_children.at(size_t(index)).get(); }

protected:
    bool IsEqual(const CFilterParams& other) const override;
    // A count, then each set as an archive object (null refused).
    void SerializeFields(CArchive& ar) override;
    // One "_item" child per set, holding the set's object.
    bool ExchangeFields(PropertyExchange& ex) override;

private:
    std::vector<std::unique_ptr<CFilterParams>> m_children;
};
