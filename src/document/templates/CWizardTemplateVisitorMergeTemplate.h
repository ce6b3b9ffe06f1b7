#pragma once

#include <vector>

#include "document/templates/CWizardTemplateVisitor.h"

namespace Wizard {

// Merges one list of source nodes into the list that starts at the target:
// a list of templates adds the templates of new names; a list of
// categories merges same-named categories and adds the others.
class CWizardTemplateVisitorMergeTemplate : public CWizardTemplateVisitor
{
public:
    explicit CWizardTemplateVisitorMergeTemplate(CWizardTemplateObject* target) : m_pTarget(target) {}

    int VisitTemplate(CWizardTemplate& node) override;
    int VisitCategory(CWizardCategory& node) override;

private:
    // The target takes the source's Visible and Label, and the children
    // merge.
    static void MergeInto(CWizardTemplateObject& target, CWizardTemplateObject& source);

    CWizardTemplateObject* m_pTarget;
    // Source nodes of no match yet (not owned).
    std::vector<CWizardTemplateObject*> m_heldBack;
};

// Merges the list that starts at the source node into the one that starts
// at the target node; nothing when either is null.
void MergeWizardTemplateSiblings(CWizardTemplateObject* source, CWizardTemplateObject* target);

} // namespace Wizard
