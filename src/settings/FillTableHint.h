#pragma once

#include "platform/mfc/CObject.h"

class FillTable;
namespace VorelGDI {
class CFill;
}

// What a fill-table change tells the open documents: the entry concerned
// and its table. It lives for one broadcast.
class FillTableHint : public CObject
{
public:
    // The hints, by what happened to the entry.
    static constexpr int kAdded = 19;
    static constexpr int kRemoved = 23;
    static constexpr int kReplacedOld = 26;
    static constexpr int kReplacedNew = 27;

    FillTableHint(VorelGDI::CFill* fill, FillTable* table) : m_pFill(fill), m_pTable(table) {}

    VorelGDI::CFill* GetFill() const { return m_pFill; }
    FillTable* GetTable() const { return m_pTable; }

private:
    VorelGDI::CFill* m_pFill;
    FillTable* m_pTable;
};
