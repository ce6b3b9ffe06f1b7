// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
#include "platform/mfc/CObject.h"

void RegisterWebFormsUiClasses()
{
    const CRuntimeClass* classes[] = {
        nullptr,
    };
    for (const CRuntimeClass* cls : classes)
        if (cls)
            CRuntimeClass::Register(cls);
}
