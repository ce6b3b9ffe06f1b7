/*
 * Supplies the run-time class record that ties VOZBitmapResource to BitmapResource.
 */
#include "platform/gdi/VOZBitmapResource.h"

namespace VorelGDI {

IMPLEMENT_DYNAMIC(VOZBitmapResource, BitmapResource)

} // namespace VorelGDI
