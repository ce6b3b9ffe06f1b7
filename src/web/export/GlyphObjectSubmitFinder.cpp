/*
 * Looks for an image button with action 1 among objects placed in HTML text. The return value is 0
 * either way, so a find shows only in m_bFound.
 */
#include "web/export/GlyphObjectSubmitFinder.h"

#include "model/DrawObject.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/text/TextObject.h"

int GlyphObjectSubmitFinder::OnObject(DrawObject* object, const ObjectLocation& location)
{
    const TextObject* container = location.GetContainer();
    if (!object || !container || !container->IsHtmlText())
        return 0;
    const WebFormObjectInfo* info = object->GetWebFormObjectInfo(false);
    if (info && info->GetImageButton() && info->GetImageButtonAction() == 1)
        m_bFound = true;
    return 0;
}
