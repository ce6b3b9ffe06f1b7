#pragma once

#include "document/templates/CWizardTemplateObject.h"

namespace Wizard {

// A template's embedded XML fragment, kept as markup.
class CWizardTemplateEmbeddedXml : public CWizardTemplateObject
{
public:
    // Fails for an element without a child node.
    int ReadXml(const WizardXmlNode& element) override;
    int Accept(CWizardTemplateVisitor& visitor) override;
    const char16_t* GetXmlElementName() const override { return u"embedded_xml"; }

    bool GetReadOnly() const { return m_bReadOnly; }
    const CString& GetXml() const { return m_strXml; }

private:
    bool m_bReadOnly = false;
    CString m_strXml;
};

} // namespace Wizard
