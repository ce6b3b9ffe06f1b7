#include "platform/gdi/lines/CLineStyleSolid.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CLineStyleSolid, CLineStyle, 1)

} // namespace VorelGDI
