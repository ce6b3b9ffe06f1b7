/*
 * Implements the fill that paints nothing: GetPaint leaves the FillPaint exactly as the caller set
 * it up, and storage stays with CFill.
 */
#include "platform/gdi/fills/CFillNone.h"

#include "platform/kernel/AttributeTable.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CFillNone, CFill, 1)

// Nothing of its own is stored.
const AttributeTable<CFillNone>& CFillNone::GetAttributeTable()
{
    static const AttributeTable<CFillNone> table(RUNTIME_CLASS(CFillNone), &CFill::GetAttributeTable());
    return table;
}

void CFillNone::GetPaint(FillPaint&, const PaintOpacity&) const
{
}

} // namespace VorelGDI
