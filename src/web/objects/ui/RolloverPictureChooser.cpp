/*
 * Runs the modal picture import dialog for its callers and fills a combo box with installed font
 * faces, keeping no state between calls.
 */
#include "web/objects/ui/RolloverPictureChooser.h"

#include <QComboBox>

#include <algorithm>

#include "dialogs/PictureImportDlg.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/mfc/DialogResults.h"

namespace {
constexpr UINT IDS_IMPORT_PICTURE = 3417;
}

namespace RolloverPictureChooser {

// Both arguments are written only after OK, so a cancelled dialog leaves the caller's values as
// they were; embed is also read beforehand to preset the box.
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

void SelectFace(QComboBox& faces, const QString& face)
{
    int found = -1;
    // The scan stops at the first match, and an empty face skips it. With "Arial" and "Courier
    // New" listed, "cour" selects row 1.
    for (int i = 0; i < faces.count() && found < 0 && !face.isEmpty(); ++i)
        if (faces.itemText(i).startsWith(face, Qt::CaseInsensitive))
            found = i;
    if (found < 0 && !face.isEmpty()) {
        faces.insertItem(0, face);
        found = 0;
    }
    faces.setCurrentIndex(std::max(found, 0));
}

} // namespace RolloverPictureChooser
