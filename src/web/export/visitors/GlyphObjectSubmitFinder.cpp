/*
 * Sets a flag when a submitting image button turns up in HTML text; objects whose location has no
 * text container are passed over.
 */
#include "web/export/visitors/GlyphObjectSubmitFinder.h"

#include "model/DrawObject.h"
#include "model/text/TextObject.h"
#include "web/export/checks/PublishProblemChecks.h"

int GlyphObjectSubmitFinder::OnObject(DrawObject* object, const ObjectLocation& location)
{
    const TextObject* container = location.GetContainer();
    if (!object || !container || !container->IsHtmlText())
        return 0;
    if (IsSubmittingImageButton(object))
        m_bFound = true;
    return 0;
}
