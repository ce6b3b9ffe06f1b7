#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/ui/VUIResizeDlg.h"
#include "wizard/DocTemplateSpreadCell.h"

class ColourScheme;
class DornelDoc;
class IStartupWizardHost;
class QComboBox;
class DocumentSpreadCell;
class QSlider;
class QSplitter;
class SchemeCombo;
class Spread;
class WebSiteDocPage;
class WizardCategoryHelper;

namespace VorelUiGdi {
class CGridCategoryCtrl;
}

// Picks a design template from the catalogue, shows its pages to choose
// from and, for a new site, a colour scheme. In new-site mode OK makes a
// new site of the chosen pages in the chosen scheme; in template-page mode
// OK inserts the chosen pages into the active site as one undo step.
class WebNewSiteDlg : public VUIResizeDlg, public DocTemplateSpreadCellThreadInterface
{
    Q_OBJECT

public:
    enum Mode
    {
        TemplatePage = 0,
        NewSite = 1
    };
    enum : UINT
    {
        IDD = 20289,
        IDC_DOCUMENT_GRID = 24196,
        IDC_PAGES_GRID = 24195,
        IDC_SPLITTER = 25808,
        IDC_MASTER_CHOICE = 24538,
        IDC_SCHEME_LABEL = 26892,
        IDC_SCHEME = 24539,
        IDC_ZOOM_OUT = 25960,
        IDC_ZOOM = 26706,
        IDC_ZOOM_IN = 25959,
        IDC_SELECT_ALL = 25957,
        IDC_DESELECT_ALL = 25950,
        IDC_HELP = 25809
    };
    // Master-page choices of template-page mode.
    enum MasterMode
    {
        CopyMaster = 0,
        CompareAndCopyMaster = 1,
        NoMaster = 2
    };
    static constexpr int kPageCellSize = 180;
    static constexpr int kMinZoom = 100;
    static constexpr int kMaxZoom = 450;
    static constexpr int kZoomStep = 20;

    // folderKey is the catalogue's registry key ("StartupPageWizardFolder");
    // in template-page mode, active is the site that receives the pages and
    // its scheme is applied to the template while it is shown.
    WebNewSiteDlg(const CString& folderKey, Mode mode, IStartupWizardHost& host, QWidget* parent,
                  DornelDoc* active = nullptr);
    ~WebNewSiteDlg() override;

    Mode GetMode() const { return m_nMode; }
    VorelUiGdi::CGridCategoryCtrl* GetDocumentGrid() const { return m_pDocumentGrid; }
    VorelUiGdi::CGridCategoryCtrl* GetPagesGrid() const { return m_pPagesGrid; }
    // The page cells, in grid order.
    std::vector<DocTemplateSpreadCell*> GetPageCells() const;
    SchemeCombo* GetSchemeCombo() const { return m_pSchemes; }
    QComboBox* GetMasterChoice() const { return m_pMasterChoice; }
    QSlider* GetZoomSlider() const { return m_pZoom; }
    DornelDoc* GetLoadedTemplate() const { return m_pTemplate.get(); }
    const CString& GetLoadedPath() const { return m_strLoadedPath; }
    // The new site made by OK in new-site mode; null before.
    DornelDoc* GetCreatedSite() const { return m_pCreated; }

    // Loads the template of that file (the grid's selection does this).
    bool LoadTemplate(const CString& path);
    // Selects the template of that file in the grid, which loads it.
    bool SelectTemplate(const CString& path);
    void SelectAllPages(bool selected);
    void OnZoomIn();
    void OnZoomOut();
    void SetZoom(int value);
    // The template cell size, after the slider's snap to 180.
    static int SnapZoom(int value);
    static int GetTemplateCellSize() { return s_nTemplateCellSize; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void timerEvent(QTimerEvent* event) override;
    // A page's picture has come: the next page waiting for one is drawn.
    void OnSpreadCellRendered(DocTemplateSpreadCell* cell) override;

private:
    struct TemplateEntry
    {
        CString path;
        CString title;
        // The catalogue's folder key and the folder it stands for.
        CString categoryKey;
        CString pathPrefix;
    };
    struct PageCell
    {
        DocTemplateSpreadCell* cell;
        WebSiteDocPage* node;
    };

    void FillDocumentGrid();
    void ReleaseTemplate();
    void FillSchemeCombo();
    void FillPagesGrid();
    void RedrawPageCells();
    // Draws the first page cell still waiting for its picture, after the
    // events waiting now.
    void RenderNextPageCell();
    long OnDocumentGridNotify(int code, int section, int index);
    void OnSchemeChanged();
    void OnMasterChoice();
    void OnTemplateSelected();
    void EnableControls(bool enable);
    // Remembers the expanded categories and the dialog's place, and lets
    // the template go.
    void Close();
    bool CreateSite();
    bool InsertPages();
    const TemplateEntry* FindEntry(const CString& path) const;
    // Where the template's cell stands in the left grid.
    bool FindCell(const CString& path, int& section, int& index) const;
    // The template's reference: the category key, "%" and the path
    // without the catalogue's folder.
    static CString MakeTemplateReference(const TemplateEntry& entry);

    CString m_strFolderKey;
    Mode m_nMode;
    IStartupWizardHost& m_host;
    DornelDoc* m_pActive;
    std::unique_ptr<WizardCategoryHelper> m_pCatalogue;
    std::vector<TemplateEntry> m_entries;

    VorelUiGdi::CGridCategoryCtrl* m_pDocumentGrid = nullptr;
    VorelUiGdi::CGridCategoryCtrl* m_pPagesGrid = nullptr;
    QSplitter* m_pSplitter = nullptr;
    QComboBox* m_pMasterChoice = nullptr;
    SchemeCombo* m_pSchemes = nullptr;
    QSlider* m_pZoom = nullptr;
    QWidget* m_pOpen = nullptr;

    std::unique_ptr<DornelDoc> m_pTemplate;
    CString m_strLoadedPath;
    std::vector<PageCell> m_cells;
    // The scheme chosen so far, and the schemes the combo shows.
    Kernel::CPtr<ColourScheme> m_pChosenScheme;
    std::vector<Kernel::CPtr<ColourScheme>> m_comboSchemes;
    CString m_strPreselected;
    int m_nTimer = 0;
    bool m_bInOK = false;
    DornelDoc* m_pCreated = nullptr;

    // Kept while the program runs.
    static int s_nTemplateCellSize;
    static std::map<QString, bool> s_expanded;
    static QRect s_rect;
};
