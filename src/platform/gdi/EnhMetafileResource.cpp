/*
 * Supplies the run-time class data that places EnhMetafileResource under MetafileResource.
 */
#include "platform/gdi/EnhMetafileResource.h"

namespace VorelGDI {

IMPLEMENT_DYNAMIC(EnhMetafileResource, MetafileResource)

} // namespace VorelGDI
