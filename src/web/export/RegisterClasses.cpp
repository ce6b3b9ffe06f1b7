// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
#include "platform/mfc/CObject.h"
#include "web/export/tables/TableImporter.h"
#include "web/export/navbars/WebNavMenuProperties.h"

void RegisterWebExportClasses()
{
    const CRuntimeClass* classes[] = {
        RUNTIME_CLASS(WebNavMenuProperties),
    };
    for (const CRuntimeClass* cls : classes)
        if (cls)
            CRuntimeClass::Register(cls);
    // The tables register themselves when first asked for.
    WebNavMenuProperties::GetAttributeTable();
    // Table pastes are made in the layers below, which cannot name these.
    TableImporter::Install();
}
