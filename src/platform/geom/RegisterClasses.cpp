// Adds this library's run-time classes to the by-name registry. Static
// libraries drop object files nothing references, so registration is an
// explicit call that main and every test's main make.
#include "platform/geom/V2DQuickShape.h"
#include "platform/mfc/CObject.h"

void RegisterPlatformGeomClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(V2DQuickShape));
}
