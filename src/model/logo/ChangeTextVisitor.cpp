/*
 * Puts one fixed text into each visited text object, updates its layout if it has one, then
 * invalidates its bounds.
 */
#include "model/logo/ChangeTextVisitor.h"

#include "model/text/TextObject.h"
#include "platform/story/layout/CLayout.h"

int ChangeTextVisitor::VisitTextObject(TextObject* object)
{
    object->SetText(m_strText);
    if (Story::CLayout* layout = object->GetLayout(0))
        layout->FullUpdate();
    object->InvalidateBounds(DrawObject::InvalidateDelay);
    return Continue;
}
