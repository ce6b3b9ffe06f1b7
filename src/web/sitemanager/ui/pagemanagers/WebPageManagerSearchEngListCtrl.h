#pragma once

#include <array>
#include <memory>
#include <vector>

#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrl.h"

// The Search Engine list: per page, whether it overrides the site's
// search-engine settings, its robots meta tag and its sitemap entry. A page
// that follows the site shows the site's settings, greyed.
class WebPageManagerSearchEngListCtrl : public WebPageManagerListCtrl
{
    Q_OBJECT

public:
    enum Column
    {
        PageColumn = 0,
        OverrideColumn = 1,
        CreateTagsColumn = 2,
        IndexColumn = 3,
        FollowColumn = 4,
        ModifiedColumn = 5,
        ShowFrequencyColumn = 6,
        FrequencyColumn = 7,
        ShowPriorityColumn = 8,
        PriorityColumn = 9,
        ColumnCount = 10,
    };
    // The site's own bits beside the page's.
    static constexpr int kRobotsFileFlag = 0x4;
    static constexpr int kSitemapFileFlag = 0x8;

    class SearchEngData : public WebPageManagerListCtrlData
    {
    public:
        using WebPageManagerListCtrlData::WebPageManagerListCtrlData;
    };

    explicit WebPageManagerSearchEngListCtrl(QWidget* parent = nullptr);

    static std::array<int, ColumnCount>& ColumnWidths();

    void CreateColumns() override;
    void AddPageRow(int row, const CString& name, int image, int level, WebSiteDocPage* node) override;
    void AddMasterPageRow(int, const CString&, int, Spread*) override {}
    void DeleteRowData() override;
    void OnCheckChanged(int row, int column, CellState* cells, int value, bool fromFooter, bool first) override;
    void UpdateFooter(int column) override;
    void RefreshFooter() override;
    void SortByColumn(int column, bool ascending) override;
    void BeginApply(CmdTransaction& transaction) override;
    void ApplyChanges(CmdTransaction& transaction) override;

    // The site's sitemap switch as the list holds it until applied.
    bool GetSitemapFlag() const { return m_bSitemap; }
    void SetSitemapFlag(bool on);
    bool GetRobotsFlag() const { return m_bRobots; }
    SearchEngData* GetSearchEngData(int row) const;
    // The page's flags as a row holds them.
    int RowFlags(const CellState* cells) const;

private:
    void RefreshEnabling(int row);
    std::vector<std::unique_ptr<SearchEngData>> m_Rows;
    bool m_bRobots = false;
    bool m_bSitemap = false;
};
