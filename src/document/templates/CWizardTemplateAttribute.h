/*
 * Holds one attribute element as plain values. ReadXml is what fills the fields declared here;
 * callers get them through getters, as there are no setters.
 */
#pragma once

#include "document/templates/CWizardTemplateObject.h"

namespace Wizard {

// A named value of a template ("File" names the template document).
class CWizardTemplateAttribute : public CWizardTemplateObject
{
public:
    int ReadXml(const WizardXmlNode& element) override;
    int Accept(CWizardTemplateVisitor& visitor) override;
    const char16_t* GetXmlElementName() const override { return u"attribute"; }

    bool GetReadOnly() const { return m_bReadOnly; }
    bool GetSchemed() const { return m_bSchemed; }
    int GetSelection() const { return m_nSelection; }
    const CString& GetValue() const { return m_strValue; }
    const CString& GetGUID() const { return m_strGUID; }

private:
    // These initial values match the defaults ReadXml uses for missing attributes, so change both
    // together.
    bool m_bReadOnly = false;
    bool m_bSchemed = true;
    int m_nSelection = 0;
    CString m_strValue;
    CString m_strGUID;
};

} // namespace Wizard
