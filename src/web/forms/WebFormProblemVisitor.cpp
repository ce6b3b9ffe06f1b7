/*
 * Searches a tree for a file field and latches the result in a flag that no later walk clears.
 */
#include "web/forms/WebFormProblemVisitor.h"

#include "model/Tree.h"
#include "web/forms/WebFormFileObject.h"

void WebFormProblemVisitor::WalkSubtree(const Tree* node)
{
    if (node && node->FindFirstOfClass(RUNTIME_CLASS(WebFormFileObject), true))
        m_bHasFileField = true;
}
