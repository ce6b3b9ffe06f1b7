#pragma once

#include "platform/common/SubContextDef.h"

namespace VorelACC {

// One keyboard context: its groups end with an invalid group. Keys a
// context does not bind are looked up in its parent context.
class ContextDef
{
public:
    ContextDef(int nameId, int contextId, int tableId, SubContextDef* groups, int parentContext, int* value,
               int flags);

    // The first row of a valid group that sends the command, or null.
    AcceleratorDef* FindAcceleratorByCommand(int command);
    // The first row bound to the key, modifiers compared without the
    // extended bit, or null.
    const AcceleratorDef* FindAcceleratorByKey(const Key& key) const;

    int m_nNameId;
    int m_nContextId;
    int m_nTableId; // -1: no accelerator table
    SubContextDef* m_pGroups;
    int m_nParentContext; // -1: none
    // Kept for the library, which reads them; the program only sets them.
    int* m_pValue;
    int m_nFlags;
    CString m_strName;
    // Where its texts and table come from; null: the program's own.
    void* m_hModule = nullptr;
};

} // namespace VorelACC
