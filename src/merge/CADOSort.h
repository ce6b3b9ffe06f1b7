#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"

template <typename Owner> class AttributeTable;

// One sort key of a data-merge recordset. The stored key is "Descending",
// yet its value 1 means ascending, as the files have always had it.
class CADOSort : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(CADOSort)
public:
    CADOSort();
    CADOSort(int field, bool ascending);
    CADOSort(const CADOSort& other) = default;
    CADOSort& operator=(const CADOSort& other) = default;
    ~CADOSort() override;

    bool operator==(const CADOSort& other) const;

    // The column, counted from 0.
    int m_nField = 0;
    // 1 ascending, 0 descending.
    int m_nAscending = 1;

    // Both values are written, defaults too.
    bool ExchangeProperties(PropertyExchange& ex) override;
    static const AttributeTable<CADOSort>& GetAttributeTable();
};
