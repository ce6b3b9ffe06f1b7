#include "styles/AppObjectStyleSheet.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

#include "model/styles/ObStyleCategory.h"
#include "platform/common/InstallRegistryPath.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppUserFile.h"
#include "styles/ObStyleArchiver.h"
#include "styles/StyleSheetFiles.h"

IMPLEMENT_SERIAL(AppObjectStyleSheet, ObStyleSheet, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr UINT IDS_SHEET_FILE = 4842;
constexpr UINT IDS_DIRECTORIES = 4865;
constexpr UINT IDS_OBJECT_STYLES_DIR = 4907;

CString WithSeparator(const QString& folder)
{
    if (folder.isEmpty())
        return CString();
    return CString(folder.endsWith(u'/') ? folder : folder + u'/');
}

} // namespace

AppObjectStyleSheet::AppObjectStyleSheet() : ObStyleSheet(true)
{
}

AppObjectStyleSheet::~AppObjectStyleSheet() = default;

CString AppObjectStyleSheet::GetSheetFilePath(bool user) const
{
    const CString& folder = user ? m_strUserFolder : m_strInstallationFolder;
    if (folder.IsEmpty())
        return CString();
    return CString(folder.ToQString() + LoadResString(IDS_SHEET_FILE).ToQString() + QStringLiteral(".dat"));
}

bool AppObjectStyleSheet::Load()
{
    const CString section = LoadResString(IDS_DIRECTORIES);
    const CString value = LoadResString(IDS_OBJECT_STYLES_DIR);
    const CString installation = GetInstallRegistryPath(section, value);
    // The user's copy goes by the same registry value, under the user's
    // folder.
    QString relative = QStringLiteral("objectstyles");
    if (!installation.IsEmpty())
        relative = QFileInfo(installation.ToQString()).fileName();
    const CString user = VCAppUserFile::GetUserRegFolder(section, value, CString(relative));
    return LoadFrom(installation, user);
}

bool AppObjectStyleSheet::LoadFrom(const CString& installationFolder, const CString& userFolder)
{
    m_strInstallationFolder = WithSeparator(installationFolder.ToQString());
    m_strUserFolder = WithSeparator(userFolder.ToQString());
    for (const bool user : {true, false}) {
        const CString path = GetSheetFilePath(user);
        if (!path.IsEmpty() && QFileInfo(path.ToQString()).isFile())
            return LoadFile(path);
    }
    return true;
}

bool AppObjectStyleSheet::LoadFile(const CString& path)
{
    const bool read = StyleSheetFiles::Read(path, *this);
    MoveStylesToFiles(*this);
    return read;
}

void AppObjectStyleSheet::MoveStylesToFiles(ObStyleCategoryParent& level) const
{
    for (const Kernel::CPtr<ObStyleCategory>& category : level.GetCategories()) {
        if (!category)
            continue;
        if (category->GetStyleCount() > 0) {
            QVector<ObStylePtr> styles = category->GetStyles();
            ObStyleArchiver(category->GetId(), &styles, this).Save(false);
        }
        LoadCategoryStyles(*category, false);
        MoveStylesToFiles(*category);
    }
}

bool AppObjectStyleSheet::Save() const
{
    return StyleSheetFiles::Write(GetSheetFilePath(true), const_cast<AppObjectStyleSheet&>(*this));
}

void AppObjectStyleSheet::LoadCategoryStyles(ObStyleCategory& category, bool load) const
{
    // The styles go whether the load reads them or not.
    while (category.GetStyleCount() > 0)
        if (!category.RemoveStyle(category.GetStyle(category.GetStyleCount() - 1)))
            break;
    category.SetLoaded(false);
    if (!load)
        return;
    QVector<ObStylePtr> styles;
    ObStyleArchiver(category.GetId(), &styles, this).Load();
    for (const ObStylePtr& style : styles)
        category.AddStyle(style.get());
    category.SetLoaded(true);
}

AppObjectStyleSheet& GetAppObjectStyleSheet()
{
    static const std::unique_ptr<AppObjectStyleSheet> sheet = [] {
        auto made = std::make_unique<AppObjectStyleSheet>();
        ObStyleSheet::SetApplicationSheet(made.get());
        made->Load();
        return made;
    }();
    return *sheet;
}
