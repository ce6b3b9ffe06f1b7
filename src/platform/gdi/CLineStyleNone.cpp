/*
 * Registers CLineStyleNone, a kind of CLineStyle, with the serialization runtime.
 */
#include "platform/gdi/CLineStyleNone.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CLineStyleNone, CLineStyle, 1)

} // namespace VorelGDI
