#include "document/templates/CWizardTemplate.h"

#include <memory>

#include "document/templates/CWizardTemplateEmbeddedXml.h"
#include "document/templates/CWizardTemplateStream.h"
#include "document/templates/CWizardTemplateVisitor.h"
#include "document/templates/WizardAttributeChildren.h"
#include "document/templates/WizardXmlNode.h"

namespace Wizard {

namespace {

// Reads the child as a T and appends it; false when it does not read.
template <typename T> bool ReadOptional(CWizardTemplateObject& owner, const WizardXmlNode& child)
{
    auto node = std::make_unique<T>();
    if (node->ReadXml(child) != kXmlRead)
        return false;
    owner.AppendChild(node.release());
    return true;
}

} // namespace

int CWizardTemplate::ReadXml(const WizardXmlNode& element)
{
    if (const int status = ReadCommon(element); status != kXmlRead)
        return status;
    const auto& children = element.GetChildren();
    std::size_t at = ReadAttributeChildren(*this, element);
    if (at >= children.size())
        return kXmlRead;
    // Each stream, when it reads, moves on to the next node.
    if (ReadOptional<CWizardTemplateVideoStream>(*this, *children[at])) {
        at = NextElementChild(element, at + 1);
        if (at >= children.size())
            return kXmlRead;
    }
    if (ReadOptional<CWizardTemplateAudioStream>(*this, *children[at])) {
        at = NextElementChild(element, at + 1);
        if (at >= children.size())
            return kXmlRead;
    }
    // A mux or an embedded fragment, tried on the same node: a mux wins.
    if (!ReadOptional<CWizardTemplateMux>(*this, *children[at]))
        ReadOptional<CWizardTemplateEmbeddedXml>(*this, *children[at]);
    return kXmlRead;
}

int CWizardTemplate::Accept(CWizardTemplateVisitor& visitor)
{
    return visitor.VisitTemplate(*this);
}

} // namespace Wizard
