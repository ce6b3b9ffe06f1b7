#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QVector>

#include "platform/common/VCCryptoID.h"
#include "ui/panels/DNDockDialogBase.h"
#include "ui/panels/ObjectStyleHelper.h"

class CView;
class DornelDoc;
class ObStyle;
class ObjectStyleCell;
class QComboBox;
class QMenu;

namespace VorelUiGdi {
class CGridCategoryCtrl;
}

// The "Styles" tab: the object styles of one category of the active
// document (the document's and the application's sheets merged) as preview
// cells, the category's sub-categories below it. A click gives the
// selection the style as one step; a style dragged onto an object is given
// to that object; the menus delete styles and add, rename and delete
// categories.
class CStylesPropertiesDlg : public DNDockDialogBase, public ObjectStyleHelper
{
    Q_OBJECT
    DECLARE_DYNCREATE(CStylesPropertiesDlg)

public:
    static constexpr UINT IDD = 20460;
    static constexpr UINT kCommandId = 38019;
    static constexpr UINT kHelpId = 70;

    enum : UINT
    {
        IDC_CATEGORIES = 31141,
        IDC_GRID = 31010,
    };
    enum : UINT
    {
        ID_APPLY = 34894,
        ID_CONFIRM_DELETE = 34895,
        ID_COPY = 34896,
        ID_DELETE = 34897,
        ID_EDIT = 34898,
        ID_ADD_CATEGORY = 34172,
        ID_ADD_SUBCATEGORY = 34173,
        ID_DELETE_CATEGORY = 34174,
        ID_REMOVE_SUBCATEGORY = 34175,
        ID_RENAME_CATEGORY = 34176,
        ID_RENAME_SUBCATEGORY = 34177,
    };
    // The panel's notifications to the object-style commands.
    static constexpr UINT kStyleGallery = 31032;
    enum : int
    {
        kNotifyDrop = 263,
        kNotifyDragCursor = 264,
    };

    // Where a style dragged out of the grid was let go; valid while the
    // drop is being told.
    struct DroppedStyle
    {
        ObStyle* style = nullptr;
        QWidget* window = nullptr;
        QPoint screenPoint;
        // The categories that hold the style, outermost first.
        QVector<VCCryptoID> chain;
    };

    CStylesPropertiesDlg();
    ~CStylesPropertiesDlg() override;

    void RepositionControls() override;
    UINT GetCommandId() const override { return kCommandId; }
    UINT GetHelpId() const override { return kHelpId; }
    QMenu* GetTabMenu() override;

    void OnViewActivate(CView* view) override;
    void OnViewDeactivate(CView* view) override;
    void OnHint(int hint, CObject* object) override;

    // Selects the style's cell and scrolls it into view; with switching,
    // a style of another category switches the list to it first. False
    // when the style is in no category.
    bool LocateStyle(const ObStyle& style, bool switchCategory);
    // The chosen category as a chain of ids from the top.
    QVector<VCCryptoID> GetCurrentCategoryChain() const;
    bool GetDroppedStyle(DroppedStyle& drop) const;

    // The cell menu's, the tab menu's and the category commands.
    bool IsCommandEnabled(UINT id) const;
    void OnCommand(UINT id);
    // A click on a cell: the style to the selection as one step.
    void ApplyCell(ObjectStyleCell* cell, bool fromMenu);
    // The cell's context menu, its commands enabled and ticked (the caller
    // owns it; the cell becomes the menu's cell).
    QMenu* BuildCellMenu(ObjectStyleCell* cell);

    // State the tests read.
    QComboBox* GetCategoryList() const { return m_pCategories; }
    VorelUiGdi::CGridCategoryCtrl* GetGrid() const { return m_pGrid; }
    const QString& GetCurrentCategoryText() const { return m_strCurrent; }
    bool IsFilled() const { return m_bFilled; }
    ObjectStyleCell* GetMenuCell() const { return m_pMenuCell; }
    void SetMenuCell(ObjectStyleCell* cell) { m_pMenuCell = cell; }
    ObjectStyleCell* CellAt(int section, int index) const;
    ObjectStyleCell* FindCell(const VCCryptoID& style, int* section = nullptr, int* index = nullptr) const;

protected:
    BOOL OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;

private:
    DornelDoc* GetViewDocument() const;
    ObStyleSheet* GetDocumentSheet() const;
    bool HasSelection() const;
    void FillCategoryList();
    void ChooseCategory();
    void OnCategorySelected();
    void AddSection(const QString& name, const QVector<VCCryptoID>& chain);
    long OnGridNotify(int code, int section, int cell);
    void OnCellMenu(ObjectStyleCell* cell, const QPoint& screen);
    long SendToCommands(int code);
    // The style the cell stands for, as the document's sheet holds it.
    ObStyle* ResolveForDocument(ObjectStyleCell& cell);
    void DeleteStyle(ObjectStyleCell& cell);
    // The attribute editor on the cell's style: its changes (attributes,
    // name, category) as one step, the objects that use it following.
    void EditStyle(ObjectStyleCell& cell);
    // The attribute editor on a copy named "Copy of ...": on OK the copy
    // joins the chosen category as one step.
    void CopyStyle(ObjectStyleCell& cell);
    QVector<VCCryptoID> ChainOfCell(ObjectStyleCell& cell) const;
    void SelectStyleCell(const VCCryptoID& style);
    void AddCategory(bool sub);
    void RenameCategory();
    void DeleteCategory();
    VCCryptoID CurrentCategoryId() const;
    ObStyleCategory* CurrentCategoryAnywhere() const;

    CView* m_pView = nullptr;
    bool m_bFilled = false;
    bool m_bFilling = false;
    QString m_strCurrent;
    QComboBox* m_pCategories = nullptr;
    VorelUiGdi::CGridCategoryCtrl* m_pGrid = nullptr;
    // The chain of each section, in section order.
    QVector<QVector<VCCryptoID>> m_sectionChains;
    ObjectStyleCell* m_pMenuCell = nullptr;
    ObjectStyleCell* m_pDropCell = nullptr;
};
