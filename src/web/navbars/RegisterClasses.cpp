// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
#include "platform/mfc/CObject.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"

void RegisterWebNavbarsClasses()
{
    const CRuntimeClass* classes[] = {
        RUNTIME_CLASS(NavTree),
        RUNTIME_CLASS(NavTreeDocAsset),
    };
    for (const CRuntimeClass* cls : classes)
        CRuntimeClass::Register(cls);
}
