/*
 * Keeps the application's one table of colour schemes, loads it on demand and gives it two stored
 * forms. For the user's file, EnsureLoaded starts the load, ReadConfigFile and WriteConfigFile
 * pass the whole table through SettingsArchive, and SetDefaults leaves a single built-in scheme.
 * For property trees, ExchangeProperties goes through the attribute table to LibrarySchemes, which
 * writes one item form but reads two. The loaded flag ties these together: it stops a second load
 * and must be set before anything is saved.
 */
#include "settings/AppColourSchemeTable.h"

#include <QVector>

#include "model/ColourScheme.h"
#include "model/PropertyFunctions.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "platform/common/InstallRegistryPath.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCAppUserFile.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "settings/SchemeListRows.h"
#include "settings/SettingsArchive.h"

IMPLEMENT_SERIAL(AppColourSchemeTable, ColourSchemeTable, 0)

namespace {

constexpr UINT kWebImagesDirName = 5002;
constexpr const char16_t* kItemKey = u"_item";
constexpr const char16_t* kSchemeDataKey = u"SchemeData";

// The result starts as an empty string. ReadOlderItem takes an empty title as no picture and an
// empty path as the images folder.
CString ReadString(IClassProperty* node, const char16_t* key)
{
    CString value;
    PropertyExchange ex(node, PropertyExchange::Load);
    Exchange(ex, key, value);
    return value;
}

// The older item form: the name, the colours by their names under
// "SchemeColours", and a picture file by "title" and "path".
Kernel::CPtr<ColourScheme> ReadOlderItem(IClassProperty* item, IClassProperty* colours, const CString& imagesFolder)
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    CString name = ReadString(item, u"Name");
    // Translate works on the string in place, so it has to run before SetName for the scheme to
    // carry the translated name.
    VCTranslate::Translate(name, VCTranslate::ColourSchemeName);
    scheme->SetName(name);
    for (UINT i = 0; i < ColourScheme::kColourCount; ++i) {
        const QString key = ColourScheme::GetColourName(i).ToQString();
        // A colour without a child node is passed over and keeps the value that the new
        // ColourScheme gave it.
        if (!colours->FindChild(CString(key)))
            continue;
        VorelGDI::CColour* colour = nullptr;
        // The pointer from utf16() is good only while key lives unchanged, hence the named local.
        // The colour object that is read belongs to this loop and is deleted right after
        // SetColour, so the scheme must not hold on to that pointer.
        if (ReadObjectProperty(colours, reinterpret_cast<const char16_t*>(key.utf16()), colour) && colour) {
            scheme->SetColour(i, colour);
            delete colour;
        }
    }
    const CString title = ReadString(item, u"title");
    if (!title.IsEmpty()) {
        const CString path = ReadString(item, u"path");
        // An item with a title but no path names a picture in the images folder. The web flags
        // differ with this choice and are touched only if SetImageFile accepts the built file
        // name.
        const bool fromImagesFolder = path.IsEmpty();
        const CString folder = fromImagesFolder ? imagesFolder : path;
        if (scheme->GetPictureBackgroundInfo().SetImageFile(VCFileName::BuildFileName(folder, title), nullptr))
            scheme->SetWebFlags(3, fromImagesFolder ? 3 : 1);
    }
    return scheme;
}

} // namespace

AppColourSchemeTable& GetAppColourSchemeTable()
{
    static AppColourSchemeTable table;
    return table;
}

CString AppColourSchemeTable::GetConfigFile() const
{
    return VCAppUserFile::GetUserRegFile(CString(u"Directories"), CString(u"ColourSchemes"),
                                         CString(u"Data\\ColourSchemes.zip"));
}

void AppColourSchemeTable::SetDefaults()
{
    // The old schemes go first, so the table ends with exactly one. Marking it loaded also lets
    // SaveDefaultConfiguration write it.
    Schemes().clear();
    Schemes().push_back(MakeDefaultColourScheme());
    SetLoaded(true);
}

void AppColourSchemeTable::EnsureLoaded()
{
    if (IsLoaded())
        return;
    LoadDefaultConfiguration();
    // Set whatever the load returned, so a missing or unusable file is tried once and not again at
    // each later access.
    SetLoaded(true);
}

bool AppColourSchemeTable::SaveDefaultConfiguration()
{
    if (!IsLoaded())
        return false;
    return VCConfigurableFile::SaveDefaultConfiguration();
}

bool AppColourSchemeTable::ReadConfigFile(const CString& path)
{
    // A file that reads but holds no scheme is no usable table.
    return SettingsArchive::Load(path, *this) && !Schemes().empty();
}

bool AppColourSchemeTable::WriteConfigFile(const CString& path)
{
    return SettingsArchive::Save(path, *this);
}

namespace {

// The schemes: an "_item" child each under the key, holding the scheme as
// its "SchemeData" child, or the older form of the item; a read skips an
// item that is neither.
struct LibrarySchemes : SchemeListRows::Shared
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            // The list node is added even for an empty table, so a stored empty list still leaves
            // its key in the tree.
            IClassProperty* list = node->AddChild(CString(key));
            for (const auto& scheme : value)
                WriteObjectProperty(list->AddChild(CString(kItemKey)), kSchemeDataKey, scheme.get(),
                                    kWriteObjectAlways);
            return true;
        }
        const CString imagesFolder =
            GetInstallRegistryPath(CString(u"Directories"), LoadResString(kWebImagesDirName));
        // Items gather in a local list that replaces the value only at the end. Nothing of the old
        // contents survives a read, and a tree without the key gives an empty list.
        Value read;
        if (IClassProperty* list = node->FindChild(CString(key))) {
            QVector<IClassProperty*> items;
            list->GetChildren(CString(kItemKey), items);
            for (IClassProperty* item : items) {
                // The older form is tested first, so an item that has a "SchemeColours" child is
                // read that way even if it also holds "SchemeData".
                if (IClassProperty* colours = item->FindChild(CString(u"SchemeColours"))) {
                    read.push_back(ReadOlderItem(item, colours, imagesFolder));
                    continue;
                }
                ColourScheme* scheme = nullptr;
                // A read that succeeds but yields a null object is skipped too, so the list gains
                // no null entry. The raw pointer passes to the list's element and is not deleted
                // here, unlike the colours in ReadOlderItem.
                if (ReadObjectProperty(item, kSchemeDataKey, scheme) && scheme)
                    read.emplace_back(scheme);
            }
        }
        value = std::move(read);
        return true;
    }
};

} // namespace

const AttributeTable<AppColourSchemeTable>& AppColourSchemeTable::GetAttributeTable()
{
    using namespace Attr;
    using Self = AppColourSchemeTable;
    // The list's accessors, as the library's.
    const auto get = static_cast<const SchemeList& (Self::*)() const>(&Self::GetSchemes);
    // The casts pick one overload of each accessor by its exact type. The setter takes the list by
    // value, so it receives a list of its own.
    const auto set = static_cast<void (Self::*)(SchemeList)>(&Self::SetSchemes);
    static const AttributeTable<Self> table(RUNTIME_CLASS(AppColourSchemeTable), &ColourSchemeTable::GetAttributeTable(),
                                            Accessor(get, set, kSchemesKey, LibrarySchemes{}, SchemeList(),
                                                     Property | Copied));
    return table;
}

bool AppColourSchemeTable::ExchangeProperties(PropertyExchange& ex)
{
    // An item that is not a scheme is skipped, not refused.
    return ExchangeLoaded(ex, [&] {
        // The lambda returns true whatever the items held, so a false result can come only from
        // ExchangeLoaded.
        Attributes::Exchange(GetAttributeTable(), ex, *this);
        return true;
    });
}
