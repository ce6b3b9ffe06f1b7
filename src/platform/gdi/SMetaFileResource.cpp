#include "platform/gdi/SMetaFileResource.h"

namespace VorelGDI {

IMPLEMENT_DYNAMIC(SMetaFileResource, DocResource)

} // namespace VorelGDI
