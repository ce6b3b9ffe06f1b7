/*
 * Answers each colour query by asking GetRefColour again, so a change in the denoted colour shows
 * at once. Ink levels are passed on only from an untinted colour.
 */
#include "platform/gdi/colour/CRefColour.h"

namespace VorelGDI {

IMPLEMENT_DYNAMIC(CRefColour, CColour)

DWORD CRefColour::GetRGB() const
{
    const CColour* denoted = GetRefColour();
    return denoted ? denoted->GetTintedRGB() : 0;
}

DWORD CRefColour::GetUntintedKYMC() const
{
    const CColour* denoted = GetRefColour();
    return denoted && denoted->GetTint() == 0 ? denoted->GetUntintedKYMC() : CColour::GetUntintedKYMC();
}

bool CRefColour::IsCMYKPreferred() const
{
    const CColour* denoted = GetRefColour();
    return denoted && denoted->GetTint() == 0 && denoted->IsCMYKPreferred();
}

} // namespace VorelGDI
