#pragma once

#include <array>
#include <memory>
#include <vector>

#include "web/ecommerce/ECommDocElement.h"
#include "web/sitemanager/ui/WebSiteManagerListCtrl.h"

class Spread;
class StoryNavigator;

// The E-Commerce page's list: every e-commerce item of the site (forms,
// repeating forms, cart buttons, linked objects, off-site pages and linked
// text) with its page, action, kind, cart and account. It works on one row
// at a time, and each deletion is its own undo step at once.
class WebSiteManagerECommListCtrl : public WebSiteManagerListCtrl
{
    Q_OBJECT

public:
    enum Column
    {
        PageColumn = 0,
        ActionColumn,
        TypeColumn,
        CartColumn,
        AccountColumn,
        ColumnCount
    };
    enum Command
    {
        CmdDisplay = 34208,
        CmdModifyDataSource = 34209,
        CmdModifyItem = 34210,
        CmdDelete = 34211,
    };

    class ECommData : public WebSiteManagerListCtrlData
    {
    public:
        explicit ECommData(const ECommDocElement& element);
        ~ECommData() override;

        ECommDocElement m_Item;
        bool m_bDeleted = false;
        Spread* m_pSpread = nullptr;
        int m_nKey = 0;
        int m_nImage = kNoImage;
        CString m_strPageName;
        CString m_strAction;
        CString m_strType;
        CString m_strCart;
        CString m_strAccount;
    };

    explicit WebSiteManagerECommListCtrl(QWidget* parent = nullptr);
    ~WebSiteManagerECommListCtrl() override;

    // Gathers the items afresh and shows those of the page (null: all).
    void LoadItems(DornelDoc* document, CView* view, bool first, Spread* filter);
    void ShowECommRows(Spread* filter);
    void DisplayECommRow(int row);
    // Asks, then deletes the row's item (or its link) as one undo step.
    void DeleteECommRow(int row);
    // A repeating form's product database, chosen again in the data-source
    // dialog; a changed one is given to the form as one undo step.
    void EditDataSource(int row);

    ECommData* GetECommData(int row) const;
    const std::vector<std::unique_ptr<ECommData>>& GetAllRows() const { return m_AllRows; }
    // Blank rows last; then the page's key, or the column's text compared
    // case-sensitively in three ways, blank texts last.
    static int CompareECommRows(const ECommData& a, const ECommData& b, int column);
    // The kind's name in the Type column.
    static CString GetTypeText(int kind);

    static std::array<int, ColumnCount>& ColumnWidths();
    void RememberWidths();

    // WebSiteManagerListCtrl
    void InitForDocument(DornelDoc* document, CView* view, bool firstActivation) override;
    void FreeRowData() override;
    void RestoreTicks() override {}
    void KeepTickedRows() override {}
    void CreateColumns() override;
    bool IsViewOnly() const override { return true; }
    void SortByColumn(int column, bool ascending) override;
    void OnRowActivated(int row) override { DisplayECommRow(row); }
    void OnManagerButton1() override { DisplayECommRow(GetCurrentRow()); }
    void OnManagerButton3() override { DeleteECommRow(GetCurrentRow()); }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void GatherECommItems();
    void PlaceItem(ECommData& data) const;
    void FillECommRow(int row, ECommData& data);
    // Kinds whose item may stop being one (a link removed) are checked.
    bool IsECommItem(const ECommData& data) const;
    std::unique_ptr<StoryNavigator> MakeNavigator() const;

    std::vector<std::unique_ptr<ECommData>> m_AllRows;
    Spread* m_pFilter = nullptr;
};
