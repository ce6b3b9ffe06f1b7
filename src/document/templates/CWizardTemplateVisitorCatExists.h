#pragma once

#include "document/templates/CWizardTemplateVisitor.h"
#include "platform/mfc/CString.h"

namespace Wizard {

// Finds a category by its exact Name; used over a node's direct children.
class CWizardTemplateVisitorCatExists : public CWizardTemplateVisitor
{
public:
    explicit CWizardTemplateVisitorCatExists(const CString& name) : m_strName(name) {}

    int VisitCategory(CWizardCategory& category) override;
    CWizardCategory* GetResult() const { return m_pResult; }

private:
    CString m_strName;
    CWizardCategory* m_pResult = nullptr;
};

} // namespace Wizard
