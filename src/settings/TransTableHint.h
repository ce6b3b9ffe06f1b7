#pragma once

#include "platform/mfc/CObject.h"

class TransTable;
namespace VorelGDI {
class CFill;
}

// What a transparency-table change tells the open documents (hints 30 to
// 33): the transparency concerned and its table. It lives for one
// broadcast.
class TransTableHint : public CObject
{
public:
    TransTableHint(VorelGDI::CFill* transparency, TransTable* table) : m_pTransparency(transparency), m_pTable(table)
    {
    }

    VorelGDI::CFill* GetTransparency() const { return m_pTransparency; }
    TransTable* GetTable() const { return m_pTable; }

private:
    VorelGDI::CFill* m_pTransparency;
    TransTable* m_pTable;
};
