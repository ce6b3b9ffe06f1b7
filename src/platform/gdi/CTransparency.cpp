/*
 * Answers one shared CTransparencyNone, built at the first call and kept from then on.
 */
#include "platform/gdi/CTransparency.h"

#include "platform/gdi/CTransparencyNone.h"

namespace VorelGDI {

const CFill& CTransparency::GetNull()
{
    static const CTransparencyNone null;
    return null;
}

} // namespace VorelGDI
