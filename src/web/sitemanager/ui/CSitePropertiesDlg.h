#pragma once

#include "ui/panels/DNDockDialogBase.h"

class CustomListCtrl;
class DornelDoc;
class QLabel;
class QMenu;
class QToolButton;
class VUIAutoSplitter;
class WebImageTreeView;
class WebTree;
namespace VorelUiGdi {
class FlexiDlgButton;
}

// The "Site" studio tab: the site's master pages as thumbnails in a
// collapsible area, and below them the site tree of pages, HTML pages and
// offsite links. Pages are added, deleted, cloned and reordered here, and a
// master page dragged onto a page becomes its master; every change is one
// undoable step.
class CSitePropertiesDlg : public DNDockDialogBase
{
    Q_OBJECT
    DECLARE_DYNCREATE(CSitePropertiesDlg)

public:
    static constexpr UINT IDD = 20445;
    static constexpr UINT kCommandId = 38011;
    static constexpr UINT kHelpId = 88;
    enum : UINT
    {
        IDC_CAPTION = 25335,
        IDC_MASTER_LIST = 31183,
        IDC_SITE_TREE = 31184,
        IDC_MASTER_HEADER = 31333,
        IDC_ADD_PAGE = 31334,
        IDC_DELETE_PAGE = 31335,
        IDC_SITE_STRUCTURE = 31336,
        IDC_SEPARATOR = 31338,
        IDC_ADD_MASTER = 31339,
        IDC_DELETE_MASTER = 31340,
        IDC_MASTER_MANAGER = 31341,
        IDC_MOVE_UP = 31342,
        IDC_MOVE_DOWN = 31343,
        IDC_MAKE_CHILD = 31344,
        IDC_MAKE_PARENT = 31345,
        IDC_SHOW_FILENAMES = 31059,
    };
    // Commands of the tab's buttons and menus.
    enum : UINT
    {
        ID_SPLITTER_MOVED = 1824,
        ID_MASTER_MANAGER = 34168,
        ID_SITE_STRUCTURE = 34169,
        ID_NEW_BLANK_PAGE = 34859,
        ID_NEW_OFFSITE_LINK = 34861,
        ID_NEW_TEMPLATE_PAGE = 34862,
        ID_MASTER_ADD_NEW = 35031,
        ID_MASTER_COPY = 35032,
        ID_MASTER_DELETE = 35033,
        ID_MASTER_MANAGER_MENU = 35034,
        ID_MASTER_PROPERTIES = 35035,
        ID_MASTER_VIEW = 35036,
        ID_DOWNLOAD_TIME = 35332,
        ID_CLONE_PAGE = 35373,
        ID_COLLAPSE_ALL = 35374,
        ID_DELETE_PAGE = 35375,
        ID_EXPAND_ALL = 35377,
        ID_INSERT_PAGE = 35379,
        ID_INSERT_OFFSITE_LINK = 35380,
        ID_PREVIEW_IN_WINDOW = 35381,
        ID_PAGE_PROPERTIES = 35382,
        ID_SHOW_PAGE = 35383,
        // The Insert menu's template pages, which run the template dialog.
        ID_INSERT_TEMPLATE_PAGE = 34666,
    };
    static constexpr int kMinPaneHeight = 78;
    static constexpr int kRowHeight = 24;
    static constexpr int kSplitterHeight = 6;
    static constexpr int kSeparatorHeight = 3;
    static constexpr int kBottomRow = 26;
    static constexpr LONG kHintShowFileNames = 71;

    CSitePropertiesDlg();
    ~CSitePropertiesDlg() override;

    void RepositionControls() override;
    UINT GetCommandId() const override { return kCommandId; }
    UINT GetHelpId() const override { return kHelpId; }
    QMenu* GetTabMenu() override;
    void RefreshColours() override;

    void OnViewActivate(CView* view) override;
    void OnViewDeactivate(CView* view) override;
    void OnHint(int hint, CObject* object) override;
    // The document and view the tab shows, for the site tree too.
    DornelDoc* GetDocument() override { return m_pDocument; }
    CView* GetView() override { return m_pView; }
    void OnDocumentActivated(DornelDoc* document);
    void OnDocumentDeactivated();

    // Runs a command of the tab's buttons and menus; false for one it does
    // not run (disabled now, or not its own).
    bool OnCommand(UINT id);
    // Whether the command can run now.
    bool IsCommandEnabled(UINT id) const;

    void UpdateMoveButtons();
    void ToggleMasterArea();
    void OnSplitterMoved(int diff);
    void AddBlankPage();
    // "Insert Page...": the page sheet's new-page form at the selected node.
    void InsertPage();
    // "Page Properties...": the sheet of the selected page, HTML page or
    // offsite link.
    void EditSelectedProperties();
    void AddTemplatePages();
    void InsertOffsiteLink();
    void DeletePage();
    void ClonePage();
    void AddMasterPage();
    void DeleteMasterPage(bool fromButton);
    void ShowMasterPage(int index);
    void RefreshMasterList(bool keepSelection);
    void ToggleShowFileNames();
    // The add-page button: with the menu part, the menu's choice first.
    void OnAddPageButton(bool fromMenuPart, UINT menuChoice = 0);

    // The menus, adjusted (the caller owns them).
    QMenu* BuildMasterMenu(bool onItem);
    QMenu* BuildAddPageMenu();

    DornelDoc* GetActiveDocument() const { return m_pDocument; }
    WebImageTreeView* GetTree() const { return m_pTree; }
    CustomListCtrl* GetMasterList() const { return m_pMasterList; }
    VUIAutoSplitter* GetSplitter() const { return m_pSplitter; }
    QToolButton* GetMasterHeader() const { return m_pMasterHeader; }
    QToolButton* GetShowFileNamesButton() const { return m_pShowFileNames; }
    VorelUiGdi::FlexiDlgButton* GetButton(UINT id) const;
    bool IsMasterAreaExpanded() const { return m_bMasterExpanded; }
    int GetMasterListHeight() const { return m_nMasterListHeight; }
    UINT GetLastAddChoice() const { return m_nLastAddChoice; }

protected:
    BOOL OnInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    VorelUiGdi::FlexiDlgButton* MakeButton(UINT id, int image, UINT tooltip, bool moveStrip = false,
                                           int style = 0);
    void RunMenuChoice(QMenu* menu, const QPoint& global);
    void OnMasterContextMenu(int index, const QPoint& global);
    int MasterRowWidth() const;

    DornelDoc* m_pDocument = nullptr;
    CView* m_pView = nullptr;
    WebImageTreeView* m_pTree;
    VorelUiGdi::FlexiDlgButton* m_pAddMaster;
    VorelUiGdi::FlexiDlgButton* m_pMasterManager;
    VorelUiGdi::FlexiDlgButton* m_pDeleteMaster;
    VorelUiGdi::FlexiDlgButton* m_pAddPage;
    VorelUiGdi::FlexiDlgButton* m_pSiteStructure;
    VorelUiGdi::FlexiDlgButton* m_pDeletePage;
    VorelUiGdi::FlexiDlgButton* m_pMoveUp;
    VorelUiGdi::FlexiDlgButton* m_pMoveDown;
    VorelUiGdi::FlexiDlgButton* m_pMakeChild;
    VorelUiGdi::FlexiDlgButton* m_pMakeParent;
    QToolButton* m_pMasterHeader;
    QToolButton* m_pShowFileNames;
    QWidget* m_pSeparator;
    VUIAutoSplitter* m_pSplitter;
    CustomListCtrl* m_pMasterList;
    QLabel* m_pCaption;
    QPixmap m_MoveStrip;
    bool m_bMasterExpanded = false;
    // While a key is handed to the tree; what the tree leaves comes back.
    bool m_bSendingKey = false;
    int m_nMasterListHeight = 0;
    UINT m_nLastAddChoice = ID_NEW_BLANK_PAGE;
};
