/*
 * Keeps the first child of an embedded_xml element as markup text instead of building nodes from
 * it.
 */
#include "document/templates/CWizardTemplateEmbeddedXml.h"

#include "document/templates/CWizardTemplateVisitor.h"
#include "document/templates/WizardXmlAttributeReader.h"
#include "document/templates/WizardXmlNode.h"

namespace Wizard {

int CWizardTemplateEmbeddedXml::ReadXml(const WizardXmlNode& element)
{
    if (const int status = ReadCommon(element); status != kXmlRead)
        return status;
    const WizardXmlAttributeReader attributes(element.GetAttributes());
    m_bReadOnly = attributes.GetBool(QStringLiteral("ReadOnly"), false);
    // Guards front() below, which must not be called on an empty list. The common fields and
    // ReadOnly are already set when this fails.
    if (element.GetChildren().empty())
        return kXmlFailure;
    m_strXml = CString(element.GetChildren().front()->ToXml());
    return kXmlRead;
}

int CWizardTemplateEmbeddedXml::Accept(CWizardTemplateVisitor& visitor)
{
    return visitor.VisitEmbeddedXml(*this);
}

} // namespace Wizard
