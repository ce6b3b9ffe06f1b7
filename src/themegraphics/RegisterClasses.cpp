// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CObject.h"
#include "themegraphics/ThemeGraphicNavBarObject.h"

void RegisterThemegraphicsClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(ThemeGraphicNavBarObject));
    ThemeGraphicNavBarObject::GetAttributeTable();
}
