#pragma once

#include <QRect>

#include <array>
#include <memory>
#include <vector>

#include "platform/ui/services/VCResourceDialog.h"
#include "platform/ui/VUIResizeDlgUtils.h"

class CView;
class DornelDoc;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
class VUIModalIdleHook;
class VUIPageTree;
class WebSiteManagerPage;

// The Site Manager: a tree of pages, a band naming the chosen page, the
// page itself and four buttons the page captions. The dialog changes
// nothing itself; each page writes its edits when it is left and at Close.
class WebSiteManager : public VCResourceDialog, public VUIResizeDlgUtils
{
    Q_OBJECT

public:
    static constexpr UINT kTemplateId = 20700;
    static constexpr int kTree = 25538;
    static constexpr int kHeaderBand = 25537;
    static constexpr int kPageArea = 25536;
    static constexpr int kButton1 = 26695;
    static constexpr int kButton2 = 26696;
    static constexpr int kButton3 = 26697;
    static constexpr int kButton4 = 26698;
    static constexpr int kClose = 24452;
    static constexpr int kHelp = 57670;
    static constexpr int kMinimumHeight = 380;
    static constexpr UINT kNoPage = 0;

    enum GroupItem
    {
        PagePropertiesGroup = 0,
        MasterPagePropertiesGroup = 1,
        NavigationGroup = 2,
    };

    WebSiteManager(DornelDoc* document, CView* view, int currentSpreadIndex, int pageType, QWidget* parent = nullptr);
    ~WebSiteManager() override;

    bool WasPageDeleted() const { return m_bPageDeleted; }
    void SetPageDeleted(bool deleted) { m_bPageDeleted = deleted; }

    // The template of the page type; -1 the page shown last; 0 for none.
    UINT PageTypeToTemplateId(int pageType) const;
    // The master page the General page holds chosen for the page with the
    // spread number, not yet applied: 0 for none, the master's index + 1,
    // -1 without a General page or a row for it.
    int GetChosenMasterIndex(int spreadKey) const;
    void SelectPageById(UINT templateId);
    QTreeWidgetItem* AddPage(WebSiteManagerPage* page, QTreeWidgetItem* parent);

    DornelDoc* GetDocument() const { return m_pDocument; }
    CView* GetView() const { return m_pView; }
    WebSiteManagerPage* GetCurrentPage() const { return m_pCurrentPage; }
    const std::vector<std::unique_ptr<WebSiteManagerPage>>& GetPages() const { return m_Pages; }
    QPushButton* GetPageButton(int id) const;
    QPushButton* GetCloseButton() const { return m_pClose; }
    QPushButton* GetHelpButton() const { return m_pHelp; }
    VUIPageTree* GetTree() const { return m_pTree; }
    QWidget* GetHeaderBand() const { return m_pHeaderBand; }
    QWidget* GetPageArea() const { return m_pPageArea; }
    QTreeWidgetItem* GetGroupItem(GroupItem group) const { return m_GroupItems[group]; }

    // The process-wide memory of the dialog.
    static UINT GetLastPageId();
    static void ResetRemembered();

    // The idle pass of the modal loop: the current page's idle update.
    void OnKickIdle();
    // Close and the window's close box.
    void OnClose();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    // Creates the pages the site has, in tree order, through AddPage.
    virtual void CreatePages();
    void SetGroupItem(GroupItem group, QTreeWidgetItem* item) { m_GroupItems[group] = item; }

    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPages();
    bool OnSelChanging(QTreeWidgetItem* from, QTreeWidgetItem* to);
    void OnSelChanged(QTreeWidgetItem* item);
    void LayoutCurrentPage();
    void PaintHeaderBand(QWidget& band);
    void OnPageButton(int index);
    void OnHelp();
    static WebSiteManagerPage* PageOf(QTreeWidgetItem* item);
    static QWidget* FirstFocusable(QWidget* page);

    DornelDoc* m_pDocument;
    CView* m_pView;
    int m_nCurrentSpreadIndex;
    bool m_bInitialised = false;
    bool m_bPageDeleted = false;
    std::array<QTreeWidgetItem*, 3> m_GroupItems{};
    int m_nPageType;
    UINT m_nPageToReselect;
    std::vector<std::unique_ptr<WebSiteManagerPage>> m_Pages;
    WebSiteManagerPage* m_pCurrentPage = nullptr;
    VUIPageTree* m_pTree = nullptr;
    QWidget* m_pPageArea = nullptr;
    QWidget* m_pHeaderBand = nullptr;
    std::array<QPushButton*, 4> m_PageButtons{};
    QPushButton* m_pClose = nullptr;
    QPushButton* m_pHelp = nullptr;
    std::unique_ptr<VUIModalIdleHook> m_pIdleHook;
    bool m_bClosing = false;
};
