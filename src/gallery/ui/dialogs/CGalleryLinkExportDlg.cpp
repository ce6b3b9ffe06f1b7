/*
 * Lets the user pick the folder that embedded pictures are written to, starting from the image
 * set's stored folder and saving the choice back to that set.
 */
#include "gallery/ui/dialogs/CGalleryLinkExportDlg.h"

#include "gallery/objects/CGalleryObject.h"

namespace {

enum : UINT
{
    IDS_SELECT_EXPORT_FOLDER = 2725,
    IDS_EXPORT_FOLDER_FAILED = 2726,
};

} // namespace

CGalleryLinkExportDlg::CGalleryLinkExportDlg(CGalleryObject* imageSet, QWidget* parent)
    : CGalleryFolderDlg(IDD, IDC_EXPLANATION, IDS_SELECT_EXPORT_FOLDER, IDS_EXPORT_FOLDER_FAILED, imageSet,
                        imageSet ? imageSet->GetUnembedFolder() : CString(), QStringLiteral("Export"), parent)
{
    setObjectName(QStringLiteral("CGalleryLinkExportDlg"));
}

bool CGalleryLinkExportDlg::IsStandInFolder(const CString& folder) const
{
    return folder.ToQString().startsWith(QString::fromUtf16(kToOriginalFolder));
}

CString CGalleryLinkExportDlg::BrowseStart() const
{
    // The marker is no real directory, so browsing begins with an empty path instead.
    return IsStandInFolder(GetFolder()) ? CString() : GetFolder();
}

void CGalleryLinkExportDlg::StoreFolder(const CString& folder)
{
    if (GetImageSet())
        GetImageSet()->SetUnembedFolder(folder);
}
