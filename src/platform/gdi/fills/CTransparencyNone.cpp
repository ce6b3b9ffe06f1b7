#include "platform/gdi/fills/CTransparencyNone.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CTransparencyNone, CFillNone, 1)

void CTransparencyNone::GetOpacity(PaintOpacity&) const
{
}

} // namespace VorelGDI
