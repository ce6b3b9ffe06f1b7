#include "app/cmdtargets/PictureFileImport.h"

#include <QFileInfo>

#include <vector>

#include "app/cmdtargets/WaitCursor.h"
#include "commands/clipboard/ClipboardPaste.h"
#include "dialogs/PictureImportDlg.h"
#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

constexpr UINT IDS_IMPORT_PICTURE = 3417;
constexpr UINT IDS_FAILED_TO_LOAD = 2381;
constexpr DWORD kSingleFileFlags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
constexpr DWORD kSeveralFilesFlags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT;

// The user's raster choice while the pictures are made, the setting's
// own value again afterwards, whatever happens.
class PlaceAsRasterScope
{
public:
    explicit PlaceAsRasterScope(bool raster) : m_pFilters(ModelServices::GetFilterManager())
    {
        if (m_pFilters) {
            m_bSaved = m_pFilters->GetPlaceAsRaster();
            m_pFilters->SetPlaceAsRaster(raster);
        }
    }
    ~PlaceAsRasterScope()
    {
        if (m_pFilters)
            m_pFilters->SetPlaceAsRaster(m_bSaved);
    }
    PlaceAsRasterScope(const PlaceAsRasterScope&) = delete;
    PlaceAsRasterScope& operator=(const PlaceAsRasterScope&) = delete;

private:
    IFilterManager* m_pFilters;
    bool m_bSaved = false;
};

} // namespace

std::unique_ptr<PictureImportDlg> PictureFileImport::MakeDialog(bool severalFiles)
{
    auto dialog = std::make_unique<PictureImportDlg>(true, CString(), CString(),
                                                     severalFiles ? kSeveralFilesFlags : kSingleFileFlags, true, 0,
                                                     CString(u"Picture Import Type"));
    dialog->SetTitle(LoadResString(IDS_IMPORT_PICTURE));
    return dialog;
}

bool PictureFileImport::Choose(PictureImportDlg& dialog, DWORD& flags, QStringList& files) const
{
    if (dialog.DoModal() != IDOK)
        return false;
    if (!dialog.GetEmbed())
        flags |= ClipboardManager::kPasteLink;
    std::vector<CString> paths;
    dialog.GetPathNames(paths);
    files.clear();
    for (const CString& path : paths)
        files << path.ToQString();
    return !files.isEmpty();
}

bool PictureFileImport::Place(const PictureImportDlg& dialog, const QStringList& files, IPasteView* target,
                              DWORD flags, Story::CSelection* caret, const CPoint& point) const
{
    if (files.isEmpty())
        return false;
    int result = ClipboardPaste::NotHandled;
    QStringList failed;
    {
        WaitCursor wait;
        // Pictures drawn from shapes become bitmaps while the user asks so.
        const PlaceAsRasterScope raster(dialog.GetPlaceAsRaster());
        result = ClipboardPaste().InsertPictureFiles(files, target, m_pDocument, flags, point, caret, &failed);
    }
    // Every file that was not read is named, whether or not the others were
    // placed; a picture the user declined to shrink into the text was read
    // well. Nothing placed and none unread: the paste could place none.
    if (failed.isEmpty() && result == ClipboardPaste::NotHandled)
        failed = files;
    if (!failed.isEmpty()) {
        QStringList names;
        for (const QString& path : failed)
            names << QFileInfo(path).fileName();
        QString text = LoadResString(IDS_FAILED_TO_LOAD).ToQString();
        text.replace(QStringLiteral("%s"), names.join(QStringLiteral(", ")));
        MessageBoxService::ShowText(IDS_FAILED_TO_LOAD, CString(text), MB_OK | MB_ICONWARNING, m_pParent);
    }
    return result == ClipboardPaste::Handled;
}
