#pragma once

#include "web/sitemanager/ui/WebSiteManagerAssetListCtrl.h"

class NavTreeDocAsset;

// The Navigation Tree list: each custom tree the document keeps, the site
// path of the script that defines it when published, and the number of
// bars that use it; a new tree, a tree edited, copied, its script file
// chosen, or deleted while no bar uses it.
class WebSiteManagerNavTreeListCtrl : public WebSiteManagerAssetListCtrl
{
    Q_OBJECT

public:
    enum Column
    {
        NameColumn = 0,
        FileColumn = 1,
        UsersColumn = 2,
        ColumnCount = 3,
    };
    enum Command : int
    {
        CmdSelectRow = 34858,
        CmdDeselectRow = 34855,
        CmdModify = 34856,
        CmdCopy = 34854,
        CmdDelete = 34857,
    };
    enum : UINT
    {
        IDS_ADD_TREE = 1515,
        IDS_DELETE_TREE = 1566,
        IDS_CHOOSE_SCRIPT_FILE = 3904,
        IDS_DELETE_TREE_QUESTION = 6391,
    };

    using WebSiteManagerAssetListCtrl::WebSiteManagerAssetListCtrl;

    static std::array<int, ColumnCount>& ColumnWidths();
    void RememberWidths();

    void CreateColumns() override;
    void SortByColumn(int column, bool ascending) override;
    void OnManagerButton1() override { NewTree(); }
    void OnManagerButton2() override { ModifyRow(GetCurrentRow()); }
    void OnManagerButton3() override { DeleteRow(GetCurrentRow()); }

    // A tree built from the site, named uniquely, added on the editor's OK.
    void NewTree();
    // The folder and name of the row's script file, one step.
    void ChooseScriptFile(int row);
    CString ScriptPathOf(const NavTreeDocAsset& asset) const;

protected:
    std::vector<Kernel::CPtr<DocAsset>> CollectAssets() const override;
    int GetColumnTotal() const override { return ColumnCount; }
    CString GetAssetName(const DocAsset& asset) const override;
    void SetRowTexts(int row, const AssetData& data) override;
    UINT GetDeleteQuestion() const override { return IDS_DELETE_TREE_QUESTION; }
    UINT GetDeleteDescription() const override { return IDS_DELETE_TREE; }
    UINT GetAddDescription() const override { return IDS_ADD_TREE; }
    const char* GetEditorClass() const override { return "NavTreeEditDlgCDialog"; }
    bool OnDialogButton0(int column, QWidget* button) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};
