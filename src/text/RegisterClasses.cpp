// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
#include "platform/mfc/CObject.h"
#include "text/autocorrect/AppAutoCorrectCfgOptions.h"
#include "text/autocorrect/AtCorrectReplacementText.h"
#include "text/autocorrect/AtFormattedText.h"
#include "text/commands/TextCmdHelper.h"

void RegisterTextClasses()
{
    const CRuntimeClass* classes[] = {
        RUNTIME_CLASS(TextCmdHelper),
        RUNTIME_CLASS(AppAutoCorrectCfgOptions),
        RUNTIME_CLASS(AtCorrectReplacementText),
        RUNTIME_CLASS(AtFormattedText),
    };
    for (const CRuntimeClass* cls : classes)
        CRuntimeClass::Register(cls);
    // The tables register themselves when first asked for.
    AtCorrectReplacementText::GetAttributeTable();
    AtFormattedText::GetAttributeTable();
}
