#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/Types.h"
#include "web/sitemanager/ui/WebSiteManagerPage.h"

class QLineEdit;
class QPushButton;
class QTreeWidgetItem;
class WebFileManagerTree;
class WebSiteDirectory;

// The File page: the site's published files in their folders. The user
// makes, renames, moves (by dragging) and deletes folders, adds files to
// the site and removes them, picks the folders of generated pictures and
// scripts and keeps folders from search engines; every change is one undo
// step made at once.
class WebSiteManagerFile : public WebSiteManagerPage
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20706;
    static constexpr int kNewFolder = 25802;
    static constexpr int kDelete = 24628;
    static constexpr int kRename = 26326;
    static constexpr int kMove = 25635;
    static constexpr int kAddFile = 24030;
    static constexpr int kDescription = 27387;
    // The popup's commands.
    enum Command
    {
        CmdNewFolder = 35330,
        CmdAddSiteResource = 35326,
        CmdDelete = 35328,
        CmdRename = 35331,
        CmdMove = 35329,
        CmdImagesFolder = 35342,
        CmdScriptsFolder = 35344,
        CmdStopIndexing = 35327,
    };
    static constexpr UINT IdsRemoveResource = 0;
    static constexpr UINT IdsFailedToLoad = 2381;
    // The site's search-engine flag that asks for a robots file.
    static constexpr int kRobotsFlag = 4;

    WebSiteManagerFile(DornelDoc* document, CView* view, int currentSpreadIndex, WebSiteManager* manager);
    ~WebSiteManagerFile() override;

    WebFileManagerTree* GetTree() const { return m_pTree; }
    QPushButton* GetButton(int id) const;
    QLineEdit* GetDescriptionEdit() const { return m_pDescription; }

    BOOL OnPageShow() override;
    BOOL OnPageHide() override;
    void ShowPageButtons(bool show) override;
    void EnablePageButtons(bool enable) override;
    // Display shows the selected file's source; Modify opens its editor and
    // rebuilds the rows of what it publishes.
    void OnPageButton1() override;
    void OnPageButton2() override;
    void ShowHelp() override {}
    QWidget* GetFocusControl() override;
    QWidget* GetLastFocusControl() override;

    // The operations of the buttons and the popup, on a row.
    QTreeWidgetItem* NewFolder(QTreeWidgetItem* row);
    void DeleteFileItem(QTreeWidgetItem* row);
    void AddSiteResources(QTreeWidgetItem* row);
    // Asks for the folder, then moves the row's file there; the moved row.
    QTreeWidgetItem* MoveFileItem(QTreeWidgetItem* row);
    void SetImagesFolder(QTreeWidgetItem* row);
    void SetScriptsFolder(QTreeWidgetItem* row);
    void ToggleFolderIndexing(QTreeWidgetItem* row);
    void RunCommand(int command, QTreeWidgetItem* row);
    // Whether the popup offers the command for the row, and whether it is
    // enabled and checked there.
    bool IsCommandOffered(int command, QTreeWidgetItem* row) const;
    bool IsCommandEnabled(int command, QTreeWidgetItem* row) const;
    bool IsCommandChecked(int command, QTreeWidgetItem* row) const;
    void UpdateButtons();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a row stood for, kept while the page is hidden.
    struct RememberedFolder
    {
        WebSiteDirectory* folder = nullptr;
        bool expanded = false;
    };
    void RememberState();
    void RestoreState();
    void RunFolderCommand(QTreeWidgetItem* row, int operation);

    WebFileManagerTree* m_pTree;
    QLineEdit* m_pDescription;
    std::vector<QPushButton*> m_Buttons;
    std::vector<RememberedFolder> m_RememberedFolders;
    bool m_bRememberedSelection = false;
    WebSiteDirectory* m_pSelectedFolder = nullptr;
    CString m_strSelectedName;
};
