/*
 * Flattens a catalogue tree into the entry list while a walk visits it: VisitCategory appends an
 * entry, and VisitTemplate adds one item to each of the five parallel lists of the entry appended
 * last. A template therefore relies on its category having been visited before it. The registry is
 * consulted only for a file path that starts with a "%name%" part.
 */
#include "document/templates/CWizardTemplatesPopulateVisitor.h"

#include <QDebug>

#include "document/templates/CWizardCategory.h"
#include "document/templates/CWizardTemplate.h"
#include "document/templates/CWizardTemplateAttribute.h"
#include "platform/common/InstallRegistryPath.h"
#include "platform/common/VCAppRegistry.h"

namespace Wizard {

namespace {

constexpr int kInstallationRegistry = 2;

} // namespace

int CWizardTemplatesPopulateVisitor::ResolveLogoFlag(const CWizardCategory& category)
{
    // A Logo of 2 passes the question to the parent: 2 on the inner category and 0 on the one
    // around it gives 0. The climb stops at the first ancestor that is not a category.
    for (const CWizardTemplateObject* node = &category; node; node = node->GetParent()) {
        if (!dynamic_cast<const CWizardCategory*>(node))
            break;
        if (node->GetLogo() != 2)
            return node->GetLogo();
    }
    return 1;
}

int CWizardTemplatesPopulateVisitor::VisitCategory(CWizardCategory& category)
{
    auto entry = std::make_unique<WizardCategoryEntry>();
    entry->m_strName = category.GetName();
    entry->m_bLogo = ResolveLogoFlag(category) == 1;
    m_entries.push_back(std::move(entry));
    return kContinue;
}

int CWizardTemplatesPopulateVisitor::VisitTemplate(CWizardTemplate& node)
{
    if (!node.GetVisible() || !node.GetFirstChild() || node.GetName().IsEmpty())
        return kSkipChildren;
    CString file;
    CString guid;
    // The loop runs to the last child, so of two "File" attributes the later one supplies both
    // path and GUID.
    for (CWizardTemplateObject* child = node.GetFirstChild(); child; child = child->GetNextSibling()) {
        const auto* attribute = dynamic_cast<const CWizardTemplateAttribute*>(child);
        if (attribute && attribute->GetName().ToQString().compare(QLatin1String("File"), Qt::CaseInsensitive) == 0) {
            file = attribute->GetValue();
            guid = attribute->GetGUID();
        }
    }
    if (file.IsEmpty())
        return kSkipChildren;
    CString folderKey;
    CString folderPath;
    const QString text = file.ToQString();
    if (text.startsWith(QLatin1Char('%'))) {
        // For "%abc%\x" the second sign is at 4, the key is "abc" and the rest starts at 5. With
        // an unregistered key the file keeps its symbolic text, but the key is still recorded.
        const qsizetype second = text.indexOf(QLatin1Char('%'), 1);
        if (second > 0) {
            folderKey = CString(text.mid(1, second - 1));
            const VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(kInstallationRegistry);
            const CString folders = m_strKey + CString(u"\\Folders");
            if (registry && registry->GetValueType(folders, folderKey)) {
                folderPath = ResolveInstallRegistryPath(registry->GetString(folders, folderKey));
                file = folderPath + CString(text.mid(second + 1));
            }
        }
    }
    if (m_entries.empty()) {
        qWarning() << "design template" << node.GetName().ToQString() << "stands ahead of every category";
        return kSkipChildren;
    }
    // All five lists grow together, with empty strings where nothing was found, or their indexes
    // would no longer match.
    WizardCategoryEntry& entry = *m_entries.back();
    entry.m_templateNames.push_back(node.GetName());
    entry.m_files.push_back(file);
    entry.m_guids.push_back(guid);
    entry.m_folderKeys.push_back(folderKey);
    entry.m_folderPaths.push_back(folderPath);
    return kSkipChildren;
}

} // namespace Wizard
