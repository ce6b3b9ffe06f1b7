#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/VUISpotlightListener.h"
#include "ui/panels/DNDockDialogBase.h"

class AlbumCollection;
class CNewAlbumDlg;
class IAlbum;
class MediaBarGrid;
class QComboBox;
class QMenu;
class QPushButton;
class VUISpotlightBox;

// The studio's Media Bar: the user's albums, one of them (or all) shown as
// a strip of thumbnails filtered by the search box. Pictures are added to
// the current album from files and removed from it; the strip sorts by
// name, rating or date taken. The album shown is kept as
// "Settings"/"CurrentAlbum".
class CMediaBar : public DNDockDialogBase, public VUISpotlightListener
{
    Q_OBJECT
    DECLARE_DYNCREATE(CMediaBar)

public:
    static constexpr UINT kCommandId = 38013;
    enum : UINT
    {
        IDD = 20263,
        IDC_ALBUM_COMBO = 31164,
        IDC_SEARCH = 31165,
        IDC_GRID = 31166,
        IDC_SORT = 31168,
        IDC_ADD_IMAGE = 31127,
        IDC_REMOVE_IMAGE = 31148,
        IDC_NEW_ALBUM = 31173,
        IDC_MANAGE = 31163,
        ID_SORT_FILENAME = 35043,
        ID_SORT_DATE = 35042,
        ID_SORT_RATING = 35044,
        IDS_ALL_ALBUMS = 3732,
        // The panel's own message: the used marks and the state again.
        WM_REFRESH_USED = 1101,
    };

    CMediaBar();
    ~CMediaBar() override;

    void RepositionControls() override;
    UINT GetCommandId() const override { return kCommandId; }
    void OnHint(int hint, CObject* object) override;
    void OnSpotlightChanged(VUISpotlightBox* box) override;

    // Null while "All Albums" is shown.
    IAlbum* GetCurrentAlbum() const;
    void SelectAlbumByName(const CString& name);
    // The combo's entries again: every album's name, then "All Albums".
    void FillAlbumCombo();
    void UpdatePanelState();
    // Asks for files and adds them to the current album.
    void OnAddImages();
    // Takes the selected pictures out of the current album.
    void OnRemoveImages();
    void OnSort(UINT command);
    // The album dialog for a new album, or for the current one.
    void OnCreateAlbum();
    void OnManageAlbum();

    QComboBox* GetAlbumCombo() const { return m_pCombo; }
    VUISpotlightBox* GetSearchBox() const { return m_pSearch; }
    MediaBarGrid* GetGrid() const { return m_pGrid; }
    QPushButton* GetSortButton() const { return m_pSort; }
    QPushButton* GetAddImageButton() const { return m_pAddImage; }
    QPushButton* GetRemoveImageButton() const { return m_pRemoveImage; }
    QPushButton* GetNewAlbumButton() const { return m_pNewAlbum; }
    QPushButton* GetManageButton() const { return m_pManage; }
    UINT GetSortCommand() const { return m_nSortCommand; }

protected:
    bool event(QEvent* event) override;

private:
    void OnAlbumChosen();
    // Runs the album dialog; after OK its album is listed and shown.
    void ShowAlbumOf(CNewAlbumDlg& dialog);

    UINT m_nSortCommand = 0;
    AlbumCollection* m_pCollection;
    VUISpotlightBox* m_pSearch;
    QComboBox* m_pCombo;
    MediaBarGrid* m_pGrid;
    QPushButton* m_pSort;
    QPushButton* m_pAddImage;
    QPushButton* m_pRemoveImage;
    QPushButton* m_pNewAlbum;
    QPushButton* m_pManage;
    QMenu* m_pSortMenu;
};
