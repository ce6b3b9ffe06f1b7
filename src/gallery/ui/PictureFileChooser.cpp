/*
 * Runs the import dialog modally and packs its outcome into one value: the picked paths and the
 * album flags made from its two options.
 */
#include "gallery/ui/PictureFileChooser.h"

#include "dialogs/PictureImportDlg.h"
#include "model/resources/IAlbumImage.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_IMPORT_PICTURE = 3417;

} // namespace

PictureFileChooser::Chosen PictureFileChooser::Choose(const CString& startFolder)
{
    PictureImportDlg dialog(true, CString(), CString(), OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST,
                            true, 0, CString(u"Picture Import Type"));
    dialog.SetTitle(LoadResString(IDS_IMPORT_PICTURE));
    if (!startFolder.IsEmpty())
        dialog.SetInitialDir(startFolder);
    Chosen chosen;
    // Cancel returns the untouched Chosen, with no paths and flags 0.
    if (dialog.DoModal() != 1)
        return chosen;
    dialog.GetPathNames(chosen.paths);
    // Each option adds its own bit: embed alone gives 1, both together 1 | 2 = 3.
    chosen.flags = (dialog.GetEmbed() ? unsigned(IAlbumImage::Embed) : 0u) |
                   (dialog.GetUseResolution() ? unsigned(IAlbumImage::PlaceAt96Dpi) : 0u);
    return chosen;
}
