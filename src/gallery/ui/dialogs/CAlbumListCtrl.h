#pragma once

#include "platform/ui/VUIEditableListCtrl.h"

class CGalleryAlbumDlg;

// The albums of the album dialog: title and description edited in place,
// the background music chosen with the row's button. Two albums may not
// share a title, whatever its capitals.
class CAlbumListCtrl : public VUIEditableListCtrl
{
    Q_OBJECT

public:
    explicit CAlbumListCtrl(CGalleryAlbumDlg* dialog, QWidget* parent = nullptr);

protected:
    void OnButtonClick(int row, int column) override;
    void OnTidyEditControl(int row, int column, QString& text) override;

private:
    CGalleryAlbumDlg* m_pDialog;
};
