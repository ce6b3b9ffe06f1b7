/*
 * Turns catalogue XML into a CWizardTemplates tree in two steps: the file or bytes are parsed into
 * nodes, then ReadCatalogue finds the root, takes its version and lets the catalogue read itself
 * from one child element. The parsed nodes live only until the loader returns.
 */
#include "document/templates/LoadWizardTemplates.h"

#include <vector>

#include "document/templates/CWizardTemplates.h"
#include "document/templates/WizardAttributeChildren.h"
#include "document/templates/WizardXmlAttributeReader.h"
#include "document/templates/WizardXmlNode.h"

namespace Wizard {

namespace {

std::unique_ptr<CWizardTemplates> ReadCatalogue(const std::vector<std::unique_ptr<WizardXmlNode>>& top)
{
    const WizardXmlNode* root = nullptr;
    // Comments and processing instructions may stand beside the root, so it is looked for by kind
    // and by its exact, case-sensitive name.
    for (const auto& node : top) {
        if (node->GetKind() == WizardXmlNode::Element && node->GetName() == QLatin1String("VorelXML")) {
            root = node.get();
            break;
        }
    }
    if (!root)
        return nullptr;
    const QXmlStreamAttributes& attributes = root->GetAttributes();
    // A version of "2.5b" reads as 2.5. A missing or non-numeric one is 0, which sorts ahead of
    // positive versions when catalogues are merged.
    const float version = attributes.hasAttribute(QLatin1String("version"))
                              ? WizardXmlAttributeReader::ParseFloat(attributes.value(QLatin1String("version")).toString())
                              : 0.0f;
    const std::size_t at = NextElementChild(*root, 0);
    // The index equals the number of children when the root is empty or holds nothing but
    // comments.
    if (at >= root->GetChildren().size())
        return nullptr;
    auto catalogue = std::make_unique<CWizardTemplates>(version);
    if (catalogue->ReadXml(*root->GetChildren()[at]) != kXmlRead)
        return nullptr;
    return catalogue;
}

} // namespace

std::unique_ptr<CWizardTemplates> LoadWizardTemplatesFromBytes(const QByteArray& bytes)
{
    std::vector<std::unique_ptr<WizardXmlNode>> top;
    if (!WizardXmlNode::Parse(bytes, top))
        return nullptr;
    return ReadCatalogue(top);
}

std::unique_ptr<CWizardTemplates> LoadWizardTemplates(const CString& path)
{
    std::vector<std::unique_ptr<WizardXmlNode>> top;
    if (!WizardXmlNode::ParseFile(path.ToQString(), top))
        return nullptr;
    return ReadCatalogue(top);
}

} // namespace Wizard
