#include "platform/gdi/lines/CLineStyleSolid.h"

#include "platform/kernel/AttributeTable.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CLineStyleSolid, CLineStyle, 1)

// No state of its own beyond the line style's.
const AttributeTable<CLineStyleSolid>& CLineStyleSolid::GetAttributeTable()
{
    static const AttributeTable<CLineStyleSolid> table(RUNTIME_CLASS(CLineStyleSolid), &CLineStyle::GetAttributeTable());
    return table;
}

} // namespace VorelGDI
