#pragma once

#include "document/templates/CWizardTemplateObject.h"

namespace Wizard {

// The root of a catalogue: its categories and the file's version.
class CWizardTemplates : public CWizardTemplateObject
{
public:
    explicit CWizardTemplates(float version = 0.0f) : m_fVersion(version) {}

    // Every child is a category; same-named ones become one.
    int ReadXml(const WizardXmlNode& element) override;
    int Accept(CWizardTemplateVisitor& visitor) override;
    const char16_t* GetXmlElementName() const override { return u"wizard_templates"; }

    float GetVersion() const { return m_fVersion; }

    // Takes the other root's common fields and merges its categories into
    // these: this catalogue's templates win over same-named ones. Nodes
    // taken over leave the other catalogue. False for null, or when either
    // root has no child.
    bool MergeFrom(CWizardTemplates* other);

private:
    float m_fVersion;
};

} // namespace Wizard
