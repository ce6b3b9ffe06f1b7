#pragma once

#include "web/sitemanager/ui/WebSiteManagerAssetListCtrl.h"

// The Navigation Bar Style list: each style the document keeps, with the
// number of bars that use it; edited in its editor, copied, or deleted
// while no bar uses it.
class WebSiteManagerNavBarStyleListCtrl : public WebSiteManagerAssetListCtrl
{
    Q_OBJECT

public:
    enum Column
    {
        NameColumn = 0,
        UsersColumn = 1,
        ColumnCount = 2,
    };
    enum Command : int
    {
        CmdModify = 34851,
        CmdCopy = 34849,
        CmdDelete = 34852,
        // Wizard mode only.
        CmdWizardEdit = 51085,
        CmdWizardTypeName = 51084,
    };
    enum : UINT
    {
        IDS_ADD_STYLE = 1514,
        IDS_DELETE_STYLE = 1565,
        IDS_DELETE_STYLE_QUESTION = 6390,
    };

    using WebSiteManagerAssetListCtrl::WebSiteManagerAssetListCtrl;

    static std::array<int, ColumnCount>& ColumnWidths();
    void RememberWidths();

    void CreateColumns() override;
    void SortByColumn(int column, bool ascending) override { SortAssetRows(column, ascending, UsersColumn); }
    void OnManagerButton2() override { ModifyRow(GetCurrentRow()); }
    void OnManagerButton3() override { DeleteRow(GetCurrentRow()); }

    // The row's context menu; in wizard mode with the designer entries.
    std::vector<RowMenuItem> GetRowMenuItems(int row) const;
    void RunRowCommand(int command, int row);
    // Wizard mode: the style in the designer, as one step; its type name,
    // set at once (no step, but the document is marked modified).
    void DesignRow(int row);
    void EditTypeNameRow(int row);

protected:
    std::vector<Kernel::CPtr<DocAsset>> CollectAssets() const override;
    int GetColumnTotal() const override { return ColumnCount; }
    CString GetAssetName(const DocAsset& asset) const override;
    UINT GetDeleteQuestion() const override { return IDS_DELETE_STYLE_QUESTION; }
    UINT GetDeleteDescription() const override { return IDS_DELETE_STYLE; }
    UINT GetAddDescription() const override { return IDS_ADD_STYLE; }
    const char* GetEditorClass() const override { return "NavBarStyleEditDlgCDialog"; }
    void contextMenuEvent(QContextMenuEvent* event) override;
};
