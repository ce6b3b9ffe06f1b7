#pragma once

#include <memory>
#include <vector>

#include "web/sitemanager/ui/WebSiteManagerListCtrl.h"

class Spread;
class StoryNavigator;
class WebSiteChecker;
class WebSiteError;

// The Site Checker page's list: one row per problem of the last scan,
// filtered by page, group and the kinds switched on, with each row's fixed
// status, title and whether it has an automatic fix. The rows own the
// problems; freeing them empties the engine's list too.
class WebSiteManagerCheckerListCtrl : public WebSiteManagerListCtrl
{
    Q_OBJECT

public:
    enum Column
    {
        PageColumn = 0,
        StatusColumn,
        ProblemColumn,
        FixColumn,
        ColumnCount
    };
    enum Command
    {
        CmdSelectRow = 34331,
        CmdDeselectRow = 34319,
        CmdDisplay = 34320,
        CmdEdit = 34321,
        CmdFix = 34322,
        CmdSecondaryFix = 34328,
        CmdIgnoreKind = 34326,
        CmdFixKind = 34323,
        CmdSecondaryFixKind = 34329,
        CmdFixChecked = 34324,
        CmdSecondaryFixChecked = 34330,
    };
    static constexpr unsigned IdsFixError = 6057;
    static constexpr unsigned IdsFixSelectedErrors = 6055;
    static constexpr unsigned IdsNoConnection = 6316;

    class CheckerData : public WebSiteManagerListCtrlData
    {
    public:
        CheckerData(WebSiteError* problem, const CString& pageName, int pageImage, Spread* spread);
        ~CheckerData() override;
        bool RefersToSame(const WebSiteManagerListCtrlData& other) const override;
        std::optional<std::size_t> SameKey() const override;
        WebSiteError* GetProblem() const { return m_pProblem.get(); }
        const CString& GetPageName() const { return m_strPageName; }
        int GetPageImage() const { return m_nPageImage; }
        Spread* GetPlacement() const { return m_pSpread; }

    private:
        std::unique_ptr<WebSiteError> m_pProblem;
        CString m_strPageName;
        int m_nPageImage;
        Spread* m_pSpread;
    };

    explicit WebSiteManagerCheckerListCtrl(QWidget* parent = nullptr);
    ~WebSiteManagerCheckerListCtrl() override;

    // Shows the rows of the last scan (run: scans first).
    void InitCheckerList(DornelDoc* document, CView* view, bool first, bool run, bool fullScan);
    // A scan, then the question when the internet could not be reached.
    void RunScan(bool report);
    // The rows passing the filters (null page: every page; group 0: all).
    void ShowErrorRows(Spread* page, bool pageChosen, int group);
    WebSiteChecker* GetEngine() const { return m_pEngine.get(); }
    WebSiteError* GetRowProblem(int row) const;
    const CString& GetResultText() const { return m_strResultText; }
    bool ShowsResultText() const { return m_bResultText; }
    void ClearResultText() { m_bResultText = false; }
    bool IsBusy() const { return m_bBusy; }
    bool IsConnectionOk() const { return m_bConnectionOk; }

    // The operations of the page, its buttons and its menu.
    void FixRow(int row, bool secondary);
    void FixCheckedRows(bool secondary);
    void FixKind(int row, bool secondary);
    void IgnoreKind(int row);
    void DisplayErrorRow(int row);
    void EditErrorRow(int row);
    void ShowFixDialog(int row);
    void FindCheckedFixes(bool& any, bool& anySecondary) const;
    bool IsCommandEnabled(int command, int row) const;
    void RunCommand(int command, int row);
    // Orders two rows: three-way, so that every column sorts totally.
    static int CompareErrorRows(const WebSiteManagerListCtrlData* a, const WebSiteManagerListCtrlData* b, int column);

    // WebSiteManagerListCtrl
    void InitForDocument(DornelDoc* document, CView* view, bool firstActivation) override;
    void FreeRowData() override;
    void RestoreTicks() override;
    void KeepTickedRows() override;
    void CreateColumns() override;
    bool IsViewOnly() const override { return true; }
    bool SharesFirstColumnWidth() const override { return false; }
    void SortByColumn(int column, bool ascending) override;
    void DrawCustomCell(int row, int column, QPainter& dc, const QColor& textColour, const QColor& backColour,
                        const QRect& rect) override;
    void OnCheckChanged(int row, int column, CellState* cells, int value, bool fromFooter, bool first) override;
    bool OnDialogButton0(int column, QWidget* button) override;
    void OnRowActivated(int row) override;
    void OnManagerButton1() override;
    void OnManagerButton2() override;
    void OnManagerButton3() override;

    // The page's filters and widths, kept while the program runs.
    static void ResetRemembered();
    void RememberWidths();

    // Rows come into view upwards and downwards only: no cell of this list
    // is edited, and bringing a wide cell into view sideways cut off the
    // tick boxes and the footer's count.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    // The description, the filter button or the buttons should follow.
    void ProblemsChanged();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Left and Right still move the list sideways, as the user asks.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ScanSite();
    void OfferLinkCheckOff();
    void UpdateFooterColumn();
    void AddErrorRow(CheckerData& data);
    void PlaceError(WebSiteError& problem, CString& pageName, int& image, Spread*& spread) const;
    void RedrawRows();
    CheckerData* GetChecker(int row) const;

    std::vector<std::unique_ptr<CheckerData>> m_AllRows;
    std::vector<std::unique_ptr<CheckerData>> m_KeptRows;
    std::unique_ptr<WebSiteChecker> m_pEngine;
    Spread* m_pPage = nullptr;
    bool m_bPageChosen = false;
    int m_nGroup = 0;
    bool m_bBusy = false;
    bool m_bScanning = false;
    bool m_bConnectionOk = true;
    bool m_bResultText = false;
    CString m_strResultText;
};
