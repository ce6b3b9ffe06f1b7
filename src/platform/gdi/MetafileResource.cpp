#include "platform/gdi/MetafileResource.h"

namespace VorelGDI {

IMPLEMENT_DYNAMIC(MetafileResource, DocResource)

} // namespace VorelGDI
