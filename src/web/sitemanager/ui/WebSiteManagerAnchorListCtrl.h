#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/story/text/CLogPos.h"
#include "web/sitemanager/ui/WebSiteManagerListCtrl.h"
#include "web/sitemanager/ui/WebSiteManagerRecordRows.h"

class AnchorInfo;
class DrawObject;
class Spread;
class StoryNavigator;
namespace Story {
class CGlyphAnchor;
}

// The Anchor list: every named anchor of the site, in text and on objects,
// filtered by page. Renames, navigation settings and deletions stay in the
// rows until the page is left, then go to the document as one step.
class WebSiteManagerAnchorListCtrl : public WebSiteManagerListCtrl
{
    Q_OBJECT

public:
    enum Column
    {
        PageColumn = 0,
        AnchorColumn = 1,
        PlacedOnColumn = 2,
        NavigationColumn = 3,
        TitleColumn = 4,
        BeforeColumn = 5,
        AfterColumn = 6,
        ColumnCount = 7,
    };
    enum Command : int
    {
        CmdSelectRow = 34593,
        CmdDeselectRow = 34589,
        CmdDisplay = 34590,
        CmdModify = 34591,
        CmdDelete = 34592,
    };
    enum : UINT
    {
        IDS_NAME_EXISTS = 1142,
        IDS_TWO_ON_ONE_PAGE = 53110,
    };
    // What a rename would break.
    enum Conflict
    {
        NoConflict = 0,
        NameExists = 1,
        TwoOnOnePage = 2,
    };

    class AnchorData : public WebSiteManagerListCtrlData
    {
    public:
        AnchorData();
        ~AnchorData() override;
        // Same page and same name, exactly.
        bool RefersToSame(const WebSiteManagerListCtrlData& other) const override;
        std::optional<std::size_t> SameKey() const override;
        DrawObject* holder = nullptr;
        const Story::CGlyphAnchor* textAnchor = nullptr;
        Story::CLogPos position;
        Spread* spread = nullptr;
        int key = 0;
        CString pageName;
        CString name;
        bool hidden = false;
        std::unique_ptr<AnchorInfo> settings;
        bool changed = false;
        bool deleted = false;
        bool deleteLinks = false;
        bool redirectLinks = false;
    };

    explicit WebSiteManagerAnchorListCtrl(QWidget* parent = nullptr);
    ~WebSiteManagerAnchorListCtrl() override;

    static std::array<int, ColumnCount>& ColumnWidths();
    void RememberWidths();

    void CreateColumns() override;
    void InitForDocument(DornelDoc* document, CView* view, bool firstActivation) override;
    void FreeRowData() override;
    void RestoreTicks() override;
    void KeepTickedRows() override;
    void SortByColumn(int column, bool ascending) override;
    void ApplyChanges(CmdTransaction& transaction) override;
    void OnCheckChanged(int row, int column, CellState* cells, int value, bool fromFooter, bool first) override;
    bool CanApplyFooterText(int row, int column, CellState* cells, const CString& text) override;
    void UpdateFooter(int column) override;
    void RefreshFooter() override;
    void OnRowActivated(int row) override { DisplayAnchor(row); }
    void OnManagerButton1() override { DisplayAnchor(GetCurrentRow()); }
    void OnManagerButton2() override { ModifyAnchor(GetCurrentRow()); }
    void OnManagerButton3() override { DeleteAnchorRow(GetCurrentRow()); }

    // The rows of the page (null: every page), with its master page's rows
    // when asked for and the page has one.
    void ShowAnchorRows(Spread* filter);
    void SetIncludeMaster(bool include);
    bool PageHasMaster() const { return m_Filter.master != nullptr; }

    void DisplayAnchor(int row);
    void ModifyAnchor(int row);
    void DeleteAnchorRow(int row);
    void RenameCheckedAnchors();
    // For the checked shown rows: another shown row on the same page that
    // has the name already (1), or that is checked too (2); else 0.
    int FindRenameConflict(const CString& name) const;
    // Whether another shown row on the row's page has the name.
    bool IsNameOnPage(const CString& name, int row) const;
    // Takes the new name into every checked shown row.
    void RenameChecked(const CString& name);

    AnchorData* GetAnchorData(int row) const;
    const std::vector<std::unique_ptr<AnchorData>>& GetAllRows() const { return m_AllRows; }
    // A total order of two rows by the column; negative, zero or positive.
    static int CompareAnchorRows(const AnchorData& a, const AnchorData& b, int column);

protected:
    bool ValidateText1(CString& text) override;
    bool OnDialogButton0(int column, QWidget* button) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void GatherAnchors();
    void Place(AnchorData& data) const;
    void AddAnchorRow(AnchorData& data);
    void RefreshAnchorRow(int row);
    int RowOf(const AnchorData* data) const;

    std::vector<std::unique_ptr<AnchorData>> m_AllRows;
    std::vector<std::unique_ptr<AnchorData>> m_KeptRows;
    SitePageFilter m_Filter;
};
