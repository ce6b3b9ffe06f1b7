#pragma once

#include <QStringList>

#include "platform/common/properties/VCConfigurable.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"
#include "settings/FillTable.h"

class FillBitmap;
class TransparencyBitmap;
namespace VorelGDI {
class DocResource;
}

class CFillBitmapThumbnail;

// The gallery of picture fills, sorted into categories: each category is a
// folder of thumbnails, in the installation (shared by every user) and in
// the user's own folder, where the user adds categories and fills. Next to
// each thumbnail folder a folder holds the full-size pictures. The entries
// hold one category at a time, the one last loaded.
class AppFillTableBitmap : public FillTable, public VCConfigurable
{
public:
    // The folder and registry names of a gallery.
    struct Names
    {
        CString userThumbFolder;
        CString userFillFolder;
        CString thumbnailRootValue;
        CString thumbnailRootDefault;
        CString sourceRootValue;
        CString sourceRootDefault;
    };
    static constexpr UINT kCannotDeleteFill = 1421;
    static constexpr UINT kCannotDeleteCategory = 1422;
    static constexpr UINT kThumbnailExtension = 2376;
    static constexpr UINT kDirectories = 4865;

    AppFillTableBitmap();
    ~AppFillTableBitmap() override;

    // "Directories": the install registry's section naming the folders.
    CString GetDefaultKey() const override;
    // The folders (the roots from the values of the key's section) and the
    // categories, once for the run.
    bool LoadConfiguration(const CString& key);
    // The gallery is its folders: nothing to write.
    bool SaveConfiguration(const CString& key);
    bool LoadDefaultConfiguration() override { return LoadConfiguration(GetDefaultKey()); }
    bool SaveDefaultConfiguration() override { return SaveConfiguration(GetDefaultKey()); }

    int GetCategoryCount() const { return int(m_categories.size()); }
    CString GetCategoryName(int i) const;
    // The thumbnails of the category, install folder first; an empty name
    // does nothing.
    void LoadFolder(const CString& category, bool withPictures);
    void Reset();
    const CString& GetCurrentCategory() const { return m_strCurrentCategory; }

    // Files of entry i: its thumbnail (with or without the older form's
    // missing extension part) and its source picture.
    CString GetThumbnailPath(int i, bool withExtensionSuffix);
    CString GetSourcePath(int i);

    // A user fill from the picture at the path, its thumbnail written into
    // the category's user folder; false when the picture cannot be read.
    bool AddFill(const CString& path, bool relative, int category);
    // Removes a user fill's thumbnail file (the entry stays): 0 when done,
    // 1 for no such entry or a fill of the installation (refused with a
    // message), else the file error.
    int DeleteFill(int i);
    int AddCategory(const CString& name);
    void DeleteCategory(int i);
    // The entry whose source picture has this file name, ignoring case.
    int FindBySourceName(const CString& fileName);
    // The entry whose source picture has the file name of the resource's
    // file (case aside), of the fill's or the transparency's resource;
    // -1 for none or no resource.
    int FindByResource(const VorelGDI::DocResource* resource);
    int FindByFill(const FillBitmap& fill);
    int FindByTransparency(const TransparencyBitmap& transparency);

    const CString& GetThumbnailRoot() const { return m_strThumbnailRoot; }
    const CString& GetSourceRoot() const { return m_strSourceRoot; }
    const CString& GetUserThumbFolder() const { return m_strUserThumbFolder; }
    const CString& GetUserFillFolder() const { return m_strUserFillFolder; }

protected:
    explicit AppFillTableBitmap(const Names& names);

private:
    CFillBitmapThumbnail* GetThumbnailEntry(int i);
    void ScanCategories(const CString& folder);
    void LoadThumbnails(const CString& root, const QString& name, int category, bool userFill, bool withPictures);

    Names m_names;
    CString m_strThumbnailRoot;
    CString m_strSourceRoot;
    CString m_strUserThumbFolder;
    CString m_strUserFillFolder;
    QStringList m_categories;
    CString m_strCurrentCategory;
};

// The gallery of reflection maps for 3-D effects: the same, in folders of
// its own.
class AppFillTableReflectionMap : public AppFillTableBitmap
{
public:
    AppFillTableReflectionMap();
};

// The singletons, their folders and categories read on first use.
AppFillTableBitmap& GetAppFillTableBitmap();
AppFillTableReflectionMap& GetAppFillTableReflectionMap();
