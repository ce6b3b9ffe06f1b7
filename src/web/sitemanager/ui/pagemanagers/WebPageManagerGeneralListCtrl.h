#pragma once

#include <array>

#include "web/sitemanager/ui/pagemanagers/WebBaseManagerGeneralListCtrl.h"

// The General list of the site's pages: navigation, alignment, master page
// and size; a page height typed above the limit becomes 1000.
class WebPageManagerGeneralListCtrl : public WebBaseManagerGeneralListCtrl
{
    Q_OBJECT

public:
    enum Column
    {
        PageColumn = 0,
        NavigationColumn = 1,
        AlignmentColumn = 2,
        MasterColumn = 3,
        WidthCol = 4,
        HeightCol = 5,
        ColumnCount = 6,
    };
    static constexpr int kHeightOverMaximum = 1000;

    explicit WebPageManagerGeneralListCtrl(QWidget* parent = nullptr);

    static std::array<int, ColumnCount>& ColumnWidths();

    void CreateColumns() override;
    void AddPageRow(int row, const CString& name, int image, int level, WebSiteDocPage* node) override;
    void AddMasterPageRow(int row, const CString& name, int image, Spread* masterSpread) override {}
    void BeginApply(CmdTransaction& transaction) override;
    void ApplyChanges(CmdTransaction& transaction) override;
    bool CanApplyComboChange(int row, int column, CellState* cells, bool fromFooter, QComboBox* combo) override;
    void UpdateFooter(int column) override;

    // The master chosen in the row: 0 for "(none)", else its index + 1.
    int GetChosenMasterIndex(int row) const;
    // The master page on the spread's first layer; null when none.
    static Spread* FirstLayerMaster(Spread* spread);

protected:
    int WidthColumn() const override { return WidthCol; }
    int HeightColumn() const override { return HeightCol; }
    int HeightOverMaximum() const override { return kHeightOverMaximum; }
    int CompareColumn(int column, const GeneralData& a, const GeneralData& b) const override;

private:
    void LoadPageRowValues(int row, WebSiteDocPage* node);
};
