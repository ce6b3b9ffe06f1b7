#pragma once

#include <array>
#include <memory>
#include <vector>

#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrl.h"

class Hyperlink;

// The Redirect list: per page, the link its published page redirects the
// browser to and the delay before it does.
class WebPageManagerRedirectListCtrl : public WebPageManagerListCtrl
{
    Q_OBJECT

public:
    enum Column
    {
        PageColumn = 0,
        LinkColumn = 1,
        DelayColumn = 2,
        ColumnCount = 3,
    };
    static constexpr int kDefaultDelay = 10;
    static constexpr int kMaximumDelay = 10000;

    class RedirectData : public WebPageManagerListCtrlData
    {
    public:
        using WebPageManagerListCtrlData::WebPageManagerListCtrlData;
        ~RedirectData() override;
        std::unique_ptr<Hyperlink> link;
        int delay = kDefaultDelay;
        CString description;
    };

    explicit WebPageManagerRedirectListCtrl(QWidget* parent = nullptr);

    static std::array<int, ColumnCount>& ColumnWidths();

    void CreateColumns() override;
    void AddPageRow(int row, const CString& name, int image, int level, WebSiteDocPage* node) override;
    void AddMasterPageRow(int, const CString&, int, Spread*) override {}
    void DeleteRowData() override;
    void SortByColumn(int column, bool ascending) override;
    void BeginApply(CmdTransaction& transaction) override;
    void ApplyChanges(CmdTransaction& transaction) override;
    bool CanApplyFooterText(int row, int column, CellState* cells, const CString& text) override;
    void UpdateFooter(int column) override;
    void RefreshFooter() override;

    RedirectData* GetRedirectData(int row) const;
    // A typed delay: refused when empty or 0; clamped to 1..10000.
    static bool ClampDelay(CString& text, int& delay);

protected:
    bool ValidateText0(CString& text) override;
    // The link cell: the hyperlink dialog for the row, or from the footer
    // for every ticked row.
    bool OnDialogButton0(int column, QWidget* button) override;

private:
    void ShowLink(int row, const Hyperlink* link, const CString& description);
    std::vector<std::unique_ptr<RedirectData>> m_Rows;
};
