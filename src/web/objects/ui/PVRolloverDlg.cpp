/*
 * Wraps a file dialog whose starting folder and embed check box come from the application settings
 * in the constructor and go back there in DoModal.
 */
#include "web/objects/ui/PVRolloverDlg.h"

#include <QFileInfo>

#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/mfc/DialogResults.h"
#include "settings/AppAttributesMgr.h"

namespace {
constexpr UINT kFilterName = 2091;
constexpr UINT kAllFiles = 61442;
const CString kEmbedSetting(u"Penvale Rollover Embed");
const CString kFolderSetting(u"Penvale Rollover Dir");
} // namespace

PVRolloverDlg::PVRolloverDlg() : PVRolloverDlg(CString(u"&Embed graphic files"))
{
}

PVRolloverDlg::PVRolloverDlg(const CString& embedLabel)
    : VCFileDialog(true, CString(u"html"), CString(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST)
{
    SetTitle(CString(u"Open"));
    AddFilter(LoadResString(kFilterName), CString(u"*.html"));
    AddFilter(LoadResString(kAllFiles), CString(u"*.*"));
    bool embed = false;
    CString folder;
    // Without a settings object the box starts clear and no folder is set, so the dialog still
    // works.
    if (AppAttributesMgr* settings = GetAppAttributes()) {
        settings->Get(kEmbedSetting, embed);
        settings->Get(kFolderSetting, folder);
    }
    SetCheckBox(embedLabel, embed);
    if (!folder.IsEmpty())
        SetInitialDir(folder);
}

int PVRolloverDlg::DoModal()
{
    const int result = VCFileDialog::DoModal();
    // Any result but OK, or an empty path, returns before the settings are written, so the stored
    // values survive a cancel.
    if (result != IDOK || GetPathName().IsEmpty())
        return result;
    if (AppAttributesMgr* settings = GetAppAttributes()) {
        settings->Set(kEmbedSetting, GetEmbed());
        // Only the folder is kept, in the form ToUNC gives it.
        settings->Set(kFolderSetting, VCFileName::ToUNC(CString(QFileInfo(GetPathName().ToQString()).absolutePath())));
    }
    return result;
}
