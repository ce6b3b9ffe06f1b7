#include "platform/gdi/CFillLinear.h"

namespace VorelGDI {

IMPLEMENT_SERIAL(CFillLinear, CFillGradient, 1)

} // namespace VorelGDI
