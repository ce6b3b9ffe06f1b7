#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "web/sitemanager/ui/tools/WebToolsListCtrl.h"

class StoryNavigator;
class CView;
class DornelDoc;
class QContextMenuEvent;
class Spread;

// The record behind every row of a site list: its cell block and whether
// it is one of the two blank rows; derived lists add what they show.
class WebSiteManagerListCtrlData
{
public:
    static constexpr int kBlankRowId = 9999;

    // The row's cells with an id (9999 in a blank row).
    struct CellBlock
    {
        std::span<CellState> cells;
        int id = 0;
    };

    // A record with its own block of that many cells.
    WebSiteManagerListCtrlData(int columns, int id, bool blank);
    virtual ~WebSiteManagerListCtrlData();
    WebSiteManagerListCtrlData(const WebSiteManagerListCtrlData&) = delete;
    WebSiteManagerListCtrlData& operator=(const WebSiteManagerListCtrlData&) = delete;

    // Whether the other record shows the same object, to find a row again
    // after a refill.
    virtual bool RefersToSame(const WebSiteManagerListCtrlData& other) const;
    // A hash that every record referring to the same thing has too, so that
    // a refill finds a kept record's row by look-up; none where the record
    // cannot tell, and its row is then looked for row by row.
    virtual std::optional<std::size_t> SameKey() const { return std::nullopt; }

    CellBlock* GetCellBlock() const { return &m_Cells; }
    CellState* GetCells() const { return m_Cells.cells.data(); }
    bool IsBlank() const { return m_bBlank; }

protected:
    // A record that holds its cells itself hands them over from its own
    // constructor: a list of thousands of rows then makes one block less
    // for each.
    WebSiteManagerListCtrlData(int id, bool blank);
    void HoldCells(std::span<CellState> cells) { m_Cells.cells = cells; }

private:
    std::vector<CellState> m_OwnCells;
    // The cells are the lists' to change through a const record.
    mutable CellBlock m_Cells;
    bool m_bBlank = false;
};

// The list base of the site-wide lists of the Site Manager: rows hold
// `WebSiteManagerListCtrlData` records, two blank rows end the list, the
// first column draws the row's image, and the family keeps its own shared
// first-column width.
class WebSiteManagerListCtrl : public WebToolsListCtrl
{
    Q_OBJECT

public:
    // The row images, in the order they are made.
    enum RowImage
    {
        ImageSiteTree = 0,
        ImageMasterPage = 1,
        ImageHomePage = 2,
        ImagePage = 3,
        ImagePasteboard = 4,
        ImageExternalLink = 5,
        ImageTextPage = 6,
    };
    static constexpr int kNoImage = 999;

    explicit WebSiteManagerListCtrl(QWidget* parent = nullptr);
    ~WebSiteManagerListCtrl() override;

    virtual void InitForDocument(DornelDoc* document, CView* view, bool firstActivation);
    // Inserts an item with the text and the record; the image unless 999.
    virtual int InsertRow(int index, WebSiteManagerListCtrlData* rowData, const CString& text, int image);
    virtual void AddBlankRows(int index);
    virtual void FreeBlankRows();
    // Empties the shown rows before a refill; the row records stay.
    void ClearShownRows();
    // Ends a refill: the blank rows after the shown ones, sorted by the
    // column given, and the tick count.
    void FinishRefill(int sortColumn);
    void FinishRefill();
    virtual void TickContextRow();
    virtual void UntickContextRow();
    virtual void FreeRowData() = 0;
    virtual void RestoreTicks() = 0;
    virtual void KeepTickedRows() = 0;

    CellState* GetRowCells(int row) const override;
    void OnEndTrack() override;
    void SetSharedFirstColumnWidth(int width) override;
    int GetSharedFirstColumnWidth() const override;
    void CreateRowImages() override;
    void DrawFirstColumnCell(int row, int column, QPainter& dc, const QColor& textColour, const QColor& backColour,
                             const QRect& rect, int value) override;
    void OnRadioChangeMsg(int column, int value) override;
    int OnPreActivationFtComboMsg(int column) override;

    void ClearRows();
    // Blank rows sort last: 0 when both are blank, 1 when only a, -1 when
    // only b; false when neither is (the caller compares the contents).
    static bool CompareBlankRows(const WebSiteManagerListCtrlData* a, const WebSiteManagerListCtrlData* b,
                                 int& result)
    {
        const bool blankA = !a || a->IsBlank();
        const bool blankB = !b || b->IsBlank();
        if (!blankA && !blankB)
            return false;
        result = blankA && blankB ? 0 : (blankA ? 1 : -1);
        return true;
    }
    // Sorts the rows by the three-way comparison of their records, the
    // other way round when descending; blank rows stay last either way.
    template <typename Data, typename Compare> void SortRecords(bool ascending, Compare compare)
    {
        SortItems([ascending, compare](void* pa, void* pb) {
            const auto* a = static_cast<const WebSiteManagerListCtrlData*>(pa);
            const auto* b = static_cast<const WebSiteManagerListCtrlData*>(pb);
            int blank = 0;
            if (CompareBlankRows(a, b, blank))
                return blank;
            const auto& da = static_cast<const Data&>(*a);
            const auto& db = static_cast<const Data&>(*b);
            return ascending ? compare(da, db) : compare(db, da);
        });
    }
    // The image of an object on a spread: masters first, then the site's
    // pages, then the pasteboard.
    static int GetSpreadImage(int spreadIndex, int masterCount, int pageCount);
    int GetSpreadImage(int spreadIndex) const;
    // The page name and image of a spread (a master, a page or the
    // pasteboard), with its key: masters first, then pages, then the
    // pasteboard.
    void PlaceSpread(const Spread* spread, CString& pageName, int& image, int& key) const;
    // The same without the page name, which costs the most.
    void PlaceSpread(const Spread* spread, int& image, int& key) const;
    // While one stands, PlaceSpread answers each spread once: a fill of
    // thousands of rows over a few pages asks the same spreads again and
    // again, and every answer walks the document. The document must not
    // change meanwhile.
    class SpreadPlaces
    {
    public:
        explicit SpreadPlaces(const WebSiteManagerListCtrl& list);
        ~SpreadPlaces();
        SpreadPlaces(const SpreadPlaces&) = delete;
        SpreadPlaces& operator=(const SpreadPlaces&) = delete;

    private:
        const WebSiteManagerListCtrl& m_List;
        bool m_bOuter;
    };
    WebSiteManagerListCtrlData* GetRowData(int row) const
    {
        return static_cast<WebSiteManagerListCtrlData*>(GetItemData(row));
    }
    // The row's record as the list's own kind; null for a blank row.
    template <typename Data>
    Data* GetRowDataAs(int row) const
    {
        WebSiteManagerListCtrlData* data = GetRowData(row);
        return data && !data->IsBlank() ? dynamic_cast<Data*>(data) : nullptr;
    }
    // A navigator over the list's document, for the lists that show or
    // change text; null without a document or an edit host.
    std::unique_ptr<StoryNavigator> MakeNavigator() const;

    DornelDoc* GetDocument() const { return m_pDocument; }
    CView* GetView() const { return m_pView; }
    int GetContextRow() const { return m_nContextRow; }
    void SetContextRow(int row) { m_nContextRow = row; }

    // Frees the rows' records before the list goes, when its page was shown.
    void ReleaseRows();

    // One entry of a row's context menu; command 0 is a separator.
    struct RowMenuItem
    {
        int command;
        const char* text;
        bool enabled = true;
    };
    // The row under the mouse (a real row, else no menu) becomes the
    // context row and the items for it open at the mouse; the command
    // chosen, 0 for none.
    int TrackRowMenu(QContextMenuEvent* event, const std::function<std::vector<RowMenuItem>(int row)>& items,
                     int& row);
    // The row menu at the event: the list's select and deselect entries
    // (each greyed where it would do nothing, and answered here), then the
    // list's own items. The list's command chosen, else 0; row is the row
    // under the mouse, -1 for none (no menu then).
    int RunRowMenu(QContextMenuEvent* event, int selectCommand, int deselectCommand,
                   std::initializer_list<RowMenuItem> items, int& row);

protected:
    static int s_nSiteSharedFirstColumnWidth;

private:
    CView* m_pView = nullptr;
    DornelDoc* m_pDocument = nullptr;
    int m_nContextRow = -1;
    WebSiteManagerListCtrlData* m_pBlankRows[2] = {nullptr, nullptr};
    struct SpreadPlace
    {
        bool known = false;
        // Whether pageName was worked out.
        bool named = false;
        CString pageName;
        int image = 0;
        int key = 0;
    };
    // The spread's place, with its name when asked; kept while places are.
    const SpreadPlace& Place(const Spread* spread, bool named) const;
    // The last place worked out while none are kept.
    mutable SpreadPlace m_LastPlace;
    // A page spread's index and the index of its first page; -1 when none.
    struct SpreadIndex
    {
        int spread = -1;
        int firstPage = -1;
    };
    SpreadIndex FindPageSpread(const Spread* spread) const;
    mutable bool m_bKeepPlaces = false;
    mutable std::unordered_map<const Spread*, SpreadPlace> m_Places;
    // The page spreads in order, each with the index of its first page and,
    // once worked out, its place.
    struct ListedSpread
    {
        const Spread* spread = nullptr;
        int firstPage = 0;
        SpreadPlace place;
    };
    // The spread's entry in the list of page spreads (made at the first
    // call while places are kept), found by its number; null for any other.
    ListedSpread* ListedPageSpread(const Spread* spread) const;
    mutable std::vector<ListedSpread> m_PageSpreads;
    mutable int m_nKeptHomePage = 0;
};
