/*
 * Steps through an XML element's children past the comments, and turns the leading run of
 * attribute elements into child objects of an owner.
 */
#include "document/templates/WizardAttributeChildren.h"

#include <memory>

#include "document/templates/CWizardTemplateAttribute.h"
#include "document/templates/WizardXmlNode.h"

namespace Wizard {

std::size_t NextElementChild(const WizardXmlNode& element, std::size_t from)
{
    const auto& children = element.GetChildren();
    while (from < children.size() && children[from]->IsComment())
        ++from;
    return from;
}

std::size_t ReadAttributeChildren(CWizardTemplateObject& owner, const WizardXmlNode& element)
{
    const auto& children = element.GetChildren();
    for (std::size_t i = NextElementChild(element, 0); i < children.size(); i = NextElementChild(element, i + 1)) {
        auto attribute = std::make_unique<CWizardTemplateAttribute>();
        // A failed attribute is freed here and its index returned, so the caller can carry on from
        // that child. For a comment, two attributes and another element, the answer is 3.
        if (attribute->ReadXml(*children[i]) != kXmlRead)
            return i;
        owner.AppendChild(attribute.release());
    }
    return children.size();
}

} // namespace Wizard
