/*
 * Walks the objects inside web forms, collecting the controls and noting whether one of them
 * submits.
 */
#include "web/sitecheck/visitors/WebSiteErrorFormVisitor.h"

#include "model/text/TextObject.h"
#include "web/export/checks/PublishProblemChecks.h"
#include "web/forms/WebFormObject.h"

void WebSiteErrorFormVisitor::WalkForm(WebFormObject* form)
{
    if (!form)
        return;
    // Starts at the children, so the form itself is not handed to the walk as one of its own
    // controls.
    for (Tree* child = form->GetFirstChild(); child; child = child->GetNextSibling())
        child->WalkVisitor(this, true);
}

int WebSiteErrorFormVisitor::OnObject(DrawObject* object, const ObjectLocation& location)
{
    if (!object)
        return 0;
    if (const TextObject* container = location.GetContainer())
    {
        if (container->IsHtmlText() && IsSubmittingImageButton(object))
            m_bHasSubmit = true;
        // Leaves before the push below, so objects inside text are never listed.
        return 0;
    }
    if (IsSubmitControl(object))
        m_bHasSubmit = true;
    m_Controls.push_back(object);
    return 0;
}
