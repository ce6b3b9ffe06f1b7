#include "platform/gdi/fills/CFillNone.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CFillNone, CFill, 1)

void CFillNone::GetPaint(FillPaint&, const PaintOpacity&) const
{
}

} // namespace VorelGDI
