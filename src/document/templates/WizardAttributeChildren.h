#pragma once

#include <cstddef>

class WizardXmlNode;

namespace Wizard {

class CWizardTemplateObject;

// Reads the element's children as attributes of the owner, from the
// first, skipping comments; answers the index of the first child that is
// not an attribute, or the number of children.
std::size_t ReadAttributeChildren(CWizardTemplateObject& owner, const WizardXmlNode& element);
// The index of the next child at or after `from` that is not a comment.
std::size_t NextElementChild(const WizardXmlNode& element, std::size_t from);

} // namespace Wizard
