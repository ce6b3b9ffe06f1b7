/*
 * Supplies the shared folder dialog with its texts and the image set's current scan folder, and
 * stores the chosen folder back in the set.
 */
#include "gallery/ui/dialogs/CGalleryTwainExportDlg.h"

#include "gallery/objects/CGalleryObject.h"

namespace {

enum : UINT
{
    IDS_SELECT_TWAIN_FOLDER = 7100,
    IDS_TWAIN_FOLDER_FAILED = 7101,
};

} // namespace

CGalleryTwainExportDlg::CGalleryTwainExportDlg(CGalleryObject* imageSet, QWidget* parent)
    : CGalleryFolderDlg(IDD, IDC_EXPLANATION, IDS_SELECT_TWAIN_FOLDER, IDS_TWAIN_FOLDER_FAILED, imageSet,
                        imageSet ? imageSet->GetTwainExportDir() : CString(), QString(), parent)
{
    setObjectName(QStringLiteral("CGalleryTwainExportDlg"));
}

// Without an image set there is nowhere to keep the folder, and it is dropped.
void CGalleryTwainExportDlg::StoreFolder(const CString& folder)
{
    if (GetImageSet())
        GetImageSet()->SetTwainExportDir(folder);
}
