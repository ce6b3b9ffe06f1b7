/*
 * Stores the application's line styles as a single block of bytes in the user's registry and
 * supplies built-in ones when that fails. LoadConfiguration fetches the bytes and hands them to
 * ReadValue, which tells the two stored formats apart. If either step fails, BuildDefaults refills
 * the table and SaveConfiguration writes it back under the same key.
 */
#include "settings/AppLineStyleTable.h"

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/mfc/CMemFile.h"
#include "settings/SettingsArchive.h"

IMPLEMENT_SERIAL(AppLineStyleTable, LineStyleTable, VERSIONABLE_SCHEMA | 10)

namespace {

// Key and value names come from resources, with the literal used only when the resource text is
// empty. Changing the resource text changes where the styles are looked for.
CString TextOr(UINT id, const char16_t* fallback)
{
    const CString text = LoadResString(id);
    return text.IsEmpty() ? CString(fallback) : text;
}

constexpr int kBuiltInWidth = 3000;

} // namespace

const AttributeTable<AppLineStyleTable>& AppLineStyleTable::GetAttributeTable()
{
    // The styles are the base table's; the settings add no stored state.
    static const AttributeTable<AppLineStyleTable> table(RUNTIME_CLASS(AppLineStyleTable),
                                                         &LineStyleTable::GetAttributeTable());
    return table;
}

CString AppLineStyleTable::GetDefaultKey() const
{
    return TextOr(4903, u"LineStyles");
}

CString AppLineStyleTable::GetValueName()
{
    return TextOr(4904, u"LineStyleTable");
}

bool AppLineStyleTable::LoadDefaultConfiguration()
{
    return LoadConfiguration(GetDefaultKey());
}

bool AppLineStyleTable::SaveDefaultConfiguration()
{
    return SaveConfiguration(GetDefaultKey());
}

bool AppLineStyleTable::SaveConfiguration(const CString& key)
{
    VCRegistry* user = VCAppRegistry::User();
    const QByteArray bytes = SettingsArchive::SaveToBytes(*this);
    // Without a user registry, or when the archive yields no bytes, nothing is set and the stored
    // value stays as it was.
    return user && !bytes.isEmpty() && user->Set(key, GetValueName(), bytes);
}

bool AppLineStyleTable::ReadValue(const QByteArray& bytes)
{
    if (SettingsArchive::IsPackage(bytes)) {
        // Emptied before the load is known to succeed, so a package that fails to read does not
        // leave the earlier styles in place.
        RemoveAll();
        return SettingsArchive::LoadFromBytes(bytes, *this);
    }
    CMemFile memory(bytes);
    return VCFileName::LoadLegacy(memory, this);
}

bool AppLineStyleTable::LoadConfiguration(const CString& key)
{
    VCRegistry* user = VCAppRegistry::User();
    QByteArray bytes;
    // An empty value counts as missing. The tests run left to right, so ReadValue sees only bytes
    // that were really fetched.
    if (user && user->Get(key, GetValueName(), bytes) && !bytes.isEmpty() && ReadValue(bytes))
        return true;
    BuildDefaults();
    // The outcome of this save is not reported: false tells the caller only that built-in styles
    // are in use.
    SaveConfiguration(key);
    return false;
}

void AppLineStyleTable::BuildDefaults()
{
    RemoveAll();
    Add(new VorelGDI::CLineStyleNone);
    Add(new VorelGDI::CLineStyleSolid(kBuiltInWidth));
    // Each inner list is one dashed style's segment spacing, added in this order. With the none
    // style, the solid one and the four solid lines below, that makes eleven.
    for (const std::vector<int>& dashes : std::initializer_list<std::vector<int>>{
             {100, 100}, {100, 100, 200, 100}, {200, 200, 400, 200}, {100, 100, 100, 100, 400, 100}, {200, 200}}) {
        auto* dashed = new VorelGDI::CLineStyleDashed(kBuiltInWidth);
        dashed->SetSegmentSpacing(dashes);
        Add(dashed);
    }
    // Four more solid lines; the kind that tells them apart is a member the
    // line library does not have, so they are plain solid lines here.
    for (int i = 0; i < 4; ++i)
        Add(new VorelGDI::CLineStyleSolid(kBuiltInWidth));
}

AppLineStyleTable& GetAppLineStyleTable()
{
    static AppLineStyleTable table;
    return table;
}
