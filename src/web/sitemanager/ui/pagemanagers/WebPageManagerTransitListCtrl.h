/*
 * Declares the transition list for ordinary pages, on top of a base list that works with types and
 * durations without knowing where their columns are. The column queries here give the base that
 * layout, and the remaining overrides load, edit, sort and apply the rows.
 */
#pragma once

#include <array>

#include "web/sitemanager/ui/pagemanagers/WebBaseManagerTransitListCtrl.h"

// The pages' transitions: each page may override its master page's entry
// and exit transition.
class WebPageManagerTransitListCtrl : public WebBaseManagerTransitListCtrl
{
    Q_OBJECT

public:
    // The order matters: each override must be followed directly by its type and then its
    // duration, since OnCheckChanged reaches them by adding 1 and 2.
    enum Column
    {
        PageColumn = 0,
        EntryOverrideColumn = 1,
        EntryTypeColumn = 2,
        EntryDurationColumn = 3,
        ExitOverrideColumn = 4,
        ExitTypeColumn = 5,
        ExitDurationColumn = 6,
        ColumnCount = 7,
    };

    explicit WebPageManagerTransitListCtrl(QWidget* parent = nullptr);

    static std::array<int, ColumnCount>& ColumnWidths();

    bool IsTypeColumn(int column) const override
    {
        return column == EntryTypeColumn || column == ExitTypeColumn;
    }
    bool IsDurationColumn(int column) const override
    {
        return column == EntryDurationColumn || column == ExitDurationColumn;
    }
    // Slot 0 gives the entry type column; any other slot gives the exit one.
    int GetTypeColumn(int slot) const override { return slot == 0 ? EntryTypeColumn : ExitTypeColumn; }

    void CreateColumns() override;
    void AddPageRow(int row, const CString& name, int image, int level, WebSiteDocPage* node) override;
    // Master pages get no row in this list.
    void AddMasterPageRow(int, const CString&, int, Spread*) override {}
    void OnCheckChanged(int row, int column, CellState* cells, int value, bool fromFooter,
                        bool first) override;
    void UpdateFooter(int column) override;
    void SortByColumn(int column, bool ascending) override;
    void BeginApply(CmdTransaction& transaction) override;
    void ApplyChanges(CmdTransaction& transaction) override;
};
