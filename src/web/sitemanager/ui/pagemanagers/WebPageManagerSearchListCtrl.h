/*
 * Declares the list of per-page search texts. The base class calls the overrides to build, edit,
 * sort and apply the rows, and the text being edited is kept in records beside the cells.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrl.h"

// The Search list: what each published page tells search engines, its
// description, keywords, whether the site's keywords are added, and its
// language codes.
class WebPageManagerSearchListCtrl : public WebPageManagerListCtrl
{
    Q_OBJECT

public:
    // The values index a row's cells, so they must keep the order of the column table in
    // CreateColumns.
    enum Column
    {
        PageColumn = 0,
        DescriptionColumn = 1,
        KeywordsColumn = 2,
        IncludeColumn = 3,
        LanguageColumn = 4,
        ColumnCount = 5,
    };

    // Adds the two texts to the base record; ApplyChanges saves these and not the text shown in
    // the cells.
    class SearchData : public WebPageManagerListCtrlData
    {
    public:
        using WebPageManagerListCtrlData::WebPageManagerListCtrlData;
        CString description;
        CString keywords;
    };

    explicit WebPageManagerSearchListCtrl(QWidget* parent = nullptr);

    static std::array<int, ColumnCount>& ColumnWidths();

    void CreateColumns() override;
    void AddPageRow(int row, const CString& name, int image, int level, WebSiteDocPage* node) override;
    // Master pages are left out of this list.
    void AddMasterPageRow(int, const CString&, int, Spread*) override {}
    void DeleteRowData() override;
    void SortByColumn(int column, bool ascending) override;
    void BeginApply(CmdTransaction& transaction) override;
    void ApplyChanges(CmdTransaction& transaction) override;
    bool CanApplyFooterText(int row, int column, CellState* cells, const CString& text) override;

    SearchData* GetSearchData(int row) const;

protected:
    bool ValidateText0(CString& text) override;
    bool ValidateText1(CString& text) override;

private:
    // Owns the records that the row items point to.
    std::vector<std::unique_ptr<SearchData>> m_Rows;
};
