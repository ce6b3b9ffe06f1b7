/*
 * Gives callers one shared CTransparencyNone, built on the first GetNull call.
 */
#include "platform/gdi/fills/CTransparency.h"

#include "platform/gdi/fills/CTransparencyNone.h"

namespace VorelGDI {

const CFill& CTransparency::GetNull()
{
    static const CTransparencyNone null;
    return null;
}

} // namespace VorelGDI
