/*
 * Matches category names case-sensitively and stops at the first hit; templates of the same name
 * are passed over.
 */
#include "document/templates/CWizardTemplateVisitorCatExists.h"

#include "document/templates/CWizardCategory.h"

namespace Wizard {

int CWizardTemplateVisitorCatExists::VisitCategory(CWizardCategory& category)
{
    if (category.GetName().ToQString() != m_strName.ToQString())
        return kContinue;
    m_pResult = &category;
    return kStop;
}

} // namespace Wizard
