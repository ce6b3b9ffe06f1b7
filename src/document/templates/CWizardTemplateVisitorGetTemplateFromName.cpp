/*
 * Searches a whole subtree, start node included, for a template by name. The category filter of
 * the base class is not consulted.
 */
#include "document/templates/CWizardTemplateVisitorGetTemplateFromName.h"

#include "document/templates/CWizardTemplate.h"

namespace Wizard {

int CWizardTemplateVisitorGetTemplateFromName::VisitTemplate(CWizardTemplate& node)
{
    if (node.GetName().ToQString().compare(m_strName.ToQString(), Qt::CaseInsensitive) != 0)
        return kContinue;
    m_pResult = &node;
    return kStop;
}

CWizardTemplate* GetTemplateFromName(CWizardTemplateObject* start, const CString& name)
{
    // Lets the merge pass a target's parent without checking it first.
    if (!start)
        return nullptr;
    CWizardTemplateVisitorGetTemplateFromName visitor(name);
    visitor.Walk(*start, -1);
    return visitor.GetResult();
}

} // namespace Wizard
