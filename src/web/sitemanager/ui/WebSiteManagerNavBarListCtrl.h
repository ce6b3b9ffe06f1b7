#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "web/sitemanager/ui/WebSiteManagerListCtrl.h"
#include "web/sitemanager/ui/WebSiteManagerRecordRows.h"

class NavBarStyleDocAsset;
class NavTreeDocAsset;
class ScriptNavBarObject;
class Spread;
class StoryNavigator;

// The Navigation Bar list: every script navigation bar of the site, or of
// one page, with the links it shows and its style. Tree and style wait in
// the rows and are written when the page is left, one command per changed
// bar in one step; the bar's own editor applies at once.
class WebSiteManagerNavBarListCtrl : public WebSiteManagerListCtrl
{
    Q_OBJECT

public:
    enum Column
    {
        PageColumn = 0,
        NavBarColumn = 1,
        TreeColumn = 2,
        StyleColumn = 3,
        ColumnCount = 4,
    };
    enum Command : int
    {
        CmdSelectRow = 34848,
        CmdDeselectRow = 34845,
        CmdDisplay = 34846,
        CmdModify = 34847,
    };
    static constexpr int kCustomKind = 10;
    static constexpr UINT IDS_CUSTOM = 6299;

    class NavBarData : public WebSiteManagerListCtrlData
    {
    public:
        explicit NavBarData(ScriptNavBarObject* bar);
        ~NavBarData() override;
        // The same bar on the same page.
        bool RefersToSame(const WebSiteManagerListCtrlData& other) const override;
        std::optional<std::size_t> SameKey() const override;

        ScriptNavBarObject* object;
        CString pageLabel;
        int pageKey = 0;
        Spread* spread = nullptr;
        int kind = 0;
        Kernel::CPtr<NavTreeDocAsset> tree;
        Kernel::CPtr<NavBarStyleDocAsset> style;
        CString treeText;
        CString styleName;
        bool changed = false;
    };

    explicit WebSiteManagerNavBarListCtrl(QWidget* parent = nullptr);
    ~WebSiteManagerNavBarListCtrl() override;

    static std::array<int, ColumnCount>& ColumnWidths();
    void RememberWidths();

    void CreateColumns() override;
    void InitForDocument(DornelDoc* document, CView* view, bool firstActivation) override;
    void FreeRowData() override;
    void RestoreTicks() override;
    void KeepTickedRows() override;
    void SortByColumn(int column, bool ascending) override;
    void ApplyChanges(CmdTransaction& transaction) override;
    void AfterApplyChanges(CmdTransaction& transaction) override;
    void UpdateFooter(int) override {}
    void OnRowActivated(int row) override;
    void OnManagerButton1() override { OnRowActivated(GetCurrentRow()); }
    void OnManagerButton2() override { ModifyRow(GetCurrentRow()); }

    // The rows of the page (null: every page), with its master's bars when
    // asked for and the page has one.
    void ShowNavBarRows(Spread* filter);
    void SetIncludeMaster(bool include);
    bool PageHasMaster() const { return m_Filter.master != nullptr; }
    // The bar's editor; the row reads the bar again after a change.
    void ModifyRow(int row);

    // The kinds and then one entry per custom tree.
    void FillTreeCombo();
    NavBarData* GetNavBarData(int row) const;
    const std::vector<std::unique_ptr<NavBarData>>& GetAllRows() const { return m_AllRows; }
    int FindRow(const ScriptNavBarObject* bar) const;
    const std::vector<Kernel::CPtr<NavBarStyleDocAsset>>& GetStyleChoices() const { return m_StyleChoices; }
    // What opening a cell's combo and committing its choice do.
    void PrepareComboFor(int row, int column) { PrepareCombo(row, column); }
    void ApplyComboFor(int row, int column, CellState* cells) { CanApplyComboChange(row, column, cells, false, nullptr); }

protected:
    void PrepareCombo(int row, int column) override;
    bool CanApplyComboChange(int row, int column, CellState* cells, bool fromFooter, QComboBox* combo) override;
    bool OnDialogButton0(int column, QWidget* button) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void GatherBars();
    void ReadBar(NavBarData& data) const;
    void AddBarRow(NavBarData& data);

    std::vector<std::unique_ptr<NavBarData>> m_AllRows;
    std::vector<std::unique_ptr<NavBarData>> m_KeptRows;
    std::vector<Kernel::CPtr<NavTreeDocAsset>> m_TreeChoices;
    std::vector<Kernel::CPtr<NavBarStyleDocAsset>> m_StyleChoices;
    SitePageFilter m_Filter;
};
