#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/story/text/CLogPos.h"
#include "web/sitemanager/ui/WebSiteManagerListCtrl.h"

class DrawObject;
class Hyperlink;
class HyperLinkAttProxy;
class IFrameObject;
class Spread;
class Tree;
class WebPopupInfo;
class WebTreeExternalLink;

// The item data of an active-frame choice.
struct ActiveIFrameData
{
    int pageIndex = -1;
    CString frameName;
};

// The Hyperlink list: every link of the site (on objects, in text, inside
// objects, document frames and the site tree's off-site links), filtered by
// page and by kind; the kind decides the columns. Edits stay in the rows
// until the page is left, then go to the document as one step.
class WebSiteManagerHyperlinkListCtrl : public WebSiteManagerListCtrl
{
    Q_OBJECT

public:
    // The kind filter, and the kind of a row.
    enum Kind
    {
        AllLinks = 0,
        ObjectLinks = 1,
        TextLinks = 2,
        DocumentFrames = 3,
        NavigationTree = 4,
        KindCount = 5,
    };
    enum Column
    {
        PageColumn = 0,
        HyperlinkColumn = 1,
        LinkedToColumn = 2,
        // Objects, text links and the navigation tree.
        TargetTypeColumn = 3,
        TargetNameColumn = 4,
        ActiveFrameColumn = 5,
        UsePopupColumn = 6,
        PopupSettingsColumn = 7,
        AccessKeyColumn = 8,
        // Text links only.
        TitleColumn = 9,
        StandardColoursColumn = 10,
        UnderlinedColumn = 11,
        // The navigation tree's column 6.
        NavigationColumn = 6,
        // Document frames.
        ActiveDocumentColumn = 3,
        ShowBorderColumn = 4,
        ScrollBarsColumn = 5,
        MaxColumns = 12,
    };
    enum Command : int
    {
        CmdSelectRow = 34593,
        CmdDeselectRow = 34589,
        CmdDisplay = 34590,
        CmdModify = 34591,
        CmdDelete = 34592,
    };
    static constexpr int kAllPages = -2;

    class HyperlinkData : public WebSiteManagerListCtrlData
    {
    public:
        HyperlinkData();
        ~HyperlinkData() override;
        // Both ends of a text range equal, or the same object (and element).
        bool RefersToSame(const WebSiteManagerListCtrlData& other) const override;
        std::optional<std::size_t> SameKey() const override;

        // The link the row shows: its working copy once made (null when
        // the link was removed), else the document's own.
        const Hyperlink* Link() const { return workingLink ? link.get() : DocumentLink(); }
        // The working copy that edits change, made from the document's link
        // at the first edit: a fill of thousands of rows copies none.
        Hyperlink* EditLink();
        // The row's working link becomes this one (null removes the link).
        void SetLink(Hyperlink* replacement);
        // The link the object, its element or the off-site node holds now.
        const Hyperlink* DocumentLink() const;
        // The row's popup settings, made default when first asked if the
        // link brought none.
        WebPopupInfo& PopupSettings();

        int internalIndex = -1;
        int kind = -1;
        DrawObject* object = nullptr;
        std::unique_ptr<Hyperlink> link;
        // Whether link holds the working copy.
        bool workingLink = false;
        WebTreeExternalLink* offsite = nullptr;
        bool modified = false;
        // An off-site row's name for column 0; a row on a spread shows its
        // page's.
        CString pageName;
        bool hasRange = false;
        Story::CLogPos start;
        Story::CLogPos end;
        Kernel::CPtr<HyperLinkAttProxy> textAttribute;
        CString offsiteName;
        bool includeInNavigation = true;
        bool usePopup = false;
        bool picturePopup = false;
        // The object is an animated marquee, whose links take no target.
        bool marquee = false;
        Spread* spread = nullptr;
        // The page's picture in the first column, found with its key.
        int image = 0;
        std::unique_ptr<WebPopupInfo> popup;
        std::unique_ptr<IFrameObject> frameCopy;
        int key = 0;

    private:
        std::array<CellState, MaxColumns> m_RowCells;
    };

    explicit WebSiteManagerHyperlinkListCtrl(QWidget* parent = nullptr);
    ~WebSiteManagerHyperlinkListCtrl() override;

    // The widths of each kind filter's columns, for the life of the process.
    static std::array<std::array<int, MaxColumns>, KindCount>& ColumnWidths();
    static void ResetRemembered();
    void RememberWidths();

    void CreateColumns() override;
    void InitForDocument(DornelDoc* document, CView* view, bool firstActivation) override;
    void FreeRowData() override;
    void RestoreTicks() override;
    void KeepTickedRows() override;
    void SortByColumn(int column, bool ascending) override;
    void ApplyChanges(CmdTransaction& transaction) override;
    void OnCheckChanged(int row, int column, CellState* cells, int value, bool fromFooter,
                        bool first) override;
    bool CanApplyComboChange(int row, int column, CellState* cells, bool fromFooter,
                             QComboBox* combo) override;
    bool CanApplyFooterText(int row, int column, CellState* cells, const CString& text) override;
    void PrepareCombo(int row, int column) override;
    void UpdateFooter(int column) override;
    void RefreshFooter() override;
    void OnRowActivated(int row) override { DisplayLink(row); }
    void OnManagerButton1() override { DisplayLink(GetCurrentRow()); }
    void OnManagerButton2() override { ModifyLink(GetCurrentRow()); }
    void OnManagerButton3() override { DeleteLink(GetCurrentRow()); }

    // Shows the rows of the page key (-2 every page) and kind; a new kind
    // brings its columns.
    void Rebuild(int pageKey, int kind);
    void Rebuild() { Rebuild(m_nPageKey, m_nKind); }
    // The filters the next activation shows.
    void PresetFilters(int pageKey, int kind);
    int GetKind() const { return m_nKind; }
    int GetPageKey() const { return m_nPageKey; }
    int GetActiveFrameCount() const { return m_nActiveFrames; }

    void DisplayLink(int row);
    void ModifyLink(int row);
    void DeleteLink(int row);
    // Opens find and replace on the ticked rows.
    void FindAndReplace();

    HyperlinkData* GetLinkData(int row) const;
    const std::vector<std::unique_ptr<HyperlinkData>>& GetAllRows() const { return m_AllRows; }
    // The link a row shows now: its working link, or for a text link the
    // link of its working attribute.
    static int LinkTypeOf(const HyperlinkData& data);
    // The row's link, null for a text row (whose attribute holds it).
    static const Hyperlink* ReadLink(const HyperlinkData& data);
    // "URL: ...", "Page: ..." and the other Linked To texts.
    CString LinkedToText(const HyperlinkData& data) const;
    static CString TargetTypeText(int type);
    // A negative, zero or positive comparison of two rows by the column.
    int CompareRows(const HyperlinkData& a, const HyperlinkData& b, int column) const;

protected:
    bool ValidateText2(CString& text) override;
    bool ValidateText3(CString& text) override;
    bool ValidateText4(CString& text) override;
    bool OnDialogButton0(int column, QWidget* button) override;
    bool OnDialogButton1(int column, QWidget* button) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Collect();
    void BuildColumns(int kind);
    void FillTargetCombo(QComboBox& combo) const;
    int FillActiveFrames(QComboBox& combo);
    // The cell and footer Active Frame combos of the kind shown list the
    // site's frames again.
    void RefillActiveFrames();
    // The page of the spread that held the last object placed, and that
    // object's parent.
    struct HolderPlace
    {
        bool known = false;
        const Tree* parent = nullptr;
        const DrawObject* holder = nullptr;
        Spread* spread = nullptr;
        int image = 0;
        int key = 0;
    };
    // A row of an object's link (or its element's, from 0), placed on its
    // page; place carries the last object's page to the next.
    HyperlinkData& AddObjectRow(DrawObject* object, const Hyperlink& link, int internalIndex, HolderPlace& place);
    void AddLinkRow(HyperlinkData& data);
    // The cell states now; the texts when next read (MakeRowTexts).
    void RefreshCells(int row, bool redraw = true);
    // The record's cell states, by its link and that link's type as the
    // caller read them (ReadLink, LinkTypeOf).
    void SetCells(HyperlinkData& data, const Hyperlink* link, int linkType);
    static int LinkTypeOf(const HyperlinkData& data, const Hyperlink* link);
    void MakeRowTexts(const HyperlinkData& data, std::vector<QString>& texts) const;
    void SetTargetName(HyperlinkData& data, const CString& name);
    void SetTargetType(HyperlinkData& data, int type);
    bool SetActiveFrame(HyperlinkData& data, const ActiveIFrameData* frame);
    void SetUsePopup(HyperlinkData& data, bool on);
    void SetPopupSettings(HyperlinkData& data, const WebPopupInfo& settings);
    // An edited copy of a text row's attribute becomes its working one.
    HyperLinkAttProxy* EditAttribute(HyperlinkData& data);
    void TakeDialogLink(HyperlinkData& data, Hyperlink* link);
    static bool IsTargetless(int kind, int linkType);
    int RowOfData(const HyperlinkData* data) const;
    // The frame objects carry their rows' pending Active Document values
    // while set; false gives them back their own.
    void LendPendingFrameValues(bool lend);

    std::vector<std::unique_ptr<HyperlinkData>> m_AllRows;
    std::vector<std::unique_ptr<HyperlinkData>> m_KeptRows;
    std::vector<ActiveIFrameData> m_Frames;
    std::vector<std::pair<IFrameObject*, bool>> m_LentFrames;
    int m_nPageKey = kAllPages;
    int m_nKind = -1;
    int m_nPresetKind = 0;
    int m_nActiveFrames = 0;
    // Whether the last collection met an inline frame (so far unknown: true).
    bool m_bSiteHasFrames = true;
    bool m_bRefreshing = false;
    // The texts of the column being sorted, while a sort runs.
    const std::unordered_map<const HyperlinkData*, CString>* m_pSortTexts = nullptr;
    // The active frames offered in the open cell combo.
    std::vector<ActiveIFrameData> m_CellFrames;
};
