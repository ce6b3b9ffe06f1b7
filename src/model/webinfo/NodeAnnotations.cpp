/*
 * Asks the holder's function for the description, or the base class when there is none.
 */
#include "model/webinfo/NodeAnnotations.h"

void NodeAnnotations::GetAnnotationOwnerDescription(CString& text) const
{
    if (m_Describe)
        m_Describe(text);
    else
        HTMLAnnotationListOwner::GetAnnotationOwnerDescription(text);
}
