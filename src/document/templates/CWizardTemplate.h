#pragma once

#include "document/templates/CWizardTemplateObject.h"

namespace Wizard {

// One design template: its attributes, then optional media settings or an
// embedded XML fragment.
class CWizardTemplate : public CWizardTemplateObject
{
public:
    // Fails only for an element of another name.
    int ReadXml(const WizardXmlNode& element) override;
    int Accept(CWizardTemplateVisitor& visitor) override;
    const char16_t* GetXmlElementName() const override { return u"wizard_template"; }
};

} // namespace Wizard
