/*
 * Holds one keyboard context and searches its groups of rows by command or by key. Both searches
 * scan arrays that end at the first invalid element, so the arrays need that terminator, and the
 * first match wins. The parent context is not searched here.
 */
#include "platform/common/ContextDef.h"

namespace VorelACC {

// The groups and the value are kept as pointers, so both must outlive their use through the
// context.
ContextDef::ContextDef(int nameId, int contextId, int tableId, SubContextDef* groups, int parentContext,
                       int* value, int flags)
    : m_nNameId(nameId), m_nContextId(contextId), m_nTableId(tableId), m_pGroups(groups),
      m_nParentContext(parentContext), m_pValue(value), m_nFlags(flags)
{
}

AcceleratorDef* ContextDef::FindAcceleratorByCommand(int command)
{
    // The groups end at the first empty slot, as the generated ones are
    // filled into the slot before the terminator.
    for (SubContextDef* group = m_pGroups; group && group->IsValid(); ++group) {
        for (AcceleratorDef* row = group->m_pRows; row->IsValid(); ++row)
            if (row->m_nCommand == command)
                return row;
    }
    return nullptr;
}

const AcceleratorDef* ContextDef::FindAcceleratorByKey(const Key& key) const
{
    // A key bound as 0x2E with 10 is found by 0x2E with 2, since both compare as 2.
    const int modifiers = key.m_nModifiers & ~kExtended;
    for (const SubContextDef* group = m_pGroups; group && group->IsValid(); ++group) {
        for (const AcceleratorDef* row = group->m_pRows; row->IsValid(); ++row)
            for (const Key& bound : row->m_defaultKeys)
                if (bound.m_nKey == key.m_nKey && (bound.m_nModifiers & ~kExtended) == modifiers)
                    return row;
    }
    return nullptr;
}

} // namespace VorelACC
