/*
 * Refreshes visited objects without changing their content. Text gets its layout updated first, so
 * the effects are marked stale after the new layout.
 */
#include "model/logo/ComposeTextVisitor.h"

#include "model/text/TextObject.h"
#include "platform/story/layout/CLayout.h"

int ComposeTextVisitor::VisitDrawObject(DrawObject* object)
{
    object->InvalidateEffects(false);
    return Continue;
}

int ComposeTextVisitor::VisitTextObject(TextObject* object)
{
    if (Story::CLayout* layout = object->GetLayout(0))
        layout->FullUpdate();
    object->InvalidateEffects(false);
    return Continue;
}
