/*
 * Holds a transparency level as a solid grey fill: the level goes in as a CMonoColour and is read
 * back as the grey level of the tinted colour.
 */
#include "platform/gdi/CTransparencyFlat.h"

#include "platform/gdi/CMonoColour.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CTransparencyFlat, CFillSolid, 1)

CTransparencyFlat::CTransparencyFlat(BYTE level) : CFillSolid(CMonoColour(level))
{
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
