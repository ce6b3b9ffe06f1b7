/*
 * Folds each text run handed to DrawTextRun into two flags that stay set once true, so one
 * matching run is enough.
 */
#include "model/text/arttext/ArtTextRenderCheck.h"

ArtTextRenderCheck::ArtTextRenderCheck(ArtTextObject* object)
    : ArtTextRenderer(object, nullptr, Kernel::CPtr<ColourScheme>())
{
}

void ArtTextRenderCheck::DrawTextRun(const CPoint&, const CString&, const std::vector<int>&)
{
    needsOutlines = needsOutlines || NeedsOutlines();
    hasVisibleFill = hasVisibleFill || (textFill && !textFill->IsNone());
}
