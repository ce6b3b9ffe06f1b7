#include "web/forms/WebFormValidationVisitor.h"

#include <vector>

#include "model/Tree.h"
#include "web/forms/WebFormBaseObject.h"

void WebFormValidationVisitor::WalkSubtree(Tree* node)
{
    // An explicit stack: a deep tree costs no recursion.
    std::vector<Tree*> pending;
    if (node)
        pending.push_back(node);
    while (!pending.empty()) {
        Tree* current = pending.back();
        pending.pop_back();
        if (auto* control = dynamic_cast<WebFormBaseObject*>(current); control && control->HasValidationOrCode())
            m_Controls.push_back(control);
        std::vector<Tree*> children;
        for (Tree* child = current->GetFirstChild(); child; child = child->GetNextSibling())
            children.push_back(child);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}
