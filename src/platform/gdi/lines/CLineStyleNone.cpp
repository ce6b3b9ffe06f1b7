#include "platform/gdi/lines/CLineStyleNone.h"

#include "platform/kernel/AttributeTable.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CLineStyleNone, CLineStyle, 1)

// No state of its own beyond the line style's.
const AttributeTable<CLineStyleNone>& CLineStyleNone::GetAttributeTable()
{
    static const AttributeTable<CLineStyleNone> table(RUNTIME_CLASS(CLineStyleNone), &CLineStyle::GetAttributeTable());
    return table;
}

} // namespace VorelGDI
