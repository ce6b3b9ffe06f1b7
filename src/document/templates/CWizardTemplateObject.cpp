/*
 * Supplies what the catalogue nodes share: the common fields, their reading and the fallback
 * visit. Derived ReadXml methods call ReadCommon first and go on to their own attributes and
 * children only when it returns kXmlRead.
 */
#include "document/templates/CWizardTemplateObject.h"

#include "document/templates/CWizardTemplateVisitor.h"
#include "document/templates/WizardXmlAttributeReader.h"
#include "document/templates/WizardXmlNode.h"

namespace Wizard {

void CWizardTemplateObject::CopyValues(const CWizardTemplateObject& other)
{
    m_strName = other.m_strName;
    m_strLabel = other.m_strLabel;
    m_bVisible = other.m_bVisible;
    m_bSort = other.m_bSort;
    m_nLogo = other.m_nLogo;
}

int CWizardTemplateObject::ReadCommon(const WizardXmlNode& element)
{
    // The virtual call gives the name of the derived class, so one check serves them all. The
    // common node has a null name and therefore fails on every element. Nothing is assigned before
    // this test, so a mismatch leaves the fields as they were.
    const char16_t* own = GetXmlElementName();
    if (element.GetKind() != WizardXmlNode::Element || !own || element.GetName() != QStringView(own))
        return kXmlFailure;
    const WizardXmlAttributeReader attributes(element.GetAttributes());
    m_strName = attributes.GetString(QStringLiteral("Name"), CString());
    m_strLabel = attributes.GetString(QStringLiteral("Label"), CString());
    m_bVisible = attributes.GetTrueText(QStringLiteral("Visible"), true);
    m_nLogo = attributes.GetInt(QStringLiteral("Logo"), 2);
    m_bSort = attributes.GetTrueText(QStringLiteral("Sort"), true);
    return kXmlRead;
}

int CWizardTemplateObject::ReadXml(const WizardXmlNode& element)
{
    return ReadCommon(element);
}

int CWizardTemplateObject::Accept(CWizardTemplateVisitor& visitor)
{
    return visitor.VisitObject(*this);
}

} // namespace Wizard
