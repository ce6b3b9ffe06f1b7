#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class CAlbum;
class IAlbum;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "New Album" and "Manage Album": a name and the album's pictures with
// their placement. It edits a working album of its own (a new one, or a
// copy of the managed one); OK hands it to the collection or carries its
// changes over to the managed album, Cancel throws it away.
class CNewAlbumDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20288,
        IDC_NAME = 24049,
        IDC_LIST = 25196,
        IDC_ADD_IMAGES = 25573,
        IDC_ADD_FOLDER = 25572,
        IDC_REMOVE = 25605,
        IDC_PLACEMENT = 24518,
    };
    enum Column
    {
        PathColumn = 0,
        FileNameColumn = 1,
        PlacementColumn = 2,
    };

    // Null creates a new album, named UntitledN.
    explicit CNewAlbumDlg(IAlbum* album, QWidget* parent = nullptr);
    ~CNewAlbumDlg() override;

    // After OK: the new album, or the managed one.
    IAlbum* GetAlbum() const;
    IAlbum* GetWorkingAlbum() const;
    // Before the dialog runs: the other album's pictures join the new one.
    void AddImagesFrom(IAlbum& album);
    void AddPictureRow(const CString& path, bool at96Dpi, bool embed);
    void OnAddImages();
    // Every picture file of a folder gets a row; a new album not yet named
    // by the user takes the folder's name (made free with a number).
    void OnAddFolder();
    void OnRemove();
    // A click on a cell: the Placement column opens the Embed/Link choice
    // over it.
    void OnCellClicked(QTreeWidgetItem* row, int column);
    void OnPlacementChosen(int index);
    void OnColumnClicked(int column);
    bool IsNameAccepted() const;

    static CString DefaultName();

    QLineEdit* GetNameEdit() const { return m_pName; }
    QTreeWidget* GetList() const { return m_pList; }
    QComboBox* GetPlacementCombo() const { return m_pPlacement; }
    QPushButton* GetOkButton() const { return m_pOk; }
    QPushButton* GetRemoveButton() const { return m_pRemove; }
    QPushButton* GetAddFolderButton() const { return m_pAddFolder; }
    bool HasDefaultName() const { return m_bDefaultName; }
    bool IsDescending() const { return m_bDescending; }
    int GetSortColumn() const { return m_nSortColumn; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    CString RowPath(const QTreeWidgetItem* row) const;
    void UpdateCommandStates();
    void Sort();

    CAlbum* m_pWorking;
    IAlbum* m_pManaged;
    IAlbum* m_pResult = nullptr;
    bool m_bDefaultName;
    bool m_bManaging;
    QLineEdit* m_pName;
    QTreeWidget* m_pList;
    QComboBox* m_pPlacement;
    QPushButton* m_pAdd;
    QPushButton* m_pAddFolder;
    QPushButton* m_pRemove;
    QPushButton* m_pOk = nullptr;
    QTreeWidgetItem* m_pEditedRow = nullptr;
    int m_nSortColumn = 0;
    bool m_bDescending = false;
};
