#pragma once

#include "platform/common/VCObject.h"

// One sort key of a data-merge recordset. The stored key is "Descending",
// yet its value 1 means ascending, as the files have always had it.
class CADOSort : public VCObject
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

    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;
};
