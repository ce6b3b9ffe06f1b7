#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "platform/mfc/CString.h"
#include "print/PrintEngine.h"
#include "platform/ui/AlbumWnd.h"
#include "wizard/CPreviewDialogBase.h"
#include "wizard/OpenSiteHistory.h"

class DornelDoc;
class WizardStatusBarCtrl;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class QSplitter;
class QTabBar;
class QToolButton;
class VUIExplorerTreeCtrl;
class QTreeWidget;
class QTreeWidgetItem;

// The page on which the user picks a saved site to open: a folder tree or
// the history of recently used sites on the left, the sites of the chosen
// folder or history group on the right as thumbnails or details, with a
// sort order, a file-type filter and zoom. It answers the chosen path and
// whether the site is to open as a new untitled one; the caller opens it.
// It prints a chosen site itself, through the print dialog.
class StartupWizardOpen : public CPreviewDialogBase, public PrintEngine
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20453,
        IDC_OPEN = 24979,
        IDC_CLEAR_HISTORY = 24446,
        IDC_THUMBNAILS = 26832,
        IDC_DETAILS = 26827,
        IDC_DOCUMENTS_LABEL = 26831,
        IDC_ZOOM_IN = 27651,
        IDC_ZOOM_OUT = 27653,
        IDC_ZOOM_SLIDER = 27649,
        IDC_TOOLBAR_OPEN = 25897,
        IDC_TOOLBAR_PRINT = 26190,
        IDC_TOOLBAR_PDF = 26090,
        IDC_TOOLBAR_SORT = 26728,
        IDC_TOOLBAR_FILTER = 24970,
        IDC_TABS = 27004,
        IDC_FOLDERS = 24581,
        IDC_HISTORY = 25134,
        IDC_ALBUM = 24959,
        ID_OPEN = 35414,
        ID_OPEN_UNTITLED = 35415,
        ID_PRINT = 35416,
        ID_PUBLISH_PDF = 35417,
        ID_SORT_ASCENDING = 35418,
        ID_SORT_CREATED = 35419,
        ID_SORT_DESCENDING = 35420,
        ID_SORT_MODIFIED = 35421,
        ID_SORT_NAME = 35422,
        ID_SORT_PAGES = 35423,
        ID_SORT_SIZE = 35424,
        ID_SORT_TYPE = 35425,
        ID_FILTER_DOCUMENTS = 31325,
        ID_FILTER_DOCUMENTS_AND_OLDER = 31326,
        ID_FILTER_PDF = 31327,
        ID_FILTER_OLD_DOCUMENTS = 31328,
        ID_FILTER_TEMPLATES = 31329,
    };
    // The album's sort types.
    using enum VorelUiGdi::Album::AlbumWnd::SortType;
    // Levels of detail as the settings keep them: 2 thumbnails, 3 details.
    enum : int
    {
        kThumbnails = 2,
        kDetails = 3
    };
    static constexpr int kMinWidth = 600;
    static constexpr int kMinHeight = 392;

    explicit StartupWizardOpen(QWidget* parent = nullptr);
    ~StartupWizardOpen() override;

    // The result: the site chosen, and whether it opens as a new untitled
    // site.
    const CString& GetPath() const { return m_strPath; }
    bool GetOpenAsUntitled() const { return m_bOpenAsUntitled; }

    // The comma-separated extensions of a filter index (placeholders
    // expanded), and whether a file passes them (letter case ignored).
    static QString FilterPattern(int index);
    static bool PassesFilter(const QString& path, const QString& pattern);
    // The folder the page opens at: "Directories"/"BrowserDir" when it
    // names a folder that is there, else the documents folder, written
    // back.
    static QString ReadStartFolder();

    int GetFilterIndex() const { return m_nFilterIndex; }
    int GetSortType() const;
    bool GetSortAscending() const;
    int GetLevelOfDetail() const { return m_nLevelOfDetail; }
    // The paths the album shows, in its order.
    QStringList GetAlbumPaths() const;
    // The preview read for the album's row; null while it has none.
    QImage GetAlbumPreview(int row) const;
    QTreeWidget* GetHistoryTree() const { return m_pHistory; }
    VUIExplorerTreeCtrl* GetFolderTree() const { return m_pFolders; }
    QTabBar* GetTabs() const { return m_pTabs; }
    const std::vector<OpenSiteHistory>& GetHistoryBuckets() const { return m_history; }

    // The handlers of the page's commands (the buttons and menus reach
    // them).
    void OnOpen(bool templateCheck);
    // Prints the chosen site, opened once and kept for the next print.
    void OnPrint();
    void OnClearHistory();
    void OnTabChange();
    void ShowFolder(const QString& folder);
    void OnSortCommand(UINT id);
    void OnFilterCommand(UINT id);
    void SetLevelOfDetail(int level);
    void ZoomIn();
    void ZoomOut();
    // The menus the buttons open, filled and checked as they open them.
    std::unique_ptr<QMenu> MakeSortMenu();
    std::unique_ptr<QMenu> MakeFilterMenu();
    std::unique_ptr<QMenu> MakeOpenMenu();

    DornelDoc* GetPrintDocument() override;

protected:
    BOOL OnInitDialog() override;
    std::unique_ptr<VCPrintDevice> CreatePrintDevice(const VCPrintChoices& choices) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildHistory();
    void FillFromFolder(const QString& folder);
    void FillFromHistoryItem(QTreeWidgetItem* item);
    void RefillFromVisibleTree();
    void AddFileItem(const QString& path);
    void ShowContextMenu(const QPoint& global);
    QString SelectedFile() const;
    void OnSelectionChanged() override;
    void ApplyZoom(int zoom);
    void SaveState();
    void TrackButtonMenu(QToolButton* button, QMenu& menu);

    CString m_strPath;
    bool m_bOpenAsUntitled = false;
    // The site last printed from here.
    std::unique_ptr<DornelDoc> m_pPrintDocument;
    int m_nFilterIndex = 0;
    QString m_strFilterPattern;
    int m_nLevelOfDetail = kThumbnails;
    int m_nZoom = 50;
    QString m_strStartFolder;
    std::vector<OpenSiteHistory> m_history;

    QSplitter* m_pSplitter = nullptr;
    QTabBar* m_pTabs = nullptr;
    VUIExplorerTreeCtrl* m_pFolders = nullptr;
    QTreeWidget* m_pHistory = nullptr;
    QToolButton* m_pThumbnails = nullptr;
    QToolButton* m_pDetails = nullptr;
    QToolButton* m_pToolbarOpen = nullptr;
    QToolButton* m_pToolbarPrint = nullptr;
    QToolButton* m_pToolbarPdf = nullptr;
    QToolButton* m_pToolbarSort = nullptr;
    QToolButton* m_pToolbarFilter = nullptr;
    QToolButton* m_pZoomIn = nullptr;
    QToolButton* m_pZoomOut = nullptr;
    QSlider* m_pSlider = nullptr;
    QPushButton* m_pOpen = nullptr;
    QPushButton* m_pClearHistory = nullptr;
    WizardStatusBarCtrl* m_pSizeGrip = nullptr;
};
