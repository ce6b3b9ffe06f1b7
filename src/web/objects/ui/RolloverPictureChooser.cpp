#include "web/objects/ui/RolloverPictureChooser.h"

#include "dialogs/PictureImportDlg.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/mfc/DialogResults.h"

namespace {
constexpr UINT IDS_IMPORT_PICTURE = 3417;
}

namespace RolloverPictureChooser {

bool Choose(bool& embed, CString& path)
{
    PictureImportDlg dialog(true, CString(), CString(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, true,
                            PictureImportDlg::HideResolution | PictureImportDlg::HideRaster,
                            CString(u"Picture Import Type"));
    dialog.SetTitle(LoadResString(IDS_IMPORT_PICTURE));
    dialog.SetEmbed(embed);
    if (dialog.DoModal() != IDOK)
        return false;
    embed = dialog.GetEmbed();
    path = dialog.GetPathName();
    return true;
}

QStringList InstalledFaceNames()
{
    QStringList families;
    for (const VCFont& font : VCInstalledFonts::GetAll())
        families << font.GetFaceName().ToQString();
    families.removeDuplicates();
    families.sort(Qt::CaseInsensitive);
    return families;
}

} // namespace RolloverPictureChooser
