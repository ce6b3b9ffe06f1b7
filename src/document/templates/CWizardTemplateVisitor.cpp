/*
 * Drives visitors over the node tree, either in depth with Walk or across one level with
 * VisitChildren. Each node's Accept picks the visit to call, and its answer steers the loop.
 */
#include "document/templates/CWizardTemplateVisitor.h"

#include "document/templates/CWizardTemplateObject.h"

namespace Wizard {

int CWizardTemplateVisitor::Walk(CWizardTemplateObject& node, int depth)
{
    const int result = node.Accept(*this);
    if (result == kStop)
        return kStop;
    // Skipping ends only this branch, so the caller goes on with the next sibling. Depth 1 reaches
    // the direct children, which get 0 and stop here.
    if (result == kSkipChildren || depth == 0)
        return kContinue;
    for (CWizardTemplateObject* child = node.GetFirstChild(); child;) {
        CWizardTemplateObject* next = child->GetNextSibling();
        if (Walk(*child, depth < 0 ? depth : depth - 1) == kStop)
            return kStop;
        child = next;
    }
    return kContinue;
}

int CWizardTemplateVisitor::VisitChildren(CWizardTemplateObject& node)
{
    for (CWizardTemplateObject* child = node.GetFirstChild(); child;) {
        CWizardTemplateObject* next = child->GetNextSibling();
        if (child->Accept(*this) == kStop)
            break;
        child = next;
    }
    // A stop is not reported to the caller, which has to ask the visitor for its result.
    return kContinue;
}

} // namespace Wizard
