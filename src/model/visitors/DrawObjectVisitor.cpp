/*
 * Sets the target's layout from each other page visited, so the last one wins.
 */
#include "model/visitors/DrawObjectVisitor.h"

#include "model/Page.h"

int DrawObjectVisitor::VisitPage(Page* page)
{
    if (page && m_pTarget && page != m_pTarget)
        m_pTarget->SetLayout(*page->GetLayout());
    return 0;
}
