/*
 * Keeps one opacity as the grey colour of a solid fill: the level goes in as a CMonoColour and is
 * read back from the tinted colour.
 */
#include "platform/gdi/fills/CTransparencyFlat.h"

#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/fills/FillPaint.h"
#include "platform/kernel/AttributeTable.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CTransparencyFlat, CFillSolid, 1)

// Nothing of its own is stored.
const AttributeTable<CTransparencyFlat>& CTransparencyFlat::GetAttributeTable()
{
    static const AttributeTable<CTransparencyFlat> table(RUNTIME_CLASS(CTransparencyFlat), &CFillSolid::GetAttributeTable());
    return table;
}

CTransparencyFlat::CTransparencyFlat(BYTE level) : CFillSolid(CMonoColour(level))
{
}

void CTransparencyFlat::GetOpacity(PaintOpacity& opacity) const
{
    // Sets only the flat level; a mask already in the opacity stays.
    opacity.level = GetLevel();
}

BYTE CTransparencyFlat::GetLevel() const
{
    return GetGreyLevelOf(GetColour().GetTintedRGB());
}

void CTransparencyFlat::SetLevel(BYTE level)
{
    SetColour(CMonoColour(level));
}

} // namespace VorelGDI
