/*
 * Walks three registry levels, category keys, group keys and their values, and appends one format
 * for each value that parses. The category's large flag decides how the values below it are read,
 * and the value's name becomes the format's name. The constructor adds only the standard page
 * sizes; formats arrive with Load, and a second Load appends to the first.
 */
#include "model/settings/DocFormats.h"

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"

namespace {
constexpr UINT kPublicationTypesKey = 4866;
constexpr UINT kLargePublicationValue = 3561;
constexpr int kInstallRegistry = 2;

CString SubKey(const CString& key, const CString& name)
{
    return CString(key.ToQString() + QLatin1Char('\\') + name.ToQString());
}
} // namespace

DocFormats::DocFormats()
{
    m_PageSizes.AddStandardSizes();
}

DocFormats::~DocFormats()
{
    // The vector holds plain pointers, so code that erases an element has to delete the format
    // itself.
    for (DocFormat* format : *this)
        delete format;
}

void DocFormats::Load()
{
    // Without a registry object the list stays as it is.
    if (VCAppRegistry* registries = VCAppRegistry::Instance())
        if (const VCRegistry* install = registries->GetRegistry(kInstallRegistry))
            Load(*install);
}

void DocFormats::Load(const VCRegistry& registry)
{
    const CString root = LoadResString(kPublicationTypesKey);
    const CString largeName = LoadResString(kLargePublicationValue);
    for (const CString& categoryName : registry.GetKeyList(root)) {
        const CString category = SubKey(root, categoryName);
        // A category without this value counts as not large.
        const bool large = registry.GetInt(category, largeName, 0) != 0;
        for (const CString& groupName : registry.GetKeyList(category)) {
            const CString group = SubKey(category, groupName);
            for (const CString& valueName : registry.GetValueNameList(group)) {
                auto* format = new DocFormat;
                if (!format->Parse(registry.GetString(group, valueName), large)) {
                    delete format;
                    continue;
                }
                format->SetName(valueName);
                push_back(format);
            }
        }
    }
}
