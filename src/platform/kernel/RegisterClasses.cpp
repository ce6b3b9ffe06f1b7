// Adds this library's run-time classes to the by-name registry. Static
// libraries drop object files nothing references, so registration is an
// explicit call that main and every test's main make.
#include "platform/kernel/CGradient.h"
#include "platform/kernel/CGradientSolid.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CObject.h"

void RegisterPlatformKernelClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(Kernel::CGradient));
    CRuntimeClass::Register(RUNTIME_CLASS(Kernel::CGradientSolid));
    Kernel::CGradientSolid::GetAttributeTable();
}
