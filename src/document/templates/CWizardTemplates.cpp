/*
 * Forms the root of a catalogue: reads its categories and merges a second catalogue into it. Both
 * reading and merging join categories of the same name. MergeFrom can move nodes out of the other
 * catalogue, so that one should not be expected to stay complete.
 */
#include "document/templates/CWizardTemplates.h"

#include "document/templates/CWizardCategory.h"
#include "document/templates/CWizardTemplateVisitor.h"
#include "document/templates/CWizardTemplateVisitorMergeTemplate.h"
#include "document/templates/WizardAttributeChildren.h"
#include "document/templates/WizardXmlNode.h"

namespace Wizard {

int CWizardTemplates::ReadXml(const WizardXmlNode& element)
{
    if (const int status = ReadCommon(element); status != kXmlRead)
        return status;
    const auto& children = element.GetChildren();
    // Each element child has to read as a category; the first that does not ends the read, and
    // earlier ones stay attached.
    for (std::size_t at = NextElementChild(element, 0); at < children.size(); at = NextElementChild(element, at + 1))
        if (const int status = CWizardCategory::ReadInto(*this, *children[at]); status != kXmlRead)
            return status;
    return kXmlRead;
}

int CWizardTemplates::Accept(CWizardTemplateVisitor& visitor)
{
    return visitor.VisitTemplates(*this);
}

bool CWizardTemplates::MergeFrom(CWizardTemplates* other)
{
    if (!other)
        return false;
    CopyValues(*other);
    CWizardTemplateObject* source = other->GetFirstChild();
    CWizardTemplateObject* target = GetFirstChild();
    MergeWizardTemplateSiblings(source, target);
    // False means that one of the lists was empty and no nodes were merged, although the common
    // fields have already been copied.
    return source && target;
}

} // namespace Wizard
