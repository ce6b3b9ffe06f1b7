/*
 * Counts a group's rows up to the invalid one; no array gives 0.
 */
#include "platform/common/SubContextDef.h"

namespace VorelACC {

int SubContextDef::CountRows() const
{
    int count = 0;
    if (m_pRows)
        while (m_pRows[count].IsValid())
            ++count;
    return count;
}

} // namespace VorelACC
