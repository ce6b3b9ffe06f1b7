#include "platform/gdi/EPSResource.h"

namespace VorelGDI {

IMPLEMENT_DYNAMIC(EPSResource, DocResource)

} // namespace VorelGDI
