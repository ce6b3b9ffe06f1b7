#pragma once

#include <QStringList>

#include <array>
#include <memory>

#include "dialogs/object/FillsCmdHelper.h"
#include "platform/mfc/CRect.h"
#include "ui/panels/DNDockDialogSwatches.h"
#include "ui/panels/SwatchesPanelLink.h"

class CView;
class DornelDoc;
class FillTable;
class QLabel;
class QMenu;
class QPushButton;
class VUIUnitEdit;

namespace VorelGDI {
class CFill;
}

namespace VorelUiGdi {
class CGridCtrl;
class FlexiDlgButton;
} // namespace VorelUiGdi

// The "Swatches" tab: galleries of fills as a grid of swatches (the
// document's palette, a palette file, the gradients and the bitmap fills).
// A click applies the swatch to the selection's fill, line or text (the
// pressed target), a swatch dragged onto an object becomes its fill, and
// the context menu adds, edits and deletes swatches. The Colour panel drives
// it through SwatchesPanelLink, so that both keep one target.
class CSwatchPropertiesDlg : public DNDockDialogSwatches, public FillsCmdHelper, public SwatchesPanelLink
{
    Q_OBJECT
    DECLARE_DYNCREATE(CSwatchPropertiesDlg)

public:
    static constexpr UINT IDD = 20461;
    static constexpr UINT kCommandId = 38020;
    static constexpr UINT kHelpId = 167;

    enum : UINT
    {
        IDC_FILL = 31333,
        IDC_LINE = 31334,
        IDC_TEXT = 31335,
        IDC_PALETTE = 31336,
        IDC_PUBLICATION = 31337,
        IDC_GRADIENT = 31338,
        IDC_BITMAP = 31339,
        IDC_SEPARATOR = 31340,
        IDC_SCHEME_MANAGER = 31341,
        IDC_GRID = 31150,
        IDC_SCHEME_GRID = 31180,
        IDC_TINT = 24767,
        IDC_TINT_LABEL = 27069,
    };
    // The panel's commands.
    enum : UINT
    {
        ID_LARGE_SWATCHES = 34179,
        ID_LIST_VIEW = 34180,
        ID_SMALL_SWATCHES = 34181,
        ID_TINY_SWATCHES = 34182,
        ID_FULL_SIZE_SWATCHES = 34178,
        ID_NEW_SWATCH = 34154,
        ID_DELETE_SWATCH = 34158,
        ID_EDIT_SWATCH = 34159,
        ID_ADD = 34395,
        ID_ADD_CATEGORY = 34394,
        ID_DELETE_CATEGORY = 34403,
        ID_DELETE = 34404,
        ID_EDIT = 34405,
        ID_GRADIENT_LINEAR = 1124,
        ID_GRADIENT_CONICAL = 1126,
        ID_BITMAP_CATEGORY_FIRST = 1224,
        ID_BITMAP_CATEGORY_LAST = 1324,
        ID_PALETTE_FIRST = 1824,
        ID_PALETTE_LAST = 1924,
    };
    enum Target : int
    {
        kFillTarget = 0,
        kLineTarget = 1,
        kTextTarget = 2,
    };
    enum Gallery : int
    {
        kNoGallery = -1,
        kPublicationPalette = 0,
        kPaletteFile = 1,
        kGradient = 2,
        kBitmap = 3,
    };

    CSwatchPropertiesDlg();
    ~CSwatchPropertiesDlg() override;

    // Panel base.
    void RepositionControls() override;
    UINT GetCommandId() const override { return kCommandId; }
    UINT GetHelpId() const override { return kHelpId; }
    QMenu* GetTabMenu() override;
    void RefreshColours() override;
    bool IsSwatchSize(int kind) const override;
    bool IsSwatchCommandEnabled(UINT id) const override { return IsCommandEnabled(id); }
    void OnSwatchCommand(UINT id) override { OnCommand(id); }

    // Hints.
    void OnViewActivate(CView* view) override;
    void OnViewDeactivate(CView* view) override;
    void OnHint(int hint, CObject* object) override;

    // What the Colour panel asks of this one.
    // Adds a solid colour that is not a scheme colour to the document's
    // palette unless it is there already, and selects its swatch. With the
    // keep-last flag clear, a colour this panel added on its own since the
    // document became active is replaced rather than kept.
    void AddColourToPalette(const VorelGDI::CFill& fill);
    void AddColourToPalette(const VorelGDI::CColour& colour) override;
    void SetKeepLast(bool keep) { m_bKeepLast = keep; }
    bool GetKeepLast() const { return m_bKeepLast; }
    // Selects the swatch of the fill: null deselects, a none fill selects
    // the first cell, a palette colour its cell.
    void SelectFill(const VorelGDI::CFill* fill) override;
    void ShowTargetFill(const VorelGDI::CFill* fill, const CRect& bounds);
    void ShowTargetFill(const VorelGDI::CFill* fill) override;
    // The three bars from the selection's fills; a target without a fill is
    // disabled. Nothing before the panel is initialised.
    void SetTargetBars(const VorelGDI::CFill* fill, const CRect& fillBounds, const VorelGDI::CFill* line,
                       const CRect& lineBounds, const VorelGDI::CFill* text, const CRect& textBounds);
    void SetTargetBars(const VorelGDI::CFill* fill, const VorelGDI::CFill* line, const VorelGDI::CFill* text,
                       const CRect& bounds) override;
    int GetShade() const override;
    void SetShade(int shade) override;
    void SelectTargetFill() override { ChooseTarget(kFillTarget); }
    void SelectTargetLine() override { ChooseTarget(kLineTarget); }
    void SelectTargetText() override { ChooseTarget(kTextTarget); }
    void SetFillButtonImage(int image) override;
    // Enables or disables the Gradient and Bitmap galleries; disabling the
    // shown one shows the Publication Palette instead.
    void EnableCategoryButtons(bool enable) override;
    void MarkDirty() override { m_bDirty = true; }

    // For the tutorial player: the first bitmap category's command, and the
    // command that loads a palette by its name.
    static UINT GetFirstBitmapCategoryCommand() { return ID_BITMAP_CATEGORY_FIRST; }
    UINT GetPaletteCommand(const CString& name) const;

    // The commands of the panel and its menus.
    void OnCommand(UINT id);
    bool IsCommandEnabled(UINT id) const;

    // State the tests read.
    int GetTarget() const { return m_nTarget; }
    int GetGallery() const { return m_nGallery; }
    int GetGradientKind() const { return m_nGradientKind; }
    VorelUiGdi::CGridCtrl* GetGrid() const { return m_pGrid; }
    VorelUiGdi::FlexiDlgButton* GetTargetButton(int target) const { return m_targets[std::size_t(target)]; }
    VorelUiGdi::FlexiDlgButton* GetGalleryButton(int gallery) const
    {
        return m_galleries[std::size_t(gallery)];
    }
    const QStringList& GetPaletteNames() const { return m_paletteNames; }
    FillTable& GetLoadedPalette() { return *m_pPalette; }
    const CString& GetLoadedPaletteName() const { return m_strPaletteName; }
    void SetContextItem(int item) { m_nContextItem = item; }
    // The gallery's table, or null (the Bitmap gallery has its own).
    FillTable* GetGalleryTable() const;

    // Choosing a target, a gallery, a gradient kind, a bitmap category and
    // loading a palette, as the buttons and menus do.
    void ChooseTarget(int target);
    void ChooseGallery(int gallery, bool menuPart = false);
    void LoadPalette(const CString& name);
    void RefillGrid();
    // The context menu at the grid item (-1 for none); null without one.
    QMenu* BuildContextMenu(int item);

protected:
    BOOL OnInitDialog() override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    using GallerySize = CellSize;
    DornelDoc* GetViewDocument() const;
    void ListPaletteNames();
    void SelectTargetSwatch();
    void OnSwatchChosen(int item);
    long OnGridNotify(int code, int item);
    void ApplyChosenFill(const VorelGDI::CFill& fill);
    std::unique_ptr<VorelGDI::CFill> FillOfItem(int item);
    void SetSwatchSize(int size, bool list);
    void ReadSettings();
    void WriteSettings();
    void UpdateGalleryEnabling();
    void OnTintChanged();
    void ShowGalleryMenu(int gallery);
    void AddSwatch();
    void EditSwatch();
    void DeleteSwatch();

    CView* m_pView = nullptr;
    bool m_bViewActive = false;
    int m_nTarget = kFillTarget;
    int m_nGallery = kNoGallery;
    int m_nGradientKind = 0;
    int m_nBitmapCategory = 0;
    int m_nContextItem = -1;
    bool m_bKeepLast = false;
    bool m_bSelecting = false;
    bool m_bAdding = false;
    bool m_bDirty = false;
    bool m_bCategoriesEnabled = true;
    // The colour this panel added on its own to the active document's
    // palette, while it is that palette's last entry.
    std::unique_ptr<VorelGDI::CFill> m_pAutoAdded;
    DornelDoc* m_pAutoAddedDocument = nullptr;
    QStringList m_paletteNames;
    CString m_strPaletteFolder;
    std::unique_ptr<FillTable> m_pPalette;
    CString m_strPaletteName;
    std::unique_ptr<VorelGDI::CFill> m_pNoneFill;
    std::unique_ptr<VorelGDI::CFill> m_pLastChosen;
    std::array<GallerySize, 4> m_sizes;
    std::array<VorelUiGdi::FlexiDlgButton*, 3> m_targets{};
    std::array<VorelUiGdi::FlexiDlgButton*, 4> m_galleries{};
    VorelUiGdi::FlexiDlgButton* m_pSeparator = nullptr;
    VorelUiGdi::CGridCtrl* m_pGrid = nullptr;
    VorelUiGdi::CGridCtrl* m_pSchemeGrid = nullptr;
    QPushButton* m_pSchemeManager = nullptr;
    VUIUnitEdit* m_pTint = nullptr;
    QLabel* m_pTintLabel = nullptr;
};
