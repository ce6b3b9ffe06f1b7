#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CObject.h"
#include "web/sitemanager/ui/WebSiteManagerListCtrl.h"

class CmdTransaction;
class ImageResampleProgressDlg;
class Spread;
class WebResourceListItem;
class WebResourceUpdateVisitor;

namespace VorelGDI {
class BitmapResource;
class CBitmap;
class DocResource;
class FilterManager;
class ImportFilter;
}

// The Resource page's list: one row for every use of a resource in the
// site, filtered by kind and page, with what each use shows, and the
// operations that embed, link, update and save resources. Every change to
// the document is one undo step; the rows it touched are refreshed from a
// second walk of the changed objects.
class WebSiteManagerResourceListCtrl : public WebSiteManagerListCtrl
{
    Q_OBJECT

public:
    enum Column
    {
        NameColumn = 0,
        TypeColumn,
        StatusColumn,
        PlacementColumn,
        SizeColumn,
        FileNameColumn,
        MemoryColumn,
        NativeWidthColumn,
        NativeHeightColumn,
        PlacedWidthColumn,
        PlacedHeightColumn,
        ColumnCount
    };
    // The context menu's commands.
    enum Command
    {
        CmdSelectRow = 34978,
        CmdDeselectRow = 34971,
        CmdDisplay = 34972,
        CmdEdit = 34973,
        CmdUpdate = 34979,
        CmdResample = 34976,
        CmdSaveFileAs = 34977,
        CmdMakeLinked = 34975,
        CmdMakeEmbedded = 34974,
    };
    static constexpr unsigned IdsModifyResource = 1656;
    static constexpr unsigned IdsPictureSizeAndResolution = 3409;
    static constexpr unsigned IdsResampleLinked = 6628;
    static constexpr unsigned IdsResampleMissing = 7073;
    static constexpr unsigned IdsFilesOfType = 5063;
    static constexpr unsigned IdsAllFiles = 61442;

    // One row: its cells and the use it shows (owned).
    class ResourceItemData : public WebSiteManagerListCtrlData
    {
    public:
        explicit ResourceItemData(WebResourceListItem* item);
        ~ResourceItemData() override;
        bool RefersToSame(const WebSiteManagerListCtrlData& other) const override;
        WebResourceListItem* GetItem() const { return m_pItem.get(); }
        // Hands the old item back and keeps the new one.
        std::unique_ptr<WebResourceListItem> SwapItem(WebResourceListItem* item);

    private:
        std::unique_ptr<WebResourceListItem> m_pItem;
    };

    // What an operation notes of each row it touches before the change.
    struct UpdateItem
    {
        bool matched = false;
        ResourceItemData* row = nullptr;
        Kernel::CPtr<VorelGDI::DocResource> resource;
        const CRuntimeClass* itemClass = nullptr;
    };

    explicit WebSiteManagerResourceListCtrl(QWidget* parent = nullptr);
    ~WebSiteManagerResourceListCtrl() override;

    // The filters; each shows the rows again.
    void SetType(int type);
    int GetType() const { return m_nType; }
    void SetPageFilter(Spread* spread);
    // Both filters without showing the rows, for the fill that follows.
    void PresetFilters(int type, Spread* spread);
    Spread* GetPageFilter() const { return m_pPageFilter; }

    // A new row for the item (null adds nothing).
    void AddItem(WebResourceListItem* item);
    // Inserts the rows that pass the filters, then the blank rows, sorted.
    void ShowRows();
    // Rows showing the resource; 0 for one no row shows.
    int GetUseCount(const VorelGDI::DocResource* resource) const;
    const std::vector<std::unique_ptr<ResourceItemData>>& GetAllRows() const { return m_AllRows; }
    // The item of a shown row; null for a blank row or none.
    WebResourceListItem* GetRowItem(int row) const;

    // The operations; each answers whether the document changed.
    bool SetPlacement(int row, bool embed, CmdTransaction& transaction);
    Kernel::CPtr<VorelGDI::DocResource> MakeLinked(WebResourceListItem& item);
    bool SaveResourceAs(WebResourceListItem& item, CString& fileName);
    // The picture formats a picture is saved as, in the order offered:
    // PNG, JPEG, GIF, BMP and TIFF, those a writer is installed for.
    static std::vector<const VorelGDI::ImportFilter*> SaveAsFormats(const VorelGDI::FilterManager& filters);
    // The row, or every ticked linked row for -1.
    void Update(int row);
    void SaveFileAs(int row);
    // The row's picture, or every ticked picture for -1, resampled to the
    // size and with the method the resample dialog gives, each into a new
    // embedded picture, all in one step.
    void Resample(int row);
    // Opens the editor of the row's source; the rows of that source are
    // refreshed from a walk after the edit.
    void Edit(int row);
    void MakePlacement(int row, bool embed);
    void RunCommand(int command, int row);
    // Whether a context command can run on the row.
    bool IsCommandEnabled(int command, int row) const;

    // WebSiteManagerListCtrl
    void InitForDocument(DornelDoc* document, CView* view, bool firstActivation) override;
    void FreeRowData() override;
    void RestoreTicks() override;
    void KeepTickedRows() override;
    void CreateColumns() override;
    void CreateRowImages() override;
    bool SharesFirstColumnWidth() const override { return false; }
    void SortByColumn(int column, bool ascending) override;
    void DrawFirstColumnCell(int row, int column, QPainter& dc, const QColor& textColour,
                             const QColor& backColour, const QRect& rect, int value) override;
    void OnRowActivated(int row) override;
    void OnManagerButton1() override;
    void OnManagerButton2() override;
    void OnManagerButton3() override;
    void OnManagerButton4() override;
    bool CanApplyComboChange(int row, int column, CellState* cells, bool fromFooter,
                             QComboBox* combo) override;
    void OnComboSelChangeMsg(int column, int selection) override;
    void OnFooterComboApplied(int selection, int column, QComboBox* combo) override;
    void OnCheckChanged(int row, int column, CellState* cells, int value, bool fromFooter,
                        bool first) override;
    void ApplyChanges(CmdTransaction& transaction) override;

    // The column widths per type, remembered while the program runs.
    static std::array<int, ColumnCount> GetRememberedWidths(int type);
    static void ResetRemembered();
    void RememberWidths();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildColumnsForType();
    bool PassesFilters(const WebResourceListItem& item) const;
    void InsertShownRow(ResourceItemData& data);
    void ClearAll();
    void Count(const VorelGDI::DocResource* resource, int change);
    int FindShownRow(const ResourceItemData* data) const;
    UpdateItem MakeRecord(ResourceItemData& data) const;
    // Puts each fresh item in the place of the row equal to it.
    void RefreshByEquality(WebResourceUpdateVisitor& visitor);
    // Matches fresh items to the records; unmatched items become rows and
    // unmatched records lose theirs.
    void RefreshByRecord(WebResourceUpdateVisitor& visitor, std::vector<UpdateItem>& records);
    void ReplaceRowItem(ResourceItemData& data, WebResourceListItem* item);
    void EnableOwnerButtons();
    bool SaveBitmapAs(VorelGDI::BitmapResource& resource, CString& fileName);
    // Says the file could not be written; false.
    bool ReportSaveFailure(const CString& fileName);
    static bool CanResampleRow(const ResourceItemData& data);
    std::vector<std::unique_ptr<ResourceItemData>> m_AllRows;
    std::vector<std::unique_ptr<ResourceItemData>> m_KeptRows;
    std::unordered_map<const VorelGDI::DocResource*, int> m_UseCounts;
    int m_nType = 0;
    int m_nColumnsType = -1;
    Spread* m_pPageFilter = nullptr;
};
