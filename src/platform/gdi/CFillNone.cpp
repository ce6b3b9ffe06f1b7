/*
 * Registers CFillNone, a kind of CFill, with the serialization runtime.
 */
#include "platform/gdi/CFillNone.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CFillNone, CFill, 1)

} // namespace VorelGDI
