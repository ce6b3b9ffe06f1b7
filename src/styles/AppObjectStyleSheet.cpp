/*
 * Loads, saves and updates the application's style sheet, which holds the category tree, while
 * each category's styles sit in a separate file handled by ObStyleArchiver. Loading picks the
 * user's sheet file or else the installation's and moves styles found inside it out to the
 * category files. Edits to a category's styles follow one pattern: read its file if it is not
 * loaded, change the list, write it, and unload again only if this call loaded it. SaveAsDefaults
 * ties these together to carry a document's categories and styles into the application's sheet.
 */
#include "styles/AppObjectStyleSheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

#include "model/styles/ObStyleCategory.h"
#include "platform/common/InstallRegistryPath.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCAppUserFile.h"
#include "styles/ObStyleArchiver.h"
#include "styles/StyleSheetFiles.h"

IMPLEMENT_SERIAL(AppObjectStyleSheet, ObStyleSheet, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr UINT IDS_SHEET_FILE = 4842;
constexpr UINT IDS_DIRECTORIES = 4865;
constexpr UINT IDS_OBJECT_STYLES_DIR = 4907;

CString WithSeparator(const QString& folder)
{
    // Unknown stays empty instead of becoming a lone slash, so GetSheetFilePath can still tell
    // that there is no folder.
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
    // The user's folder takes the last part of the installation's: a path ending in app/Sheets
    // gives Sheets.
    if (!installation.IsEmpty())
        relative = QFileInfo(installation.ToQString()).fileName();
    const CString user = VCAppUserFile::GetUserRegFolder(section, value, CString(relative));
    return LoadFrom(installation, user);
}

bool AppObjectStyleSheet::LoadFrom(const CString& installationFolder, const CString& userFolder)
{
    m_strInstallationFolder = WithSeparator(installationFolder.ToQString());
    m_strUserFolder = WithSeparator(userFolder.ToQString());
    // The user's file comes first, and the first file found settles the answer: if it cannot be
    // read, the installation's is not tried.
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
        // A category that came without styles writes nothing, which leaves a file it may already
        // have as it is.
        if (category->GetStyleCount() > 0) {
            QVector<ObStylePtr> styles = category->GetStyles();
            ObStyleArchiver(category->GetId(), &styles, this).Save(false);
        }
        // Unloads even a category that had no styles, so that EnsureStylesLoaded reads its file at
        // the next use.
        LoadCategoryStyles(*category, false);
        MoveStylesToFiles(*category);
    }
}

bool AppObjectStyleSheet::Save() const
{
    return StyleSheetFiles::Write(GetSheetFilePath(true), const_cast<AppObjectStyleSheet&>(*this));
}

// Empties the list from its end, then reads the file when asked. A removal that is refused breaks
// off the loop, which could otherwise run forever. Starting from an emptied list also keeps a
// second load from adding the styles twice.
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

bool AppObjectStyleSheet::EnsureStylesLoaded(ObStyleCategory& category) const
{
    if (category.IsLoaded())
        return false;
    LoadCategoryStyles(category, true);
    return true;
}

bool AppObjectStyleSheet::SaveStyles(ObStyleCategory& category, bool clearPreviews) const
{
    QVector<ObStylePtr> styles = category.GetStyles();
    return ObStyleArchiver(category.GetId(), &styles, this).Save(clearPreviews);
}

void AppObjectStyleSheet::RemoveHiddenStyles(ObStyleCategory& category, const ObStyleSheet& documentSheet,
                                             bool all) const
{
    const bool loadedNow = EnsureStylesLoaded(category);
    // Gathered first and removed afterwards, so the list does not change while it is being walked.
    QVector<ObStyle*> hidden;
    for (const ObStylePtr& style : category.GetStyles())
        if (style && documentSheet.IsStyleHidden(style->GetId()))
            hidden.append(style.get());
    if (all || !hidden.isEmpty()) {
        for (ObStyle* style : hidden)
            category.RemoveStyle(style);
        SaveStyles(category, all);
    }
    if (loadedNow)
        LoadCategoryStyles(category, false);
}

void AppObjectStyleSheet::AddStylesAsEdited(ObStyleCategory& category, const QVector<ObStylePtr>& styles,
                                            std::set<VCCryptoID>& added) const
{
    // Leaves before the file is read, so a category with nothing to add is not rewritten.
    if (styles.isEmpty())
        return;
    const bool loadedNow = EnsureStylesLoaded(category);
    for (const ObStylePtr& style : styles) {
        if (!style)
            continue;
        // The document keeps its style, now marked as unedited, and the application gets a
        // separate object marked as edited.
        ObStylePtr copy(new ObStyle(*style));
        style->SetEdited(false);
        copy->SetEdited(true);
        // Looked up before the list changes, so the copy goes in where the style with its id
        // stood: found at 2, inserted at 2.
        const int index = category.IndexOfStyle(copy->GetId());
        if (index >= 0) {
            category.RemoveStyle(copy.get());
            category.InsertStyle(index, copy.get());
        } else {
            category.AddStyle(copy.get());
        }
        added.insert(copy->GetId());
    }
    SaveStyles(category, false);
    if (loadedNow)
        LoadCategoryStyles(category, false);
}

void AppObjectStyleSheet::DeleteStyleFile(const ObStyleCategory& category) const
{
    const CString path = ObStyleArchiver::GetStyleFilePath(category.GetId(), false, this);
    if (!path.IsEmpty())
        QFile::remove(path.ToQString());
}

void AppObjectStyleSheet::PurgeHiddenFromApplication(ObStyleCategoryParent& level,
                                                     const ObStyleSheet& documentSheet,
                                                     ObStyleCategoryParent& holder, bool all)
{
    // A copy of the list, because RemoveCategory changes the original during the loop; its
    // pointers also keep a category alive between leaving the level and joining the holder.
    const ObStyleCategoryParent::CategoryList children = level.GetCategories();
    for (const Kernel::CPtr<ObStyleCategory>& category : children) {
        if (!category)
            continue;
        RemoveHiddenStyles(*category, documentSheet, all);
        // Children go first, so a hidden child enters the holder on its own, while a child that is
        // not hidden travels inside its hidden parent.
        PurgeHiddenFromApplication(*category, documentSheet, holder, all);
        if (documentSheet.IsCategoryHidden(category->GetId())) {
            level.RemoveCategory(category.get(), true);
            holder.AddCategory(category.get());
        }
    }
}

void AppObjectStyleSheet::MergeFrom(const ObStyleCategoryParent& documentLevel, ObStyleCategoryParent& level,
                                    ObStyleCategoryParent& holder, QVector<VCCryptoID>& path,
                                    std::set<VCCryptoID>& categories, std::set<VCCryptoID>& styles)
{
    for (const Kernel::CPtr<ObStyleCategory>& ours : documentLevel.GetCategories()) {
        // A category inside itself would never end.
        if (!ours || path.contains(ours->GetId()))
            continue;
        // A category that the purge moved out comes back from the holder with the children it
        // still has. It must leave its parent there, since DeleteOrphanFiles walks what remains in
        // the holder.
        Kernel::CPtr<ObStyleCategory> theirs(holder.FindCategoryDeep(ours->GetId()));
        if (theirs) {
            if (ObStyleCategoryParent* parent = holder.FindParentOf(theirs.get()))
                parent->RemoveCategory(theirs.get(), true);
            // Only a name the document edited replaces the application's. The edited mark is
            // cleared further down, so this test has to come before that.
            if (ours->IsEdited() && !ours->GetName().IsEmpty())
                theirs->SetName(ours->GetName());
        } else {
            theirs = new ObStyleCategory(ours->GetName(), ours->GetId(), false);
            theirs->SetOrder(ours->GetOrder());
        }
        const int index = level.IndexOf(theirs->GetId());
        if (index >= 0) {
            level.RemoveCategory(level.GetCategory(index), true);
            level.InsertCategory(index, theirs.get());
        } else {
            level.AddCategory(theirs.get());
        }
        ours->SetEdited(false);
        categories.insert(ours->GetId());
        // path holds the ids from the top down to this category and loses this one after the
        // recursion. A repeat is therefore skipped only below itself: under A and B another A is
        // passed over, but the same id in a separate branch is not.
        path.append(ours->GetId());
        MergeFrom(*ours, *theirs, holder, path, categories, styles);
        path.removeLast();
        AddStylesAsEdited(*theirs, ours->GetStyles(), styles);
    }
}

void AppObjectStyleSheet::DeleteOrphanFiles(const ObStyleCategoryParent& holder) const
{
    for (const Kernel::CPtr<ObStyleCategory>& category : holder.GetCategories()) {
        if (!category)
            continue;
        // An id found in the sheet's tree keeps its file, so this has to run after MergeFrom has
        // taken back what it needs.
        if (!FindCategoryDeep(category->GetId()))
            DeleteStyleFile(*category);
        DeleteOrphanFiles(*category);
    }
}

void AppObjectStyleSheet::SaveAsDefaults(ObStyleSheet& documentSheet, bool all)
{
    if (&documentSheet == this || documentSheet.IsApplicationSheet())
        return;
    ObStyleCategoryParent holder;
    // The order matters: the purge reads the document's hidden lists, which are emptied only
    // further down, and fills the holder that MergeFrom draws on.
    PurgeHiddenFromApplication(*this, documentSheet, holder, all);
    std::set<VCCryptoID> categories;
    std::set<VCCryptoID> styles;
    QVector<VCCryptoID> path;
    MergeFrom(documentSheet, *this, holder, path, categories, styles);
    Save();
    for (const VCCryptoID& id : documentSheet.GetHiddenCategories())
        documentSheet.UnhideCategory(id);
    for (const VCCryptoID& id : documentSheet.GetHiddenStyles())
        documentSheet.UnhideStyle(id);
    // With these ids hidden, the next SaveAsDefaults purges them first and then merges the
    // document's state in afresh.
    for (const VCCryptoID& id : categories)
        documentSheet.HideCategory(id);
    for (const VCCryptoID& id : styles)
        documentSheet.HideStyle(id);
    DeleteOrphanFiles(holder);
}

AppObjectStyleSheet& GetAppObjectStyleSheet()
{
    static const std::unique_ptr<AppObjectStyleSheet> sheet = [] {
        auto made = std::make_unique<AppObjectStyleSheet>();
        // Nothing reached from Load may call this function, since the static is still being made;
        // the sheet is already registered by then.
        ObStyleSheet::SetApplicationSheet(made.get());
        made->Load();
        return made;
    }();
    return *sheet;
}
