/*
 * Declares the transition list for master pages. It tells the base class which columns hold types
 * and durations, and the base does the editing from those answers.
 */
#pragma once

#include <array>

#include "web/sitemanager/ui/pagemanagers/WebBaseManagerTransitListCtrl.h"

// The master pages' transitions, which their pages take unless they
// override them.
class WebMasterManagerTransitListCtrl : public WebBaseManagerTransitListCtrl
{
    Q_OBJECT

public:
    // Each duration column must directly follow its type column: the base class reaches the
    // duration as the type column plus one, for entry 1 and 2, for exit 3 and 4.
    enum Column
    {
        PageColumn = 0,
        EntryTypeColumn = 1,
        EntryDurationColumn = 2,
        ExitTypeColumn = 3,
        ExitDurationColumn = 4,
        ColumnCount = 5,
    };

    explicit WebMasterManagerTransitListCtrl(QWidget* parent = nullptr);

    // Returns a reference, so changes made through it last until the next list is created.
    static std::array<int, ColumnCount>& ColumnWidths();

    bool IsTypeColumn(int column) const override
    {
        return column == EntryTypeColumn || column == ExitTypeColumn;
    }
    bool IsDurationColumn(int column) const override
    {
        return column == EntryDurationColumn || column == ExitDurationColumn;
    }
    int GetTypeColumn(int slot) const override { return slot == 0 ? EntryTypeColumn : ExitTypeColumn; }

    void CreateColumns() override;
    void AddPageRow(int, const CString&, int, int, WebSiteDocPage*) override {}
    void AddMasterPageRow(int row, const CString& name, int image, Spread* masterSpread) override;
    void UpdateFooter(int column) override;
    void SortByColumn(int column, bool ascending) override;
    void BeginApply(CmdTransaction& transaction) override;
    void ApplyChanges(CmdTransaction& transaction) override;
};
