/*
 * Holds the steps by which a picture name typed or browsed for becomes a picture resource.
 * BrowseNavBarPicture puts a path into the combo, IsAcceptedNavBarPictureName judges the name, and
 * ChooseNavBarPicture reuses the starting picture or imports the file.
 */
#include "web/navbars/ui/ScriptNavBarPictureChoice.h"

#include <QComboBox>
#include <QFileInfo>

#include "dialogs/PictureImportDlg.h"
#include "document/DornelDoc.h"
#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/Types.h"

namespace {
constexpr UINT IDS_IMPORT_PICTURE = 3417;
constexpr UINT IDS_WEB_SECTION = 4880;

bool IsFile(const CString& name)
{
    return !name.IsEmpty() && QFileInfo(name.ToQString()).isFile();
}
} // namespace

bool IsAcceptedNavBarPictureName(const CString& name, bool embed, const VorelGDI::DocResource* start)
{
    if (name.IsEmpty() || IsFile(name))
        return true;
    return embed && start && start->IsEmbedded() && start->GetFileName() == name;
}

Kernel::CPtr<VorelGDI::DocResource> ChooseNavBarPicture(DornelDoc* document, const CString& name, bool embed,
                                                        VorelGDI::DocResource* start)
{
    // Tested before the file is looked for, so an embedded picture is kept even when its file no
    // longer exists.
    if (start && start->GetFileName() == name && start->IsEmbedded() == embed)
        return Kernel::CPtr<VorelGDI::DocResource>(start);
    IFilterManager* filters = ModelServices::GetFilterManager();
    // An empty name ends here too, as IsFile refuses it.
    if (!IsFile(name) || !filters)
        return nullptr;
    return filters->ImportResource(name, document ? document->GetResourceManager() : nullptr, embed);
}

bool BrowseNavBarPicture(QComboBox& combo, bool& embed, QWidget*)
{
    PictureImportDlg dialog(true, CString(), CString(combo.currentText()), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                            true, 0, CString(u"Picture Import Type"));
    dialog.SetTitle(LoadResString(IDS_IMPORT_PICTURE));
    dialog.ShowEmbedOption(true, embed);
    dialog.SetEmbed(embed);
    if (dialog.DoModal() != IDOK)
        return false;
    const QString path = dialog.GetPathName().ToQString();
    // Matches by prefix and without regard to case, so the entry found may differ from the path.
    int found = combo.findText(path, Qt::MatchStartsWith);
    if (found < 0) {
        combo.addItem(path);
        found = combo.count() - 1;
    }
    combo.setCurrentIndex(found);
    // Comes after setCurrentIndex, which would otherwise leave the entry's own text in the edit
    // field.
    combo.setEditText(path);
    embed = dialog.GetEmbed();
    return true;
}

CString NavBarPictureHistorySection()
{
    return LoadResString(IDS_WEB_SECTION);
}
