#include "platform/gdi/DocResource.h"

namespace VorelGDI {

IMPLEMENT_DYNAMIC(DocResource, CObject)

} // namespace VorelGDI
