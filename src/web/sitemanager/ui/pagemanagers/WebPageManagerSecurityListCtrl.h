#pragma once

#include <array>
#include <memory>
#include <vector>

#include "model/settings/SpreadSecurityAttributes.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrl.h"

// The Security list: whether visitors must log in to see each published
// page, and which user list grants access. The user lists come from the
// access-control service, whose dialog is not offered yet: the user list
// cells show the page's list and cannot be changed.
class WebPageManagerSecurityListCtrl : public WebPageManagerListCtrl
{
    Q_OBJECT

public:
    enum Column
    {
        PageColumn = 0,
        ProtectColumn = 1,
        UserListColumn = 2,
        ColumnCount = 3,
    };

    class SecurityData : public WebPageManagerListCtrlData
    {
    public:
        using WebPageManagerListCtrlData::WebPageManagerListCtrlData;
        SpreadSecurityAttributes security;
    };

    explicit WebPageManagerSecurityListCtrl(QWidget* parent = nullptr);

    static std::array<int, ColumnCount>& ColumnWidths();

    void CreateColumns() override;
    void AddPageRow(int row, const CString& name, int image, int level, WebSiteDocPage* node) override;
    void AddMasterPageRow(int, const CString&, int, Spread*) override {}
    void DeleteRowData() override;
    void OnCheckChanged(int row, int column, CellState* cells, int value, bool fromFooter,
                        bool first) override;
    void UpdateFooter(int column) override;
    void RefreshFooter() override;
    void SortByColumn(int column, bool ascending) override;
    void BeginApply(CmdTransaction& transaction) override;
    void ApplyChanges(CmdTransaction& transaction) override;

    SecurityData* GetSecurityData(int row) const;

private:
    std::vector<std::unique_ptr<SecurityData>> m_Rows;
};
