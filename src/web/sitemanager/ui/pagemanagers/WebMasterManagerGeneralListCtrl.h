/*
 * Declares the size list for master pages, which tells the shared base where its width and height
 * columns are and ignores site page rows.
 */
#pragma once

#include <array>

#include "web/sitemanager/ui/pagemanagers/WebBaseManagerGeneralListCtrl.h"

// The General list of the master pages: their sizes.
class WebMasterManagerGeneralListCtrl : public WebBaseManagerGeneralListCtrl
{
    Q_OBJECT

public:
    // The values index the row's cells as well as the column table and ColumnWidths, so all of
    // them must keep the same order. ColumnCount stays last, as it sizes the arrays.
    enum Column
    {
        PageColumn = 0,
        WidthCol = 1,
        HeightCol = 2,
        ColumnCount = 3,
    };

    explicit WebMasterManagerGeneralListCtrl(QWidget* parent = nullptr);

    static std::array<int, ColumnCount>& ColumnWidths();

    void CreateColumns() override;
    void AddPageRow(int row, const CString& name, int image, int level, WebSiteDocPage* node) override {}
    void AddMasterPageRow(int row, const CString& name, int image, Spread* masterSpread) override;
    void BeginApply(CmdTransaction& transaction) override;
    void ApplyChanges(CmdTransaction& transaction) override;

protected:
    int WidthColumn() const override { return WidthCol; }
    int HeightColumn() const override { return HeightCol; }
};
