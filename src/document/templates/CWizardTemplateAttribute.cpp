/*
 * Fills one attribute node from its XML element and passes visitors on to VisitAttribute.
 */
#include "document/templates/CWizardTemplateAttribute.h"

#include "document/templates/CWizardTemplateVisitor.h"
#include "document/templates/WizardXmlAttributeReader.h"
#include "document/templates/WizardXmlNode.h"

namespace Wizard {

int CWizardTemplateAttribute::ReadXml(const WizardXmlNode& element)
{
    // Must run first: it rejects an element of another name before any field below is written.
    if (const int status = ReadCommon(element); status != kXmlRead)
        return status;
    const WizardXmlAttributeReader attributes(element.GetAttributes());
    m_strValue = attributes.GetString(QStringLiteral("Value"), CString());
    m_bReadOnly = attributes.GetBool(QStringLiteral("ReadOnly"), false);
    m_strGUID = attributes.GetString(QStringLiteral("GUID"), CString());
    // Unlike ReadOnly, a missing Schemed counts as true, so an element has to switch it off
    // explicitly.
    m_bSchemed = attributes.GetBool(QStringLiteral("Schemed"), true);
    m_nSelection = attributes.GetInt(QStringLiteral("Selection"), 0);
    return kXmlRead;
}

int CWizardTemplateAttribute::Accept(CWizardTemplateVisitor& visitor)
{
    return visitor.VisitAttribute(*this);
}

} // namespace Wizard
