#pragma once

#include <functional>

#include <vector>

#include "platform/ui/services/VCResourceDialog.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/VUIResizeDlgUtils.h"

class DocStructureTreeTessary;
class DornelDoc;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QVBoxLayout;
class WebTree;
class WebTreeHtmlPage;

// The page-range half of the publish dialogs: the site tree with check
// boxes, "Publish All Pages", the selection buttons, and the check that at
// least one page is chosen. Derived dialogs put their own controls above
// the page range (GetTopLayout) and extend Validate.
class HTMLExportBaseDlg : public VCResourceDialog, public VUIResizeDlgUtils, public VUIDlgUtils
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_PAGE_RANGE = 26850,
        IDC_PUBLISH_ALL = 27304,
        IDC_PAGE_TREE = 25165,
        IDC_TOGGLE_SELECT = 26628,
        IDC_TOGGLE_BRANCH = 26630,
        IDC_SELECT_ALL = 25166,
        IDC_SELECT_NONE = 25167,
        IDC_SITE_CHECKER = 24223,
        IDC_HELP = 9,
        IDS_NO_PAGES_SELECTED = 3978,
    };

    HTMLExportBaseDlg(DornelDoc* document, UINT templateId, int initialPage, QWidget* parent = nullptr);
    ~HTMLExportBaseDlg() override;

    // Filled by Validate: the document-wide page indices and the HTML-page
    // items to publish, in tree order.
    const std::vector<int>& GetSelectedPages() const { return m_SelectedPages; }
    const std::vector<WebTreeHtmlPage*>& GetSelectedHtmlPages() const { return m_SelectedHtmlPages; }
    bool GetPublishAll() const { return m_bPublishAll; }
    bool IsNeverPublished() const { return m_bNeverPublished; }
    DornelDoc* GetDocument() const { return m_pDocument; }
    int GetInitialPage() const { return m_nInitialPage; }

    DocStructureTreeTessary* GetPageTree() const { return m_pPageTree; }
    // A control by its id (the object name of each control).
    QWidget* GetControl(UINT id) const;

    // The Site Checker Tool button's action, installed by the Site Manager's
    // windows above this layer: opens the checker on the document; true when
    // pages were added, removed or renamed. Without one the button stays
    // disabled.
    using SiteCheckerOpener = std::function<bool(DornelDoc* document, QWidget* parent)>;
    static void SetSiteCheckerOpener(SiteCheckerOpener opener);
    void OnSiteChecker();

    // True when the selection holds at least one page or HTML-page item;
    // fills both selections. Derived dialogs call it first.
    virtual bool Validate();

    // Reads (save) or sets the controls from the fields; false when a
    // value cannot be taken.
    bool UpdateData(bool save = true);

protected:
    virtual bool DoDataExchange(bool save);
    BOOL OnInitDialog() override;
    void SetPublishAll(bool publishAll) { m_bPublishAll = publishAll; }

    // Where derived dialogs add their controls, above the page range.
    QVBoxLayout* GetTopLayout() const { return m_pTopLayout; }

    void OnPublishAll();
    void OnTreeSelectionChanged();
    void OnToggleSelect();
    void OnToggleBranch();
    void OnSelectAll();
    void OnSelectNone();

private:
    void ShowPublishAllInTree(bool publishAll);

    int m_nInitialPage;
    DornelDoc* m_pDocument;
    std::vector<int> m_SelectedPages;
    std::vector<WebTreeHtmlPage*> m_SelectedHtmlPages;
    bool m_bPublishAll = false;
    bool m_bNeverPublished;
    // The tree shows every page ticked; the marks the user had are kept.
    bool m_bShowingAll = false;
    std::vector<const WebTree*> m_ChosenNodes;
    DocStructureTreeTessary* m_pPageTree;
    QPushButton* m_pToggleBranch;
    QPushButton* m_pToggleSelect;

    QVBoxLayout* m_pTopLayout;
    QGroupBox* m_pPageRange;
    QCheckBox* m_pPublishAllBox;
    QPushButton* m_pSelectAll;
    QPushButton* m_pSelectNone;
};
