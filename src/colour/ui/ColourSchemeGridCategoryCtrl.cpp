/*
 * Fills a category grid with scheme cells and turns the grid's notifications into the
 * schemeSelected signal or a load by the tab. The constructor routes them to OnNotify. The scheme
 * getters go through the selected cell, so they give null when the selection is empty or isn't a
 * scheme cell.
 */
#include "colour/ui/ColourSchemeGridCategoryCtrl.h"

#include "colour/ui/ColourSchemeDesignerDlgSchemeTab.h"
#include "ui/previews/ColourSchemeCell.h"

ColourSchemeGridCategoryCtrl::ColourSchemeGridCategoryCtrl(QWidget* parent) : CGridCategoryCtrl(parent)
{
    SetCellStyle(VorelUiGdi::CGridCategoryCell::kListStyle);
    SetCellSize(0, ColourSchemeCell::GetRowHeight(true));
    SetNotifyHandler([this](CGridCategoryCtrl&, const Notify& notify) { return OnNotify(notify); });
}

int ColourSchemeGridCategoryCtrl::AddCategory(const QString& name)
{
    return AddSection(name);
}

ColourSchemeCell* ColourSchemeGridCategoryCtrl::AddScheme(int category, ColourScheme* scheme)
{
    auto* cell = new ColourSchemeCell(scheme, true);
    // A negative index means the grid took no cell, and the caller gets null.
    if (AddCell(category, cell) < 0)
        return nullptr;
    // The grid gives every cell its style; the scheme rows are list rows.
    cell->SetCellStyle(VorelUiGdi::CGridCategoryCell::kListStyle);
    return cell;
}

ColourSchemeCell* ColourSchemeGridCategoryCtrl::GetSelectedSchemeCell() const
{
    return dynamic_cast<ColourSchemeCell*>(GetSelectedCell());
}

ColourScheme* ColourSchemeGridCategoryCtrl::GetSelectedScheme() const
{
    const ColourSchemeCell* cell = GetSelectedSchemeCell();
    return cell ? cell->GetScheme() : nullptr;
}

void ColourSchemeGridCategoryCtrl::SelectSchemeCell(const ColourSchemeCell* cell)
{
    int section = -1;
    int index = -1;
    // A cell this grid doesn't hold clears the selection, just as null does.
    if (cell && FindCell(cell, section, index))
        SelectCell(section, index);
    else
        ClearSelection();
}

long ColourSchemeGridCategoryCtrl::OnNotify(const Notify& notify)
{
    switch (notify.code) {
    case GCN_SELCHANGE:
        emit schemeSelected();
        return 0;
    case GCN_DBLCLK:
        // A double click does nothing in a list without a tab, or on a cell of another type.
        if (m_pTab && dynamic_cast<ColourSchemeCell*>(notify.pCell))
            m_pTab->OnLoad();
        return 0;
    default:
        return 0;
    }
}
