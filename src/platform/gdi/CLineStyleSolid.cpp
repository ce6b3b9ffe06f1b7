/*
 * Registers CLineStyleSolid, a kind of CLineStyle, with the serialization runtime.
 */
#include "platform/gdi/CLineStyleSolid.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CLineStyleSolid, CLineStyle, 1)

} // namespace VorelGDI
