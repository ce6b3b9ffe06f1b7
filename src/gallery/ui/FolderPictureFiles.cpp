/*
 * Lists a folder's importable pictures, picks the flag for adding each one, and remembers the last
 * folder in the application's attributes. The methods hold no state of their own;
 * BrowseAddFolder() reads the stored folder as its start and writes the choice back.
 */
#include "gallery/ui/FolderPictureFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "model/resources/IAlbumImage.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/ui/VUIBrowseForFolder.h"
#include "settings/AppAttributesMgr.h"

namespace {

constexpr UINT IDS_ADD_FOLDER = 3728;
const char16_t kAddFolder[] = u"MediaBar Add Folder";

} // namespace

QStringList FolderPictureFiles::List(const QString& folder)
{
    QStringList files;
    const VorelGDI::FilterManager* filters = VorelGDI::FilterManager::GetInstance();
    if (!filters || folder.isEmpty())
        return files;
    const QDir dir(folder);
    // Names are sorted only within one extension, so with jpg ahead of png, b.jpg comes before
    // a.png. A file matched by several filters keeps its first place.
    QSet<QString> seen;
    for (const VorelGDI::ImportFilter& filter : filters->GetImportFilters())
        for (const QString& extension : filter.GetExtensions())
            for (const QFileInfo& file :
                 dir.entryInfoList({QStringLiteral("*.") + extension}, QDir::Files | QDir::Hidden, QDir::Name)) {
                const QString path = file.absoluteFilePath();
                if (!seen.contains(path)) {
                    seen.insert(path);
                    files.push_back(path);
                }
            }
    return files;
}

unsigned FolderPictureFiles::SuggestedFlags(const QString& path)
{
    // This limit in kilobytes applies when there is no attribute manager.
    int limit = 256;
    if (VCAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(u"Picture Import Suggest Embed Size"), limit);
    // The division drops the remainder: with a limit of 256, a file of 263167 bytes counts as 256
    // and is embedded, while 263168 bytes count as 257 and give no flag.
    return limit >= QFileInfo(path).size() / 1024 ? unsigned(IAlbumImage::Embed) : 0u;
}

CString FolderPictureFiles::GetAddFolder()
{
    CString folder;
    if (VCAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(kAddFolder), folder);
    return folder;
}

void FolderPictureFiles::SetAddFolder(const CString& folder)
{
    if (VCAttributesMgr* attributes = GetAppAttributes())
        attributes->Set(CString(kAddFolder), folder);
}

bool FolderPictureFiles::BrowseAddFolder(QWidget* parent, CString& folder)
{
    // Cancelling returns before the store, so the remembered folder stays as it was.
    if (!VUIBrowseForFolder::Browse(LoadResString(IDS_ADD_FOLDER), VUIBrowseForFolder::BIF_NEWDIALOGSTYLE,
                                    GetAddFolder(), folder, parent))
        return false;
    SetAddFolder(folder);
    return true;
}
