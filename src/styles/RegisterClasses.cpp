// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CObject.h"
#include "styles/CInstantEffect.h"
#include "styles/CInstantEffectsTable.h"
#include "styles/AppObjectStyleSheet.h"
#include "styles/ObStyleArchiver.h"

void RegisterStylesClasses()
{
    const CRuntimeClass* classes[] = {
        RUNTIME_CLASS(CInstantEffect),
        RUNTIME_CLASS(CInstantEffectsTable),
        RUNTIME_CLASS(AppObjectStyleSheet),
        RUNTIME_CLASS(ObStyleArchiver),
    };
    for (const CRuntimeClass* cls : classes)
        CRuntimeClass::Register(cls);
    CInstantEffect::GetAttributeTable();
    CInstantEffectsTable::GetAttributeTable();
}
