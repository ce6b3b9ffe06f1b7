#include "platform/gdi/lines/CLineStyleNone.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CLineStyleNone, CLineStyle, 1)

} // namespace VorelGDI
