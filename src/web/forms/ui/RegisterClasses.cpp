// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
#include "platform/mfc/CObject.h"
#include "web/forms/ui/WebFormLayoutMgr.h"

void RegisterWebFormsUiClasses()
{
    const CRuntimeClass* classes[] = {
        RUNTIME_CLASS(WebFormLayoutMgr),
    };
    for (const CRuntimeClass* cls : classes)
        if (cls)
            CRuntimeClass::Register(cls);
}
