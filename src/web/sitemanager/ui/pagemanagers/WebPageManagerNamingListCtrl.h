#pragma once

#include <array>
#include <memory>
#include <vector>

#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrl.h"

class WebSiteDirectory;

// The Naming list: page name, HTML title (the page name or typed) and the
// published file name in its site folder, per page.
class WebPageManagerNamingListCtrl : public WebPageManagerListCtrl
{
    Q_OBJECT

public:
    enum Column
    {
        PageColumn = 0,
        NameColumn = 1,
        NameMergeColumn = 2,
        TitleOptionColumn = 3,
        TitleColumn = 4,
        TitleMergeColumn = 5,
        FileColumn = 6,
        ColumnCount = 7,
    };

    class NameData : public WebPageManagerListCtrlData
    {
    public:
        using WebPageManagerListCtrlData::WebPageManagerListCtrlData;
        const WebSiteDirectory* folder = nullptr;
        CString pageName;
        CString title;
        CString fileName;
        CString shownPath;
    };

    explicit WebPageManagerNamingListCtrl(QWidget* parent = nullptr);

    static std::array<int, ColumnCount>& ColumnWidths();

    void CreateColumns() override;
    void AddPageRow(int row, const CString& name, int image, int level, WebSiteDocPage* node) override;
    void AddMasterPageRow(int, const CString&, int, Spread*) override {}
    void DeleteRowData() override;
    void SortByColumn(int column, bool ascending) override;
    void BeginApply(CmdTransaction& transaction) override;
    void ApplyChanges(CmdTransaction& transaction) override;
    bool CanApplyFooterText(int row, int column, CellState* cells, const CString& text) override;
    bool CanApplyComboChange(int row, int column, CellState* cells, bool fromFooter, QComboBox* combo) override;
    void UpdateFooter(int column) override;
    void RefreshFooter() override;

    NameData* GetNameData(int row) const;
    // The title cells of a row, after its name, option or title changed.
    void RefreshTitleCells(int row);
    // The folder's web path and the file name; the root has no path.
    static CString ShownPath(const WebSiteDirectory* folder, const CString& fileName);

protected:
    bool ValidateText0(CString& text) override;
    bool ValidateText1(CString& text) override;
    // The file name cell: the page's name and folder, or from the footer
    // the folder of every ticked page.
    bool OnDialogButton2(int column, QWidget* button) override;
    // The Merge ID cells: a field of the page's repeating area appended to
    // the name or the title.
    bool OnDialogButton0(int column, QWidget* button) override;
    bool OnDialogButton1(int column, QWidget* button) override;

private:
    // The field the user picks from the merge source of the edit row's
    // page, in merge-field form, added to the text; false when none.
    bool AppendMergeField(int column, CString& text);
    void LoadPageRowValues(int row, WebSiteDocPage* node);
    std::vector<std::unique_ptr<NameData>> m_Rows;
};
