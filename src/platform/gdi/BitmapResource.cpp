#include "platform/gdi/BitmapResource.h"

namespace VorelGDI {

IMPLEMENT_DYNAMIC(BitmapResource, DocResource)

} // namespace VorelGDI
