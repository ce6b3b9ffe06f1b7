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
#include "settings/SettingsArchive.h"

IMPLEMENT_SERIAL(AppColourSchemeTable, ColourSchemeTable, 0)

namespace {

constexpr UINT kWebImagesDirName = 5002;
constexpr const char16_t* kSchemesKey = u"Schemes";
constexpr const char16_t* kItemKey = u"_item";
constexpr const char16_t* kSchemeDataKey = u"SchemeData";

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
    VCTranslate::Translate(name, VCTranslate::ColourSchemeName);
    scheme->SetName(name);
    for (UINT i = 0; i < ColourScheme::kColourCount; ++i) {
        const QString key = ColourScheme::GetColourName(i).ToQString();
        if (!colours->FindChild(CString(key)))
            continue;
        VorelGDI::CColour* colour = nullptr;
        if (ReadObjectProperty(colours, reinterpret_cast<const char16_t*>(key.utf16()), colour) && colour) {
            scheme->SetColour(i, colour);
            delete colour;
        }
    }
    const CString title = ReadString(item, u"title");
    if (!title.IsEmpty()) {
        const CString path = ReadString(item, u"path");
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
    Schemes().clear();
    Schemes().push_back(MakeDefaultColourScheme());
    SetLoaded(true);
}

void AppColourSchemeTable::EnsureLoaded()
{
    if (IsLoaded())
        return;
    LoadDefaultConfiguration();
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

bool AppColourSchemeTable::GetProperties(IClassProperty* node)
{
    if (!IsLoaded())
        return false;
    IClassProperty* list = node->AddChild(CString(kSchemesKey));
    for (const auto& scheme : Schemes())
        WriteObjectProperty(list->AddChild(CString(kItemKey)), kSchemeDataKey, scheme.get(), kWriteObjectAlways);
    return true;
}

bool AppColourSchemeTable::SetProperties(IClassProperty* node)
{
    const CString imagesFolder = GetInstallRegistryPath(CString(u"Directories"), LoadResString(kWebImagesDirName));
    Schemes().clear();
    if (IClassProperty* list = node->FindChild(CString(kSchemesKey))) {
        QVector<IClassProperty*> items;
        list->GetChildren(CString(kItemKey), items);
        for (IClassProperty* item : items) {
            if (IClassProperty* colours = item->FindChild(CString(u"SchemeColours"))) {
                Schemes().push_back(ReadOlderItem(item, colours, imagesFolder));
                continue;
            }
            ColourScheme* scheme = nullptr;
            if (ReadObjectProperty(item, kSchemeDataKey, scheme) && scheme)
                Schemes().emplace_back(scheme);
        }
    }
    SetLoaded(true);
    return true;
}
