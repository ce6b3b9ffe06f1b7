/*
 * Forwards the music button of an album row to the owning dialog and keeps album titles unique
 * while they are edited in place.
 */
#include "gallery/ui/dialogs/CAlbumListCtrl.h"

#include "gallery/ui/dialogs/CGalleryAlbumDlg.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

enum : UINT
{
    IDS_DUPLICATE_TITLE = 2102,
};

} // namespace

CAlbumListCtrl::CAlbumListCtrl(CGalleryAlbumDlg* dialog, QWidget* parent)
    : VUIEditableListCtrl(parent), m_pDialog(dialog)
{
    setObjectName(QString::number(CGalleryAlbumDlg::IDC_LIST));
}

void CAlbumListCtrl::OnButtonClick(int row, int column)
{
    if (column == CGalleryAlbumDlg::ColMusic && m_pDialog)
        m_pDialog->ChooseMusic(row);
}

void CAlbumListCtrl::OnTidyEditControl(int row, int column, QString& text)
{
    if (column != CGalleryAlbumDlg::ColTitle)
        return;
    // The edited row is skipped, or an unchanged title would clash with itself. Renaming "Spring"
    // to "summer" beside "Summer" warns once and puts "Spring" back through text.
    for (int other = 0; other < topLevelItemCount(); ++other)
        if (other != row && GetCellText(other, column).compare(text, Qt::CaseInsensitive) == 0) {
            MessageBoxService::Show(IDS_DUPLICATE_TITLE, MB_OK | MB_ICONWARNING, this);
            text = GetCellText(row, column);
            return;
        }
}
