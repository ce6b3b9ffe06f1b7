/*
 * Builds category nodes from catalogue elements, with ReadInto and ReadXml calling each other once
 * per nesting level. ReadInto chooses the node that receives an element; ReadXml fills it. A
 * failed sub-category ends the reads above it with the same status, while nodes already attached
 * stay in the tree.
 */
#include "document/templates/CWizardCategory.h"

#include <memory>

#include "document/templates/CWizardTemplate.h"
#include "document/templates/CWizardTemplateVisitor.h"
#include "document/templates/CWizardTemplateVisitorCatExists.h"
#include "document/templates/WizardAttributeChildren.h"
#include "document/templates/WizardXmlAttributeReader.h"
#include "document/templates/WizardXmlNode.h"

namespace Wizard {

int CWizardCategory::ReadInto(CWizardTemplateObject& parent, const WizardXmlNode& element)
{
    const CString name = WizardXmlAttributeReader(element.GetAttributes()).GetString(QStringLiteral("Name"), CString());
    CWizardTemplateVisitorCatExists exists(name);
    exists.VisitChildren(parent);
    if (CWizardCategory* category = exists.GetResult())
        return category->ReadXml(element);
    // A new category joins the parent only after a complete read; on failure the unique_ptr frees
    // it. An existing one is read in place above, so it keeps whatever was added before a failure.
    auto category = std::make_unique<CWizardCategory>();
    if (const int status = category->ReadXml(element); status != kXmlRead)
        return status;
    parent.AppendChild(category.release());
    return kXmlRead;
}

int CWizardCategory::ReadXml(const WizardXmlNode& element)
{
    if (const int status = ReadCommon(element); status != kXmlRead)
        return status;
    const auto& children = element.GetChildren();
    std::size_t at = NextElementChild(element, 0);
    for (; at < children.size(); at = NextElementChild(element, at + 1)) {
        auto item = std::make_unique<CWizardTemplate>();
        // The index stays on this child, so the loop below tries it again as a category. With
        // template, category, template, the break comes at index 1, which then reads as a
        // category, and index 2 fails the whole read.
        if (item->ReadXml(*children[at]) != kXmlRead)
            break;
        AppendChild(item.release());
    }
    for (; at < children.size(); at = NextElementChild(element, at + 1))
        if (const int status = ReadInto(*this, *children[at]); status != kXmlRead)
            return status;
    return kXmlRead;
}

int CWizardCategory::Accept(CWizardTemplateVisitor& visitor)
{
    return visitor.VisitCategory(*this);
}

} // namespace Wizard
