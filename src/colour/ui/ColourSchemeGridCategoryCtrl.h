#pragma once

#include <QString>

#include "platform/ui/grids/CGridCategoryCtrl.h"

class ColourScheme;
class ColourSchemeCell;
class ColourSchemeDesignerDlgSchemeTab;

// A list of colour schemes under their categories, one detailed scheme
// cell to a row. A double click loads the scheme into the designer's tab
// (when the list belongs to one); a change of the selected cell is told by
// schemeSelected.
class ColourSchemeGridCategoryCtrl : public VorelUiGdi::CGridCategoryCtrl
{
    Q_OBJECT

public:
    explicit ColourSchemeGridCategoryCtrl(QWidget* parent = nullptr);

    void SetTab(ColourSchemeDesignerDlgSchemeTab* tab) { m_pTab = tab; }
    // A category whose cells are the large scheme rows.
    int AddCategory(const QString& name);
    // A cell for the scheme at the end of the category (it keeps the
    // scheme alive while it stands).
    ColourSchemeCell* AddScheme(int category, ColourScheme* scheme);
    ColourSchemeCell* GetSelectedSchemeCell() const;
    ColourScheme* GetSelectedScheme() const;
    // Selects the cell and scrolls it into view; null clears the selection.
    void SelectSchemeCell(const ColourSchemeCell* cell);

signals:
    void schemeSelected();

private:
    long OnNotify(const Notify& notify);

    ColourSchemeDesignerDlgSchemeTab* m_pTab = nullptr;
};
