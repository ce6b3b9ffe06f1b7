// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
#include "platform/mfc/CObject.h"
#include "text/commands/TextCmdHelper.h"

void RegisterTextClasses()
{
    const CRuntimeClass* classes[] = {
        RUNTIME_CLASS(TextCmdHelper),
    };
    for (const CRuntimeClass* cls : classes)
        CRuntimeClass::Register(cls);
}
