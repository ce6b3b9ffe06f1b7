#pragma once

#include "document/templates/CWizardTemplateObject.h"

namespace Wizard {

// A named group of templates, followed by its sub-categories.
class CWizardCategory : public CWizardTemplateObject
{
public:
    // Templates first; from the first child that is no template on, every
    // child must be a category (same-named ones merge), else the read fails.
    int ReadXml(const WizardXmlNode& element) override;
    int Accept(CWizardTemplateVisitor& visitor) override;
    const char16_t* GetXmlElementName() const override { return u"wizard_category"; }

    // Reads the element as a category of the parent: into the parent's
    // direct child category of the same Name when there is one, else into a
    // new one appended to the parent.
    static int ReadInto(CWizardTemplateObject& parent, const WizardXmlNode& element);
};

} // namespace Wizard
