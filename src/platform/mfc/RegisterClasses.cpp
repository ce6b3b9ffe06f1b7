// Adds this library's run-time classes to the by-name registry. Static
// libraries drop object files nothing references, so registration is an
// explicit call that main and every test's main make.
#include "platform/mfc/CDocument.h"
#include "platform/mfc/COleDocument.h"
#include "platform/mfc/CObArray.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CStringArray.h"

void RegisterPlatformMfcClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(CObject));
    CRuntimeClass::Register(RUNTIME_CLASS(CDocument));
    CRuntimeClass::Register(RUNTIME_CLASS(COleDocument));
    CRuntimeClass::Register(RUNTIME_CLASS(CObArray));
    CRuntimeClass::Register(RUNTIME_CLASS(CStringArray));
}
