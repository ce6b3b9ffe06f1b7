#pragma once

#include <QPoint>

#include <functional>
#include <memory>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/VUISpotlightListener.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "ui/panels/DNDockDialogBase.h"

class AlbumCollection;
class CNewAlbumDlg;
class CView;
class IAlbum;
class IAlbumImage;
class IMediaBarPageDrop;
class MediaBarOLEDropTarget;
class MediaBarGrid;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class VUISpotlightBox;

// The studio's Media Bar: the user's albums, one of them (or all) shown as
// a strip of thumbnails filtered by the search box. Pictures are added to
// the current album from files and removed from it; the strip sorts by
// name, rating or date taken. Thumbnails are dragged onto the page, and
// picture files from the desktop dropped on the strip join the album. The
// album shown is kept as "Settings"/"CurrentAlbum".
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
        IDC_ADD_FOLDER = 31126,
        IDC_ADD_TO = 31128,
        IDC_RENAME = 31167,
        ID_ADD_IMAGES = 34029,
        ID_MANAGE_TAGS = 34030,
        ID_LOCATE = 34031,
        ID_REMOVE_ALL = 34032,
        ID_REMOVE_IMAGE = 34033,
        ID_CREATE_ALBUM = 34034,
        ID_DELETE_ALBUM = 34035,
        ID_MANAGE_ALBUM = 34036,
        ID_RENAME_ALBUM = 34037,
        IDC_REMOVE_IMAGE = 31148,
        IDC_NEW_ALBUM = 31173,
        IDC_MANAGE = 31163,
        ID_SORT_FILENAME = 35043,
        ID_SORT_DATE = 35042,
        ID_SORT_RATING = 35044,
        IDS_ALL_ALBUMS = 3732,
        ID_AUTOFLOW = 31331,
        // The rating items of the Tags menu, 1 star to 5 stars.
        ID_RATING_1 = 34955,
        ID_RATING_5 = 34959,
        // Drag cursors: embedded or linked, at the picture's own resolution
        // or at 96 dpi.
        IDC_DRAG_EMBED_OWN = 17037,
        IDC_DRAG_EMBED_96 = 17038,
        IDC_DRAG_LINK_OWN = 17039,
        IDC_DRAG_LINK_96 = 17040,
        // The panel's own message: the used marks and the state again.
        WM_REFRESH_USED = 1101,
    };

    // What makes the page side of a drag for a new panel; the application
    // installs it. Without one, pictures dragged out are not placed.
    using PageDropFactory = std::function<std::unique_ptr<IMediaBarPageDrop>(CMediaBar&)>;
    static void SetPageDropFactory(PageDropFactory factory);
    static bool HasPageDropFactory();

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
    // Every picture file of a folder joins the current album.
    void OnAddFolder();
    // Takes the selected pictures out of the current album.
    void OnRemoveImages();
    // Empties the current album after the user agrees.
    void OnRemoveAll();
    // A click on the strip: with no album shown the temporary album is
    // chosen; an empty temporary album asks for pictures.
    void OnGridClick();
    // Add To: item 1 makes a new album of the temporary album's pictures;
    // item i + 1 moves them into the collection's album i. The caller owns
    // the menu.
    QMenu* BuildAddToMenu();
    void ApplyAddToChoice(UINT item);

    // The in-place rename of the current album over the combo.
    void OnRenameAlbum();
    // Accepted, the name is refused (the edit stays open) when it is
    // reserved, empty or another album's.
    void EndRename(bool accept);
    QLineEdit* GetRenameEdit() const { return m_pRename; }

    // The context menus: the album menu over the combo (and over the
    // strip while every album is shown), else the picture menu for the
    // cell at the strip's point. The caller owns the menu.
    QMenu* BuildComboMenu();
    QMenu* BuildGridMenu(const QPoint& stripPoint);
    // A command of the panel's menus.
    void OnMenuCommand(UINT id);
    int GetMenuCell() const { return m_nMenuCell; }
    // Sorts by the command's key; any other command keeps album order.
    void OnSort(UINT command);
    // The Sort menu, the command in force checked. The caller owns it.
    QMenu* BuildSortMenu();
    void RefillGrid();
    // Removes the current album from the collection after the user agrees;
    // the entry above it is shown, none for the first.
    void OnDeleteAlbum();
    // The empty picture frames of the document take the strip's pictures,
    // as one step; the count is told.
    void OnAutoFlow();

    // The Tags menu: the rating items, then the values offered by the
    // pictures shown. Each item's data is its command, or for a value its
    // index in GetTagValues plus 1. The caller owns the menu.
    QMenu* BuildTagsMenu();
    // Values of the pictures' keywords and descriptions, each once, cut to
    // 100 characters and trimmed, sorted ignoring case.
    std::vector<CString> GetTagValues() const;
    static std::vector<CString> CollectTagValues(const std::vector<IAlbumImage*>& images);
    // The chosen item's term joins the search text.
    void ApplyTagsChoice(UINT item, const std::vector<CString>& values);
    static bool IsTagKey(const CString& key);

    // A picture dragged out of the strip moves over the screen point:
    // answers its cursor, 0 outside the target view.
    long OnGridDragOver(VorelUiGdi::CGridCell* cell, const QPoint& screen, Qt::KeyboardModifiers keys);
    // It was dropped there.
    void OnGridDrop(VorelUiGdi::CGridCell* cell, const QPoint& screen, Qt::KeyboardModifiers keys);
    // The image flags a drag uses: Ctrl embeds, else Shift links; Alt
    // switches between 96 dpi and the picture's own resolution.
    static unsigned EffectiveFlags(unsigned flags, Qt::KeyboardModifiers keys);
    static UINT DragCursorFor(unsigned flags);

    void OnViewActivate(CView* view) override;
    void OnViewDeactivate(CView* view) override;
    CView* GetTargetView() const { return m_pTargetView; }
    IMediaBarPageDrop* GetPageDrop() const { return m_pPageDrop.get(); }
    MediaBarOLEDropTarget* GetFileDropTarget() const { return m_pFileDropTarget.get(); }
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
    QPushButton* GetAddFolderButton() const { return m_pAddFolder; }
    QPushButton* GetAddToButton() const { return m_pAddTo; }
    UINT GetSortCommand() const { return m_nSortCommand; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnAlbumChosen();
    long OnGridNotify(const VorelUiGdi::CGridCtrl::Notify& notify);
    void ShowTagsMenu();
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
    QPushButton* m_pAddFolder;
    QPushButton* m_pAddTo;
    CView* m_pTargetView = nullptr;
    std::unique_ptr<IMediaBarPageDrop> m_pPageDrop;
    std::unique_ptr<MediaBarOLEDropTarget> m_pFileDropTarget;
    bool m_bAutoFlowRunning = false;
    QLineEdit* m_pRename;
    int m_nMenuCell = -1;
};
