#pragma once

#include <memory>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "web/sitemanager/ui/tools/WebToolsListCtrl.h"

class CView;
class DornelDoc;
class Spread;
class WebPagePropertiesCmd;
class WebPageProperties;
class WebSiteDocPage;

// The base of the page-property lists: one row per web page of the site in
// site-tree order (or per master page), the ticked rows kept by spread
// number across refills, and the edits written back as one undo step when
// the page is left.
class WebPageManagerListCtrl : public WebToolsListCtrl
{
    Q_OBJECT

public:
    static constexpr int kBlankKey = 9999;
    static constexpr int kIndentPerLevel = 12;

    // What every row knows: its cells, its depth in the site tree and the
    // number of its spread (9999 for a blank row).
    struct PageRowInfo
    {
        std::vector<CellState> cells;
        int level = 0;
        int key = 0;
    };

    // The base of every row record.
    class WebPageManagerListCtrlData
    {
    public:
        WebPageManagerListCtrlData(int columns, int level, int key, bool blank);
        virtual ~WebPageManagerListCtrlData();
        PageRowInfo* GetInfo() const { return m_pInfo.get(); }
        bool IsBlank() const { return m_bBlank; }

    private:
        std::unique_ptr<PageRowInfo> m_pInfo;
        bool m_bBlank;
    };

    enum RowImage
    {
        ImageMasterPage = 1,
        ImageHomePage = 2,
        ImagePage = 3,
    };

    explicit WebPageManagerListCtrl(QWidget* parent = nullptr);
    ~WebPageManagerListCtrl() override;

    virtual void LoadPages(DornelDoc* document, int currentSpread, CView* view, bool firstTime);
    virtual void LoadMasterPages(DornelDoc* document, int currentSpread, CView* view, bool firstTime);
    int GetRowKey(int row) const;
    virtual void AddPageRow(int row, const CString& name, int image, int level, WebSiteDocPage* node) = 0;
    virtual void AddMasterPageRow(int row, const CString& name, int image, Spread* masterSpread) = 0;
    virtual void AddBlankRows(int rowCount);
    virtual void FreeBlankRows();
    virtual PageRowInfo* GetRowInfo(int row) const;
    virtual void ClearRows();
    virtual void DeleteRowData() = 0;
    // Asks, then deletes the row's page with its links removed or
    // redirected, as one step after the page's pending edits.
    virtual void DeleteRowPage(int row);
    void OnManagerButton2() override { DeleteRowPage(GetCurrentRow()); }
    // Each kind sets the step's name before the changes are written.
    virtual void BeginApply(CmdTransaction& transaction) {}

    CellState* GetRowCells(int row) const override;
    int GetRowIndent(int row) const override;
    void DrawFirstColumnCell(int row, int column, QPainter& dc, const QColor& textColour, const QColor& backColour,
                             const QRect& rect, int value) override;
    void CreateRowImages() override;

    // The spread of a real row: the page's, or the master's in a master list.
    Spread* GetRowSpread(int row) const;
    // The page's (or master's) spread with the number; null when gone.
    Spread* FindSpreadByKey(int key) const;
    // Whether any of the columns from first to last has been changed.
    static bool AnyModified(const std::vector<CellState>& cells, int first, int last);
    bool IsMasterList() const { return m_bMasterList; }
    DornelDoc* GetDocument() const { return m_pDocument; }
    CView* GetView() const { return m_pView; }
    bool IsRealRow(int row) const { return row >= 0 && row < GetRowCount(false); }

    // Sorting helpers shared by the kinds: blank rows last whatever the
    // direction, column 0 by spread number.
    static bool CompareBlank(const WebPageManagerListCtrlData* a, const WebPageManagerListCtrlData* b, int& result);
    void SortRows(int column, bool ascending,
                  const std::function<int(const WebPageManagerListCtrlData*, const WebPageManagerListCtrlData*)>&
                      compareColumn);

protected:
    // The record of a real row, of the kind's own type; null for a blank row.
    template <class Data> Data* GetRecord(int row) const
    {
        auto* data = static_cast<WebPageManagerListCtrlData*>(GetItemData(row));
        return data && !data->IsBlank() ? static_cast<Data*>(data) : nullptr;
    }
    // Lets go of the kind's records once no row points at them.
    template <class Data> void ReleaseRecords(std::vector<std::unique_ptr<Data>>& records)
    {
        for (int row = 0; row < GetItemCount(); ++row)
            if (GetRecord<Data>(row))
                SetItemData(row, nullptr);
        records.clear();
    }
    // Each record changed in the columns first to last, with its page's
    // spread and properties while the page is still there; its cells count
    // as unchanged afterwards.
    template <class Data, class Apply>
    void ForEachChangedPage(const std::vector<std::unique_ptr<Data>>& records, int first, int last, Apply apply) const
    {
        for (const auto& record : records) {
            std::vector<CellState>& cells = record->GetInfo()->cells;
            if (!AnyModified(cells, first, last))
                continue;
            if (Spread* spread = FindSpreadByKey(record->GetInfo()->key))
                if (WebPageProperties* properties = PropertiesOf(*spread))
                    apply(*record, *spread, *properties);
            for (CellState& cell : cells)
                cell.modified = 0;
        }
    }
    // A new change of the page properties of the spread.
    Kernel::CPtr<WebPagePropertiesCmd> MakePageCommand(Spread& spread) const;
    // Inserts the item of a new row record.
    void InsertRowItem(int row, const CString& name, int image, WebPageManagerListCtrlData* data);
    static int SpreadKey(const Spread* spread);
    static WebPageProperties* PropertiesOf(Spread& spread);

private:
    void DeleteRowMasterPage(int row);
    void FillFromSiteTree();
    void FinishFill(bool firstTime, int currentSpread);

    CView* m_pView = nullptr;
    DornelDoc* m_pDocument = nullptr;
    int m_nContextRow = -1;
    std::unique_ptr<WebPageManagerListCtrlData> m_pBlankRows[2];
    std::vector<unsigned> m_RememberedKeys;
    bool m_bMasterList = false;
};
