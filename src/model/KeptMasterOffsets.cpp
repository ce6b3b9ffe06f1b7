/*
 * Records offsets in the constructor and writes them back in the destructor, as a scope guard; it
 * holds raw pointers, so the recorded objects must outlive it.
 */
#include "model/KeptMasterOffsets.h"

#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"

KeptMasterOffsets::KeptMasterOffsets(IDornelDoc* document)
{
    if (!document)
        return;
    // Just the direct children of each master's first layer are recorded, not objects nested
    // deeper.
    for (int i = 0; i < document->GetMasterSpreadCount(); ++i)
        if (Spread* master = document->GetMasterSpread(i))
            if (Layer* first = master->GetNextLayer())
                for (Tree* child = first->GetFirstChild(); child; child = child->GetNextSibling())
                    if (auto* object = dynamic_cast<DrawObject*>(child))
                        m_Kept.emplace_back(object, object->GetBottomOffset());
}

KeptMasterOffsets::~KeptMasterOffsets()
{
    for (const auto& [object, offset] : m_Kept)
        object->SetBottomOffset(offset);
}
