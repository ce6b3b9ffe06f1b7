#include "platform/gdi/CTransparencyFlat.h"

#include "platform/gdi/CMonoColour.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CTransparencyFlat, CFillSolid, 1)

CTransparencyFlat::CTransparencyFlat(BYTE level) : CFillSolid(CMonoColour(level))
{
}

BYTE CTransparencyFlat::GetLevel() const
{
    // A grey gives back its own level exactly.
    const DWORD word = GetColour().GetTintedRGB();
    return BYTE((299 * GetRedOf(word) + 587 * GetGreenOf(word) + 114 * GetBlueOf(word) + 500) / 1000);
}

void CTransparencyFlat::SetLevel(BYTE level)
{
    SetColour(CMonoColour(level));
}

} // namespace VorelGDI
