/*
 * Adds nothing to the opacity: GetOpacity touches neither level nor mask, so a default
 * PaintOpacity stays at level 255 with no mask.
 */
#include "platform/gdi/fills/CTransparencyNone.h"

#include "platform/kernel/AttributeTable.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CTransparencyNone, CFillNone, 1)

// Nothing of its own is stored.
const AttributeTable<CTransparencyNone>& CTransparencyNone::GetAttributeTable()
{
    static const AttributeTable<CTransparencyNone> table(RUNTIME_CLASS(CTransparencyNone), &CFillNone::GetAttributeTable());
    return table;
}

void CTransparencyNone::GetOpacity(PaintOpacity&) const
{
}

} // namespace VorelGDI
