/*
 * Narrows the picture import dialog to animated GIF files and makes it open in the folder used
 * last. The constructor sets the title, the filters and the starting folder read from the user's
 * registry; DoModal writes the folder back after IDOK. Both use the same section and value name,
 * so the next dialog finds what this one stored.
 */
#include "dialogs/AnimatedGIFImportDlg.h"

#include <QFileInfo>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/mfc/DialogResults.h"

namespace {

constexpr UINT IDS_IMPORT_ANIMATED_GIF = 3415;
constexpr UINT IDS_ANIMATED_GIF_FILES = 1147;
constexpr UINT IDS_GIF_EXTENSION = 2363;
constexpr UINT IDS_DIRECTORIES = 4865;

const char16_t* const kFolderValue = u"AnimatedGifDir";

} // namespace

AnimatedGIFImportDlg::AnimatedGIFImportDlg(bool open, const CString& defaultExtension, const CString& fileName,
                                           DWORD flags)
    : PictureImportDlg(open, defaultExtension, fileName, flags, false, HideResolution | HideRaster,
                       CString(u"Picture Import Type"))
{
    SetTitle(LoadResString(IDS_IMPORT_ANIMATED_GIF));
    AddFilter(LoadResString(IDS_ANIMATED_GIF_FILES), CString(u"*.") + LoadResString(IDS_GIF_EXTENSION));
    AddAllTypesFilter();
    SetSelectedFilter(0);
    // The user's folder, else the one the installation names.
    if (VCRegistry* registry = VCAppRegistry::User()) {
        const CString folder = registry->GetString(LoadResString(IDS_DIRECTORIES), CString(kFolderValue));
        // An empty value sets no folder, so the dialog keeps its own start.
        if (!folder.IsEmpty())
            SetInitialDir(folder);
    }
}

int AnimatedGIFImportDlg::DoModal()
{
    // None of the picture settings: only the folder is remembered.
    const int result = VCFileDialog::DoModal();
    // Cancelling leaves the stored folder as it was.
    if (result == IDOK)
        if (VCRegistry* registry = VCAppRegistry::User())
            registry->Set(LoadResString(IDS_DIRECTORIES), CString(kFolderValue),
                          CString(QFileInfo(GetPathName().ToQString()).absolutePath()));
    return result;
}
