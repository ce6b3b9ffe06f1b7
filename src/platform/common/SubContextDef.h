#pragma once

#include <cstdint>

#include "platform/common/AcceleratorDef.h"

namespace VorelACC {

// One named group of a keyboard context: its rows end with an invalid row.
// A default-constructed group ends an array of groups.
class SubContextDef
{
public:
    SubContextDef() = default;
    SubContextDef(int nameId, AcceleratorDef* rows) : m_nNameId(nameId), m_pRows(rows) {}

    bool IsValid() const { return m_pRows != nullptr; }
    // The rows before the terminator.
    int CountRows() const;

    int m_nNameId = -1;
    AcceleratorDef* m_pRows = nullptr;
    CString m_strName;
    int m_nCount = 0;
    std::uint8_t m_nFlags = 0;
};

} // namespace VorelACC
