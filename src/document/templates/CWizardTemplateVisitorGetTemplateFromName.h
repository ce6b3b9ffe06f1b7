#pragma once

#include "document/templates/CWizardTemplateVisitor.h"
#include "platform/mfc/CString.h"

namespace Wizard {

// Looks at the templates of one category, or of every category when the
// filter is empty (as this program always leaves it).
class CWizardTemplateVisitorTemplateByCategory : public CWizardTemplateVisitor
{
public:
    const CString& GetCategoryFilter() const { return m_strCategory; }

protected:
    CString m_strCategory;
};

// The first template in pre-order whose Name equals the wanted one,
// ignoring case.
class CWizardTemplateVisitorGetTemplateFromName : public CWizardTemplateVisitorTemplateByCategory
{
public:
    explicit CWizardTemplateVisitorGetTemplateFromName(const CString& name) : m_strName(name) {}

    int VisitTemplate(CWizardTemplate& node) override;
    CWizardTemplate* GetResult() const { return m_pResult; }

private:
    CString m_strName;
    CWizardTemplate* m_pResult = nullptr;
};

// Null for a null start node.
CWizardTemplate* GetTemplateFromName(CWizardTemplateObject* start, const CString& name);

} // namespace Wizard
