#pragma once

#include <QRect>

#include "platform/ui/services/VCResourceDialog.h"

class CView;
class DornelDoc;
class QCheckBox;
class QPushButton;
class QTreeWidgetItem;
class WebSiteDragDropTreeCtrl;
class WebTree;

// "Site Structure": the site's page tree, reordered, nested and un-nested
// here, with pages and offsite links inserted, any node's properties
// edited, nodes deleted and pages shown. Every change is its own undoable
// step at once; Close only closes.
class WebSiteStructureDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20699,
        IDC_TREE = 27544,
        IDC_MOVE_DOWN = 26691,
        IDC_MOVE_UP = 26692,
        IDC_MAKE_CHILD = 26689,
        IDC_MAKE_PARENT = 26690,
        IDC_SHOW_FILENAMES = 26694,
        IDC_INSERT_PAGE = 24573,
        IDC_OFFSITE_LINK = 24577,
        IDC_AS_CHILD = 27543,
        IDC_PROPERTIES = 25631,
        IDC_DELETE = 26318,
        IDC_VIEW_PAGE = 25074,
        IDC_HELP = 57670,
        IDS_DELETE_OFFSITE_LINK = 4795,
        HelpId = 91,
    };
    // The image of each kind of row.
    enum Image
    {
        SiteImage = 0,
        PageImage = 1,
        LinkImage = 2,
        HomeImage = 3,
        HtmlPageImage = 4,
    };
    static constexpr int kImageRole = Qt::UserRole + 1;
    static constexpr long kHintShowFileNames = 71;

    WebSiteStructureDlg(DornelDoc* document, CView* view, QWidget* parent = nullptr);
    ~WebSiteStructureDlg() override;

    void FillTree();
    void UpdateButtons();
    // The four move buttons.
    void OnMoveDown();
    void OnMoveUp();
    void OnMakeChild();
    void OnMakeParent();
    void OnInsertPage();
    void OnOffsiteLink();
    void OnProperties();
    void OnDelete();
    void OnViewPage();
    void OnToggleFileNames();
    // Deletes the node as one step after asking: an offsite link with a
    // question, a page or HTML page through the delete page dialog; false
    // when the user declines.
    static bool DeleteNode(DornelDoc* document, WebTree* node, QWidget* parent);
    // Moves the item's node; false when refused.
    bool Transfer(QTreeWidgetItem* item, QTreeWidgetItem* target, bool asChild, bool first);

    WebSiteDragDropTreeCtrl* GetTree() const { return m_pTree; }
    QTreeWidgetItem* GetRootItem() const { return m_pRoot; }
    QTreeWidgetItem* FindItem(const WebTree* node) const;
    // The selected row's node (null for the site's row or none).
    WebTree* GetSelectedNode() const;
    bool SelectNode(const WebTree* node);
    QPushButton* GetButton(UINT id) const;
    QCheckBox* GetAsChildBox() const { return m_pAsChild; }

protected:
    BOOL OnInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;
    void OnCancel() override;

private:
    void AddNodes(QTreeWidgetItem* parent, WebTree* first);
    void SetRowLook(QTreeWidgetItem* item, WebTree* node);
    bool IssueMove(WebTree* moved, WebTree* target, bool asChild, bool first);
    void AfterMove(WebTree* moved);

    DornelDoc* m_pDocument;
    CView* m_pView;
    WebTree* m_pPreselect = nullptr;
    bool m_bShowFileNames = false;
    WebSiteDragDropTreeCtrl* m_pTree = nullptr;
    QTreeWidgetItem* m_pRoot = nullptr;
    QCheckBox* m_pAsChild = nullptr;
    std::vector<QPushButton*> m_Buttons;
};
