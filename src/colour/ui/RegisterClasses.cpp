// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
#include "colour/ui/ColourSchemeDesignerRequest.h"
#include "colour/ui/ColourSelectorRequest.h"
#include "colour/ui/DocumentColourSchemeRequest.h"
#include "colour/ui/PaletteManagerRequest.h"
#include "platform/mfc/CObject.h"

void RegisterColourUiClasses()
{
    const CRuntimeClass* classes[] = {
        RUNTIME_CLASS(ColourSchemeDesignerRequest),
        RUNTIME_CLASS(ColourSelectorRequest),
        RUNTIME_CLASS(DocumentColourSchemeRequest),
        RUNTIME_CLASS(PaletteManagerRequest),
    };
    for (const CRuntimeClass* cls : classes)
        CRuntimeClass::Register(cls);
}
