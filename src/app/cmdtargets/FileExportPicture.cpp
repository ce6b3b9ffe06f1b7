// File > Export as Picture (a part of FileCmdTarget): the current page, or
// the selected objects, as a picture file in the format of its extension.
#include "app/cmdtargets/FileCmdTarget.h"

#include <QFileInfo>

#include "app/CMainFrame.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "dialogs/PictureExportDlg.h"
#include "import/DNFilterManager.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCFileName.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "web/objects/RebuildWaitCursor.h"

namespace {

constexpr UINT IDS_EXPORT_AS_PICTURE = 2355;
constexpr UINT IDS_INSUFFICIENT_MEMORY = 2335;
constexpr UINT IDS_EXPORT_FAILED = 51700;
constexpr int kUserRegistry = 0;
const char16_t* const kDirectories = u"Directories";
const char16_t* const kPicturesFolder = u"Pictures (Save)";

// The name with the extension the filter writes, in lower case; a name
// without an extension takes that of the filter chosen in the dialog.
CString WithFilterExtension(const CString& path, const PictureExportDlg& dialog,
                            const VorelGDI::FilterManager& filters)
{
    // The typed extension is looked up first, so it wins over the filter chosen in the dialog. The
    // suffix is what follows the last dot: "a.b.png" gives "png".
    const QFileInfo file(path.ToQString());
    QString extension = file.suffix();
    const VorelGDI::ImportFilter* filter = filters.ExportFilterFromExtension(CString(extension));
    if (!filter && extension.isEmpty()) {
        const int chosen = dialog.GetSelectedFilterIndex();
        // The index is checked against the list, since one out of range would read past its end.
        // In that case no filter is found and the path goes back unchanged, as it does for an
        // extension that no filter knows.
        if (chosen >= 0 && chosen < int(filters.GetExportFilters().size()))
            filter = &filters.GetExportFilters()[size_t(chosen)];
    }
    if (!filter)
        return path;
    QString base = path.ToQString();
    // The extra 1 is the dot. If the filter lists "jpg" first, "Page1.JPEG" loses 5 characters and
    // comes back as "Page1.jpg".
    if (!extension.isEmpty())
        base.chop(extension.size() + 1);
    // A name typed as "Page1." has an empty suffix and gets here with the dialog's filter. Its dot
    // is dropped so that the result does not have two in a row.
    while (base.endsWith(QLatin1Char('.')))
        base.chop(1);
    return CString(base + QLatin1Char('.') + filter->GetExtensions().value(0).toLower());
}

} // namespace

void FileCmdTarget::OnUpdateExportAsPicture(CCmdUI* ui)
{
    // This tests less than the command does: OnExportAsPicture also needs a tile engine with a
    // current spread, and returns quietly without them.
    ui->Enable(GetDornelDoc() && GetPageView() && GetFilterManager());
}

void FileCmdTarget::OnExportAsPicture()
{
    DornelDoc* document = GetDornelDoc();
    DornelView* view = GetPageView();
    DNFilterManager* filters = GetFilterManager();
    TileEngine* tiles = view ? view->GetTileEngine() : nullptr;
    if (!document || !view || !filters || !tiles || !tiles->GetCurrentSpread())
        return;
    AppAttributesMgr* settings = GetAppAttributes();
    // Something selected: the dialog proposes exporting it.
    const Selection* selection = view->GetSelection();
    // The setting is only ever switched on here. With nothing selected it keeps the value it had.
    if (settings && selection && selection->GetCount() > 0)
        settings->Set(CString(u"Picture Export Selected Objects"), true);
    PictureExportDlg dialog(view, CString(), CString(), OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                            true);
    dialog.SetTitle(LoadResString(IDS_EXPORT_AS_PICTURE));
    VCRegistry* user = VCAppRegistry::Instance()->GetRegistry(kUserRegistry);
    const CString folder = user ? user->GetString(CString(kDirectories), CString(kPicturesFolder)) : CString();
    if (!folder.IsEmpty())
        dialog.SetInitialDir(folder);
    if (dialog.DoModal() != IDOK)
        return;

    // Made after the dialog has closed and kept until the method returns, so it covers the export
    // itself.
    const RebuildWaitCursor wait;
    const CString chosen = dialog.GetPathName();
    // Stored before the export, so a failed one still leaves the folder remembered.
    // WithFilterExtension changes only the end of the name, so the folder is the same for both
    // paths.
    if (user)
        user->Set(CString(kDirectories), CString(kPicturesFolder),
                  CString(QFileInfo(chosen.ToQString()).absolutePath()));
    const CString path = WithFilterExtension(chosen, dialog, *filters);
    // Only a missing picture and a failed write are reported to the user. The other results are
    // listed by name rather than under a default, which lets a compiler warn when a new result is
    // not handled.
    switch (filters->ExportView(document, view, path)) {
    case DNFilterManager::ExportResult::NoPicture:
        MessageBoxService::Show(IDS_INSUFFICIENT_MEMORY, MB_OK | MB_ICONWARNING, GetMainFrame());
        break;
    case DNFilterManager::ExportResult::WriteFailed:
        MessageBoxService::Show(IDS_EXPORT_FAILED, MB_OK | MB_ICONWARNING, GetMainFrame());
        break;
    case DNFilterManager::ExportResult::Written:
    case DNFilterManager::ExportResult::NoFilter:
    case DNFilterManager::ExportResult::Cancelled:
        break;
    }
}
