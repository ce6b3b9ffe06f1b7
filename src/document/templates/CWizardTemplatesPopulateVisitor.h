#pragma once

#include <memory>
#include <vector>

#include "document/templates/CWizardTemplateVisitor.h"
#include "document/templates/WizardCategoryEntry.h"
#include "platform/mfc/CString.h"

namespace Wizard {

// Turns a catalogue into the category index: every category, at any depth,
// becomes an entry in pre-order, and each visible template with a "File"
// goes to the entry made last.
class CWizardTemplatesPopulateVisitor : public CWizardTemplateVisitor
{
public:
    explicit CWizardTemplatesPopulateVisitor(const CString& key) : m_strKey(key) {}

    int VisitCategory(CWizardCategory& category) override;
    int VisitTemplate(CWizardTemplate& node) override;

    const std::vector<std::unique_ptr<WizardCategoryEntry>>& GetRootEntries() const { return m_entries; }

    // 1 unless the category, or the nearest enclosing one whose Logo is
    // not 2, says otherwise.
    static int ResolveLogoFlag(const CWizardCategory& category);

private:
    CString m_strKey;
    std::vector<std::unique_ptr<WizardCategoryEntry>> m_entries;
};

} // namespace Wizard
