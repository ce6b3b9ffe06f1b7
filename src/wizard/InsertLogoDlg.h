#pragma once

#include <QRect>

#include <memory>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/ui/VUIResizeDlg.h"
#include "wizard/DocTemplateSpreadCell.h"

class ColourScheme;
class DornelDoc;
class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QSplitter;
class SchemeCombo;
class Spread;
class WizardCategoryHelper;

namespace VorelUiGdi {
class CGridCategoryCtrl;
}

// Picks a logo: a logo template on the left, one of its pages (each holds
// one logo) on the right, and optionally a colour set that recolours the
// previews and the inserted logo. The dialog owns the template document;
// the caller copies the chosen page's logo before it goes.
class InsertLogoDlg : public VUIResizeDlg, public DocTemplateSpreadCellThreadInterface
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20217,
        IDC_DOCUMENT_GRID = 24196,
        IDC_PAGES_GRID = 24195,
        IDC_SPLITTER = 25808,
        IDC_SCHEME = 24539,
        IDC_APPLY_SCHEME = 24498,
        IDC_ZOOM = 26706,
        IDC_ZOOM_IN = 25959,
        IDC_ZOOM_OUT = 25960,
        IDC_HELP = 25809
    };
    static constexpr int kMinCell = 50;
    static constexpr int kMaxCell = 450;
    static constexpr int kDefaultCell = 100;
    static constexpr int kZoomStep = 20;

    // registryKey names the catalogues of the logo templates ("LogoWizard").
    InsertLogoDlg(DornelDoc* site, const CString& registryKey, QWidget* parent);
    ~InsertLogoDlg() override;

    // Results, after Open.
    DornelDoc* GetTemplateDocument() const { return m_pTemplate.get(); }
    // The spread of the chosen page cell: the cell keeps its spread, as
    // blank pages get no cell and cell numbers are not spread numbers.
    Spread* GetChosenSpread() const { return m_pChosenSpread; }
    // The scheme to recolour the logo with; null with the box cleared.
    ColourScheme* GetChosenScheme() const { return m_pChosenScheme.get(); }
    const CString& GetChosenIdentifier() const { return m_strChosenIdentifier; }

    // Templates as the previews their files keep, by catalogue category.
    VorelUiGdi::CGridCategoryCtrl* GetDocumentGrid() const { return m_pDocumentGrid; }
    VorelUiGdi::CGridCategoryCtrl* GetPagesGrid() const { return m_pPagesGrid; }
    // The page cells in grid order; the chosen one is the grid's selection.
    std::vector<DocTemplateSpreadCell*> GetPageCells() const;
    // Makes that page cell the chosen one (-1: none).
    void SelectPageCell(int index);
    SchemeCombo* GetSchemeCombo() const { return m_pSchemes; }
    QCheckBox* GetApplyScheme() const { return m_pApply; }
    QSlider* GetZoomSlider() const { return m_pZoom; }
    int GetCellSize() const { return m_nCellSize; }
    const CString& GetLoadedPath() const { return m_strLoadedPath; }

    // Loads the template of that file; false, and the former one kept, when
    // it does not open.
    bool LoadTemplate(const CString& path);
    bool SelectTemplate(const CString& path);
    // Slider positions 95 to 104 snap to 100.
    void SetCellSize(int size);
    void OnZoomIn();
    void OnZoomOut();
    void OnApplySchemeChanged();
    void Recolour();
    // The splitter dragged to this position: the colour set's box and its
    // check box move with the pages grid's edge, kept inside the dialog.
    void OnSplitterMoved(int position);
    QSplitter* GetSplitter() const { return m_pSplitter; }
    // Where the last dialog of the run closed; invalid before the first.
    static QRect GetRememberedRect() { return s_rememberedRect; }
    static void ForgetRememberedRect() { s_rememberedRect = QRect(); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnSize(int width, int height) override;
    void timerEvent(QTimerEvent* event) override;
    // A page's picture has come: the next one waiting is drawn.
    void OnSpreadCellRendered(DocTemplateSpreadCell* cell) override;

private:
    struct TemplateEntry
    {
        CString path;
        CString title;
        CString identifier;
    };

    void FillDocumentGrid();
    void FillSchemeCombo();
    void FillPagesGrid();
    void RedrawPageCells();
    void RenderNextPageCell();
    void OnTemplateSelected();
    // The colour-set controls at their place for the dialog's size, moved
    // by the splitter's drag.
    void PlaceSchemeControls();
    DornelDoc& PagesSource() const;
    const TemplateEntry* FindEntry(const CString& path) const;

    DornelDoc* m_pSite;
    CString m_strRegistryKey;
    int m_nCellSize = kDefaultCell;
    bool m_bTemplateReady = false;
    // The box was cleared because the template had no colour sets.
    bool m_bColourSetForcedOff = false;
    bool m_bApplyColourSet = true;
    std::unique_ptr<WizardCategoryHelper> m_pCatalogue;
    std::vector<TemplateEntry> m_entries;
    std::unique_ptr<DornelDoc> m_pTemplate;
    CString m_strLoadedPath;
    std::vector<DocTemplateSpreadCell*> m_cells;
    std::vector<Kernel::CPtr<ColourScheme>> m_comboSchemes;
    Kernel::CPtr<ColourScheme> m_pChosenScheme;
    Spread* m_pChosenSpread = nullptr;
    CString m_strChosenIdentifier;
    CString m_strPreselected;
    int m_nTimer = 0;

    // The splitter's drag since the dialog opened, and where its handle
    // was last.
    int m_nSplitterShift = 0;
    int m_nSplitterPosition = -1;
    QRect m_applyStart, m_schemesStart;
    int m_nStartWidth = 0;
    static QRect s_rememberedRect;

    QSplitter* m_pSplitter = nullptr;
    QLabel* m_pPrompt = nullptr;
    VorelUiGdi::CGridCategoryCtrl* m_pDocumentGrid = nullptr;
    VorelUiGdi::CGridCategoryCtrl* m_pPagesGrid = nullptr;
    SchemeCombo* m_pSchemes = nullptr;
    QCheckBox* m_pApply = nullptr;
    QSlider* m_pZoom = nullptr;
    QPushButton* m_pOpen = nullptr;
};
