#include "model/styles/ObStyleAtt_FilterEffect.h"
#include "model/ui/StyleEffectsEditor.h"

// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
void RegisterModelUiClasses()
{
    // Object styles edit their filter effects in this library's dialog.
    ObStyleAtt_FilterEffect::SetEffectsEditor(&EditStyleEffects);
}
