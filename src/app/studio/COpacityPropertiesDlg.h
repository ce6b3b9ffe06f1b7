#pragma once

#include <array>
#include <memory>

#include "dialogs/object/FillsCmdHelper.h"
#include "platform/mfc/CString.h"
#include "ui/panels/DNDockDialogSwatches.h"

class CView;
class DornelDoc;
class FillTable;
class QMenu;

namespace VorelGDI {
class CFill;
}

namespace VorelUiGdi {
class CGridCtrl;
class FlexiDlgButton;
} // namespace VorelUiGdi

// The "Transparency" tab: the application's transparencies in three
// categories (flat, gradient and picture) as a grid of swatches. A click
// gives the selected objects the transparency, a swatch dragged onto an
// object gives it to that object, and the menus add, edit and delete
// swatches.
class COpacityPropertiesDlg : public DNDockDialogSwatches, public FillsCmdHelper
{
    Q_OBJECT
    DECLARE_DYNCREATE(COpacityPropertiesDlg)

public:
    static constexpr UINT IDD = 20300;
    static constexpr UINT kCommandId = 38010;
    static constexpr UINT kHelpId = 192;

    enum : UINT
    {
        IDC_SOLID = 31333,
        IDC_GRADIENT = 31334,
        IDC_BITMAP = 31335,
        IDC_GRID = 31157,
    };
    enum : UINT
    {
        ID_NEW_SWATCH = 34154,
        ID_DELETE_SWATCH = 34158,
        ID_EDIT_SWATCH = 34159,
        ID_LARGE_SWATCHES = 34179,
        ID_LIST_VIEW = 34180,
        ID_SMALL_SWATCHES = 34181,
        ID_ADD = 2852,
        ID_DELETE = 2853,
        ID_EDIT = 2854,
        ID_FOLDER_FIRST = 1224,
        ID_FOLDER_LAST = 1324,
    };
    enum Category : int
    {
        kSolid = 0,
        kGradient = 1,
        kBitmap = 2,
    };
    // The panel's notifications to the transparency commands.
    enum : UINT
    {
        kNotifyApply = 257,
        kNotifyDrop = 258,
        kNotifyDragCursor = 260,
    };

    COpacityPropertiesDlg();
    ~COpacityPropertiesDlg() override;

    void RepositionControls() override;
    UINT GetCommandId() const override { return kCommandId; }
    UINT GetHelpId() const override { return kHelpId; }
    QMenu* GetTabMenu() override;
    void RefreshColours() override;
    bool IsSwatchSize(int kind) const override;
    bool IsSwatchCommandEnabled(UINT id) const override;
    void OnSwatchCommand(UINT id) override;

    void OnViewActivate(CView* view) override;
    void OnViewDeactivate(CView* view) override;
    void OnHint(int hint, CObject* object) override;

    // The buttons, the menus and the context menu's commands.
    void OnCommand(UINT id);
    void ChooseCategory(int category, bool menuPart = false);
    void Refill();
    // The context menu at the grid cell (-1 for none); null without one.
    QMenu* BuildContextMenu(int cell);
    // The folder menu of the Bitmap button.
    QMenu* BuildFolderMenu();

    // State the tests read.
    int GetCategory() const { return m_nCategory; }
    int GetCellSize(int category) const { return m_sizes[std::size_t(category)].size; }
    // The size the grid's cells were last fitted to.
    int GetShownCellSize() const { return m_nShownSize; }
    bool IsListShown(int category) const { return m_sizes[std::size_t(category)].list; }
    int GetFolderNumber() const { return m_nFolder; }
    const CString& GetFolderName() const { return m_strFolder; }
    int GetPendingCell() const { return m_nPending; }
    void SetPendingCell(int cell) { m_nPending = cell; }
    VorelUiGdi::CGridCtrl* GetGrid() const { return m_pGrid; }
    VorelUiGdi::FlexiDlgButton* GetCategoryButton(int category) const
    {
        return m_buttons[std::size_t(category)];
    }
    // The table of the Solid or Gradient category; null for Bitmap.
    FillTable* GetCategoryTable() const;
    // The transparency of the grid cell (the caller owns it): the empty
    // transparency for the first Gradient or Bitmap cell, a picture loaded
    // for the active document in the Bitmap category (null without one).
    std::unique_ptr<VorelGDI::CFill> TransparencyOfCell(int cell);

protected:
    BOOL OnInitDialog() override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    using CategorySize = CellSize;
    DornelDoc* GetViewDocument() const;
    // The number a cell carries: 0 for the empty transparency, 1 upwards
    // for the entries in order.
    int NumberOfCell(int cell) const;
    bool CanTakeTransparency() const;
    void MarkSelection();
    long OnGridNotify(int code, int cell);
    void OnCellClicked(int cell);
    void SendToCommands(UINT code, void* data, long* result = nullptr);
    void SetCategorySize(int size, bool list);
    void FitCells();
    void SelectFolder(int number);
    void AddSwatch();
    void EditSwatch();
    void DeleteSwatch();
    void ReadSettings();
    void WriteSettings();

    CView* m_pView = nullptr;
    bool m_bViewActive = false;
    int m_nCategory = kSolid;
    int m_nFolder = 0;
    CString m_strFolder;
    int m_nPending = -1;
    int m_nShownSize = 0;
    bool m_bMarking = false;
    std::array<CategorySize, 3> m_sizes;
    std::array<VorelUiGdi::FlexiDlgButton*, 3> m_buttons{};
    VorelUiGdi::CGridCtrl* m_pGrid = nullptr;
};
