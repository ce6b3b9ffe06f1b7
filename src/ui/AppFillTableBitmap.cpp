/*
 * Keeps a gallery of picture fills whose categories are folders on disk. Loading the configuration
 * settles four folders and lists the categories; loading one category then fills the inherited
 * table with thumbnail entries. Each entry carries a category index and a flag for the user's
 * folders, and from these two the file paths are rebuilt. Indices therefore have meaning only
 * against the current category list. Additions and deletions touch the user's folders, never the
 * installation's.
 */
#include "ui/AppFillTableBitmap.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

#include "model/CFillBitmapThumbnail.h"
#include "model/FillBitmap.h"
#include "model/settings/TransparencyBitmap.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCAppUserFile.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/VCRegistry.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

// Stored and built-in folder names use backslashes, while the Qt path calls here work with forward
// slashes: "Fills\ReflectionMaps" becomes "Fills/ReflectionMaps".
QString Native(const CString& relative)
{
    QString path = relative.ToQString();
    return path.replace(u'\\', u'/');
}

// The folder holding the program's own folder.
QString ParentFolder()
{
    QDir folder(QCoreApplication::applicationDirPath());
    folder.cdUp();
    return folder.absolutePath();
}

// An absolute name comes back unchanged, since QDir::filePath prepends the folder to relative
// names only.
QString Join(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name);
}

// The order must follow the fields of Names: user thumbnails, user fills, then value name and
// default for the thumbnail root, then the same pair for the source root.
AppFillTableBitmap::Names BitmapNames()
{
    return {LoadResString(4519), LoadResString(4518), LoadResString(4852),
            LoadResString(1326), LoadResString(4851), LoadResString(1325)};
}

} // namespace

AppFillTableBitmap::AppFillTableBitmap() : AppFillTableBitmap(BitmapNames())
{
}

// Only stores the names. The folders and the category list stay empty until LoadConfiguration
// runs.
AppFillTableBitmap::AppFillTableBitmap(const Names& names) : m_names(names)
{
}

AppFillTableBitmap::~AppFillTableBitmap() = default;

// Differs from the base gallery in its six names alone. They are fixed strings here, where the
// base reads its own from resources.
AppFillTableReflectionMap::AppFillTableReflectionMap()
    : AppFillTableBitmap(Names{CString(u"ReflectionMapThumbs"), CString(u"ReflectionMapFills"),
                               CString(u"ReflectionMapThumbnailRootDir"), CString(u"Fills\\ReflectionMaps\\Thumbnails"),
                               CString(u"ReflectionMapRelativeRootDir"), CString(u"Fills\\ReflectionMaps\\Originals")})
{
}

CString AppFillTableBitmap::GetDefaultKey() const
{
    return LoadResString(kDirectories);
}

bool AppFillTableBitmap::SaveConfiguration(const CString&)
{
    return true;
}

// The user folders sit under the user folder of the application; the two roots come from the
// registry section, or from defaults beside the program's folder. Entries of an earlier load are
// dropped first, because their category indices refer to the old list.
bool AppFillTableBitmap::LoadConfiguration(const CString& key)
{
    Clear();
    const QString parent = ParentFolder();
    const QString user = VCAppUserFile::GetUserFolderName().ToQString();
    m_strUserThumbFolder = CString(Join(user, m_names.userThumbFolder.ToQString()));
    m_strUserFillFolder = CString(Join(user, m_names.userFillFolder.ToQString()));
    // Without a registry each stored value reads as empty, so both roots fall back to their
    // defaults.
    VCRegistry* registry = VCAppRegistry::Instance() ? VCAppRegistry::Instance()->GetRegistry(2) : nullptr;
    const auto root = [&](const CString& value, const CString& fallback) {
        const CString stored = registry ? registry->GetString(key, value) : CString();
        // A stored value is taken as a complete path; only the default is joined to the parent
        // folder.
        return stored.IsEmpty() ? CString(Join(parent, Native(fallback))) : CString(Native(stored));
    };
    m_strThumbnailRoot = root(m_names.thumbnailRootValue, m_names.thumbnailRootDefault);
    m_strSourceRoot = root(m_names.sourceRootValue, m_names.sourceRootDefault);
    // A second load lists the folders anew, not after the first load's.
    m_categories.clear();
    // The installation is scanned before the user's folder, so a name present in both is found at
    // its installation index first.
    ScanCategories(m_strThumbnailRoot);
    ScanCategories(m_strUserThumbFolder);
    // The singleton accessors test this mark and would otherwise load again on each call.
    SetLoaded();
    return true;
}

void AppFillTableBitmap::ScanCategories(const CString& folder)
{
    // A category in both places is listed twice.
    m_categories << QDir(folder.ToQString()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

CString AppFillTableBitmap::GetCategoryName(int i) const
{
    return i >= 0 && i < m_categories.size() ? CString(m_categories[i]) : CString();
}

// Drops the entries and the current category name but keeps the category list and the folders.
void AppFillTableBitmap::Reset()
{
    Clear();
    m_strCurrentCategory = CString();
}

// Replaces the entries with those of one category, taken from both thumbnail folders. The list of
// categories is not read again.
void AppFillTableBitmap::LoadFolder(const CString& category, bool withPictures)
{
    if (category.IsEmpty())
        return;
    Reset();
    m_strCurrentCategory = category;
    int index = 0;
    // compare gives 0 on a match, which ends the loop. A name listed twice stops at its first
    // index, and the entries from both folders get that index. An unlisted name leaves the index
    // at the list's size and is tried as given.
    while (index < m_categories.size() && m_categories[index].compare(category.ToQString(), Qt::CaseInsensitive))
        ++index;
    // Names match ignoring case; the folder is the one listed, as the file
    // system spells it.
    const QString folder = index < m_categories.size() ? m_categories[index] : category.ToQString();
    LoadThumbnails(m_strThumbnailRoot, folder, index, false, withPictures);
    LoadThumbnails(m_strUserThumbFolder, folder, index, true, withPictures);
    SetLoaded();
}

// Appends an entry for each readable thumbnail file in one category folder, in name order. A
// missing folder lists no files and so adds nothing.
void AppFillTableBitmap::LoadThumbnails(const CString& root, const QString& name, int category, bool userFill,
                                        bool withPictures)
{
    const QDir folder(Join(root.ToQString(), name));
    const QString pattern = QStringLiteral("*.") + LoadResString(kThumbnailExtension).ToQString();
    for (const QString& name : folder.entryList({pattern}, QDir::Files, QDir::Name)) {
        // Both full-size folders are handed over along with the flag, as the thumbnail alone does
        // not tell where its source picture lies.
        auto entry = std::make_unique<CFillBitmapThumbnail>(category, userFill, VCFileName(m_strSourceRoot),
                                                            VCFileName(m_strUserFillFolder));
        // The flag is passed negated. An entry that fails to load is freed by its unique_ptr; one
        // that loads is released to the table.
        if (entry->LoadFromFile(CString(folder.filePath(name)), !withPictures))
            Append(entry.release());
    }
}

// Gives null both for an index out of range and for an entry of another class, so callers need
// just one test.
CFillBitmapThumbnail* AppFillTableBitmap::GetThumbnailEntry(int i)
{
    return i >= 0 && i < GetCount() ? dynamic_cast<CFillBitmapThumbnail*>(GetFill(i)) : nullptr;
}

// Rebuilds the path from the source picture's title. For "oak.jpg" the base name is "oak_jpg" with
// the suffix and "oak" without it, followed by the thumbnail extension. The suffix keeps "oak.jpg"
// and "oak.png" from sharing one thumbnail.
CString AppFillTableBitmap::GetThumbnailPath(int i, bool withExtensionSuffix)
{
    CFillBitmapThumbnail* entry = GetThumbnailEntry(i);
    if (!entry)
        return CString();
    CString title;
    entry->GetFileTitle(title);
    const QString root = (entry->GetUseSecondFolder() ? m_strUserThumbFolder : m_strThumbnailRoot).ToQString();
    const QFileInfo source(title.ToQString());
    QString name = source.completeBaseName();
    if (withExtensionSuffix && !source.suffix().isEmpty())
        name += u'_' + source.suffix();
    name += u'.' + LoadResString(kThumbnailExtension).ToQString();
    return CString(Join(Join(root, GetCategoryName(entry->GetCategoryIndex()).ToQString()), name));
}

// Follows the same folder choice as GetThumbnailPath, but on the full-size side and with the title
// kept whole.
CString AppFillTableBitmap::GetSourcePath(int i)
{
    CFillBitmapThumbnail* entry = GetThumbnailEntry(i);
    if (!entry)
        return CString();
    CString title;
    entry->GetFileTitle(title);
    const QString root = (entry->GetUseSecondFolder() ? m_strUserFillFolder : m_strSourceRoot).ToQString();
    return CString(Join(Join(root, GetCategoryName(entry->GetCategoryIndex()).ToQString()), title.ToQString()));
}

// The new entry is always a user fill. A relative path is taken with the user's fill folder, any
// other as it stands.
bool AppFillTableBitmap::AddFill(const CString& path, bool relative, int category)
{
    auto entry = std::make_unique<CFillBitmapThumbnail>(category, true, VCFileName(m_strSourceRoot),
                                                        VCFileName(m_strUserFillFolder));
    const bool loaded = relative ? entry->SetRelativeFileName(path, m_strUserFillFolder)
                                 : entry->SetAbsoluteFileName(VCFileName(path));
    if (!loaded)
        return false;
    // The raw pointer is kept because release empties the unique_ptr, and the thumbnail still has
    // to be saved through it.
    CFillBitmapThumbnail* added = entry.get();
    Append(entry.release());
    const QFileInfo source(path.ToQString());
    // Must build the same name as GetThumbnailPath with the suffix, or DeleteFill would not find
    // the file.
    QString name = source.completeBaseName();
    if (!source.suffix().isEmpty())
        name += u'_' + source.suffix();
    name += u'.' + LoadResString(kThumbnailExtension).ToQString();
    const QString folder = Join(m_strUserThumbFolder.ToQString(), GetCategoryName(category).ToQString());
    // The result is that of writing the thumbnail; the entry is in the table by then.
    return added->SaveToFile(CString(Join(folder, name)));
}

// Works on the file alone, so the table's count and the indices of other entries do not change.
int AppFillTableBitmap::DeleteFill(int i)
{
    CFillBitmapThumbnail* entry = GetThumbnailEntry(i);
    if (!entry)
        return 1;
    if (!entry->GetUseSecondFolder()) {
        MessageBoxService::Show(kCannotDeleteFill, MB_OK);
        return 1;
    }
    // The name with the suffix is tried first, then the older form without it.
    QString file = GetThumbnailPath(i, true).ToQString();
    if (!QFile::exists(file))
        file = GetThumbnailPath(i, false).ToQString();
    QFile thumbnail(file);
    if (thumbnail.remove())
        return 0;
    return int(thumbnail.error());
}

// Appending leaves existing indices valid, at the price of name order until the next load. The
// returned index is the new category's.
int AppFillTableBitmap::AddCategory(const CString& name)
{
    QDir().mkpath(Join(m_strUserThumbFolder.ToQString(), name.ToQString()));
    m_categories << name.ToQString();
    return int(m_categories.size()) - 1;
}

// An index out of range does nothing.
void AppFillTableBitmap::DeleteCategory(int i)
{
    if (i < 0 || i >= m_categories.size())
        return;
    // This pass ends before anything is changed, so a refusal leaves both the table and the disk
    // as they were.
    for (int entry = 0; entry < GetCount(); ++entry) {
        CFillBitmapThumbnail* fill = GetThumbnailEntry(entry);
        if (fill && fill->GetCategoryIndex() == i && !fill->GetUseSecondFolder()) {
            MessageBoxService::Show(kCannotDeleteCategory, MB_OK);
            return;
        }
    }
    // Runs backwards because removal shifts later entries down: after removing entry 2, the old
    // entry 3 becomes 2 and a forward loop would skip it.
    for (int entry = GetCount() - 1; entry >= 0; --entry) {
        CFillBitmapThumbnail* fill = GetThumbnailEntry(entry);
        if (fill && fill->GetCategoryIndex() == i)
            RemoveAt(entry);
    }
    // Only the user's folder goes, and only its thumbnails; the
    // installation's folder of the same name stays.
    QDir folder(Join(m_strUserThumbFolder.ToQString(), m_categories[i]));
    const QString pattern = QStringLiteral("*.") + LoadResString(kThumbnailExtension).ToQString();
    for (const QString& name : folder.entryList({pattern}, QDir::Files))
        folder.remove(name);
    // rmdir removes only an empty folder, so one that still holds other files stays on disk.
    QDir(m_strUserThumbFolder.ToQString()).rmdir(m_categories[i]);
    m_categories.removeAt(i);
}

// Compares file titles, so the folder part of the given name plays no role. The first match wins,
// and -1 means none.
int AppFillTableBitmap::FindBySourceName(const CString& fileName)
{
    const QString wanted = VCFileName::GetFileTitle(fileName).ToQString();
    for (int i = 0; i < GetCount(); ++i) {
        CFillBitmapThumbnail* entry = GetThumbnailEntry(i);
        CString title;
        if (entry)
            entry->GetFileTitle(title);
        if (entry && title.ToQString().compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int AppFillTableBitmap::FindByResource(const VorelGDI::DocResource* resource)
{
    return resource ? FindBySourceName(resource->GetFileName()) : -1;
}

int AppFillTableBitmap::FindByFill(const FillBitmap& fill)
{
    return FindByResource(fill.GetResource());
}

int AppFillTableBitmap::FindByTransparency(const TransparencyBitmap& transparency)
{
    return FindByResource(transparency.GetResource().get());
}

// The table is built on the first call and lives until the program ends. Loading happens here, not
// in the constructor.
AppFillTableBitmap& GetAppFillTableBitmap()
{
    static AppFillTableBitmap table;
    if (!table.IsLoaded())
        table.LoadDefaultConfiguration();
    return table;
}

AppFillTableReflectionMap& GetAppFillTableReflectionMap()
{
    static AppFillTableReflectionMap table;
    if (!table.IsLoaded())
        table.LoadDefaultConfiguration();
    return table;
}
