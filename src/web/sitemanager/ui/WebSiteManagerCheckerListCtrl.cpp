/*
 * Scans the site through its own WebSiteChecker engine, lists the problems found and applies fixes
 * to them. ScanSite turns the engine's problems into rows in m_AllRows, and ShowErrorRows displays
 * those that pass the page, group and active filters, so a filter change needs no new scan. Menu
 * commands, cell buttons and manager buttons end in the same few fix, edit and ignore methods,
 * which refresh the rows and emit ProblemsChanged. The engine's list refers to the rows' problems,
 * so it has to be cleared before the rows are freed.
 */
#include "web/sitemanager/ui/WebSiteManagerCheckerListCtrl.h"
#include "web/sitemanager/ui/WebSiteManagerRecordRows.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <array>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "model/Spread.h"
#include "model/site/WebTree.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/IWebEditHost.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/sitecheck/WebSiteChecker.h"
#include "web/sitecheck/errors/WebSiteError.h"
#include "web/sitecheck/WebSiteErrorVisitor.h"
#include "web/sitecheck/ui/WebSiteErrorFixDlg.h"
#include "web/sitecheck/ui/WebSiteErrorMultiFixDlg.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsHeaderCtrl.h"

namespace {

// Kept for the life of the process, never stored.
std::array<int, WebSiteManagerCheckerListCtrl::ColumnCount> s_Widths = {150, 60, 290, 50};
// Column handed to FinishRefill after each refill. SortByColumn updates it; the direction is not
// kept here.
int s_nLastSorted = 0;

// Pixels from the left edge of the Status cell. The 12 pixel dot covers 2 to 14 and the text
// begins at 21, which leaves a gap of 7.
constexpr int kStatusImageOffset = 2;
constexpr int kStatusTextOffset = 21;

QString FixedText(const WebSiteError& problem)
{
    return problem.IsFixed() ? QStringLiteral("Fixed") : QStringLiteral("Active");
}

int Compare(int a, int b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Where a problem stands, for the Page column's ordering: the site first,
// then the masters, the pages, HTML pages, the pasteboard.
int PlacementKey(DornelDoc* document, const WebSiteError& problem)
{
    // Bands keep the kinds of place apart: master index 2 gives 1002 and page index 3 gives
    // 100003, so masters precede pages. The order holds while the indexes stay smaller than the
    // gaps between the bands.
    if (Spread* spread = problem.GetSpread())
    {
        if (spread->IsMasterSpread())
            return 1000 + document->GetSpreadIndex(spread, true);
        const int page = document->GetSpreadIndex(spread, false);
        // A spread that has no index among the pages sorts behind everything else at 900000.
        return page >= 0 ? 100000 + page : 900000;
    }
    if (auto* node = dynamic_cast<WebTreeHtmlPage*>(problem.GetSitePage()))
        return 500000 + node->GetId();
    // A site tree node that is not an HTML page also ends here and sorts together with the
    // site-wide problems.
    return -2;
}

} // namespace

WebSiteManagerCheckerListCtrl::CheckerData::CheckerData(WebSiteError* problem, const CString& pageName,
                                                        int pageImage, Spread* spread)
    : WebSiteManagerListCtrlData(ColumnCount, 0, false), m_pProblem(problem), m_strPageName(pageName),
      m_nPageImage(pageImage), m_pSpread(spread)
{
}

WebSiteManagerCheckerListCtrl::CheckerData::~CheckerData() = default;

// A row without a problem matches nothing, not even another such row. Otherwise the error class
// decides what counts as the same problem, which lets a tick survive a new scan that creates new
// objects.
bool WebSiteManagerCheckerListCtrl::CheckerData::RefersToSame(const WebSiteManagerListCtrlData& other) const
{
    const auto* data = dynamic_cast<const CheckerData*>(&other);
    return data && m_pProblem && data->m_pProblem && m_pProblem->IsSameError(*data->m_pProblem);
}

std::optional<std::size_t> WebSiteManagerCheckerListCtrl::CheckerData::SameKey() const
{
    // Every kind of problem is the same only as one of its kind; what else
    // it compares depends on the kind.
    return qHash(m_pProblem ? m_pProblem->GetKind() : -1);
}

WebSiteManagerCheckerListCtrl::WebSiteManagerCheckerListCtrl(QWidget* parent) : WebSiteManagerListCtrl(parent) {}

// Frees the rows while the engine member still exists, as FreeRowData has to clear the engine's
// list first.
WebSiteManagerCheckerListCtrl::~WebSiteManagerCheckerListCtrl()
{
    FreeRowData();
}

// These widths repeat the initial values of s_Widths; keep the two in step.
void WebSiteManagerCheckerListCtrl::ResetRemembered()
{
    s_Widths = {150, 60, 290, 50};
    s_nLastSorted = 0;
}

// Before the columns are created the loop runs zero times and the widths remembered earlier
// remain.
void WebSiteManagerCheckerListCtrl::RememberWidths()
{
    for (int column = 0; column < GetColumnCount() && column < ColumnCount; ++column)
        s_Widths[size_t(column)] = columnWidth(column);
}

// Column n takes its starting width from s_Widths[n], the slot in which RememberWidths stores it.
void WebSiteManagerCheckerListCtrl::CreateColumns()
{
    InsertColumn(PageColumn, ColumnKind::CheckBox, 0, CString(u"Page"), 0, s_Widths[0], CString(u"Web site page"),
                 true, true, false);
    InsertColumn(StatusColumn, ColumnKind::CustomEdit, 0, CString(u"Status"), 0, s_Widths[1],
                 CString(u"Shows errors fixed status"), false, false, false);
    InsertColumn(ProblemColumn, ColumnKind::Edit, 0, CString(u"Problem"), 0, s_Widths[2],
                 CString(u"Problem with site design"), false, false, false);
    InsertColumn(FixColumn, ColumnKind::DialogButton, 0, CString(u"Fix"), 0, s_Widths[3],
                 CString(u"Applies a fix to the problem"), true, true, false);
}

// Loads without scanning and keeps the mode of an existing engine. When there is no engine yet,
// the mode is Quick.
void WebSiteManagerCheckerListCtrl::InitForDocument(DornelDoc* document, CView* view, bool firstActivation)
{
    InitCheckerList(document, view, firstActivation, false, m_pEngine && m_pEngine->IsFullScan());
}

// Common path for loading and scanning. The first call creates the engine and its detectors, run
// decides between a scan and an empty list, and the rows are then shown through the last filter.
// fullScan matters just on the first call; later the engine's own setting counts.
void WebSiteManagerCheckerListCtrl::InitCheckerList(DornelDoc* document, CView* view, bool first, bool run,
                                                    bool fullScan)
{
    // A result text belongs to one scan, so it is withdrawn until ScanSite sets a new one.
    m_bResultText = false;
    if (first)
    {
        m_pEngine = std::make_unique<WebSiteChecker>(document, fullScan);
        m_pEngine->CreateDetectors();
        WebSiteManagerListCtrl::InitForDocument(document, view, true);
    }
    if (run)
    {
        // The old rows are put aside first because ScanSite appends to m_AllRows.
        KeepTickedRows();
        ScanSite();
    }
    else
        FreeRowData();
    ShowErrorRows(m_pPage, m_bPageChosen, m_nGroup);
    if (first)
    {
        BuildFooter();
        LayoutFooter();
    }
    // RestoreTicks also updates the footer from the rows on display, so it comes after
    // ShowErrorRows.
    if (run)
        RestoreTicks();
    SortByColumn(GetHeader()->GetSortColumn(), GetHeader()->GetSortAscending());
}

// While m_bScanning is set, DrawCustomCell paints nothing, which keeps it away from problems that
// are being replaced. The question about links comes after the flag is cleared, so the list can
// paint normally behind the message box.
void WebSiteManagerCheckerListCtrl::RunScan(bool report)
{
    m_bScanning = true;
    InitCheckerList(GetDocument(), GetView(), false, true, m_pEngine && m_pEngine->IsFullScan());
    // ScanSite has already sent this signal, but before the rows were shown. This second one lets
    // listeners read the finished list.
    if (report)
        emit ProblemsChanged();
    m_bScanning = false;
    OfferLinkCheckOff();
}

// Runs the detectors over the document and makes one row record per problem. It does not touch the
// visible rows; ShowErrorRows does that afterwards.
void WebSiteManagerCheckerListCtrl::ScanSite()
{
    if (!m_pEngine)
        return;
    std::unique_ptr<StoryNavigator> navigator = MakeNavigator();
    WebSiteErrorVisitor visitor(navigator.get(), m_pEngine.get());
    // A false result is kept until OfferLinkCheckOff asks the user about it at the end of RunScan.
    m_bConnectionOk = visitor.Run(GetDocument());
    const int count = m_pEngine->GetProblemCount();
    for (int i = 0; i < count; ++i)
    {
        WebSiteError* problem = m_pEngine->GetProblem(i);
        CString name;
        int image = 0;
        Spread* spread = nullptr;
        PlaceError(*problem, name, image, spread);
        auto data = std::make_unique<CheckerData>(problem, name, image, spread);
        // Puts the cells back to their default state, so that new rows start without ticks;
        // RestoreTicks brings earlier ones back.
        for (CellState& cell : data->GetCellBlock()->cells)
            cell = CellState{};
        m_AllRows.push_back(std::move(data));
    }
    m_strResultText = CString(count < 1 ? u"Scan complete, no problems were found" : u"Scan Complete");
    m_bResultText = true;
    emit ProblemsChanged();
}

// Finds the name and image for the Page column. A spread is tried first, then a node of the site
// tree, and what has neither is listed under "Site".
void WebSiteManagerCheckerListCtrl::PlaceError(WebSiteError& problem, CString& pageName, int& image,
                                               Spread*& spread) const
{
    DornelDoc* document = GetDocument();
    spread = problem.GetSpread();
    if (spread && document)
    {
        // PlaceSpread also fills in a key, which is not needed here because sorting uses
        // PlacementKey.
        int key = 0;
        PlaceSpread(spread, pageName, image, key);
        return;
    }
    if (WebTree* node = problem.GetSitePage())
    {
        pageName = node->GetTitle();
        image = dynamic_cast<WebTreeHtmlPage*>(node) ? ImageTextPage : ImageExternalLink;
        return;
    }
    pageName = CString(u"Site");
    image = ImageSiteTree;
}

// Refills the visible rows from m_AllRows and remembers the filter, so that later refreshes can
// repeat it. Group 0 lets every group through.
void WebSiteManagerCheckerListCtrl::ShowErrorRows(Spread* page, bool pageChosen, int group)
{
    m_bBusy = true;
    // Open cell editors are closed before the rows they belong to are removed.
    CommitEditors();
    m_pPage = page;
    m_bPageChosen = pageChosen;
    m_nGroup = group;
    FreeBlankRows();
    ClearRows();
    for (const auto& data : m_AllRows)
    {
        WebSiteError* problem = data->GetProblem();
        // Problems of an ignored kind stay in m_AllRows, so they can come back without a scan once
        // they are active again.
        if (!problem || !problem->IsActive())
            continue;
        // pageChosen is separate from page because a null page is a valid choice: it selects the
        // problems that stand on no spread, while a false flag turns the filter off.
        if (pageChosen && data->GetPlacement() != page)
            continue;
        if (group != 0 && problem->GetGroup() != group)
            continue;
        AddErrorRow(*data);
    }
    FinishRefill(s_nLastSorted);
    m_bBusy = false;
}

// The data must hold a problem; ShowErrorRows checks this before calling. A problem without a
// primary fix gets "Hint" on its button instead of "Fix".
void WebSiteManagerCheckerListCtrl::AddErrorRow(CheckerData& data)
{
    WebSiteError& problem = *data.GetProblem();
    const int row = InsertRow(GetItemCount(), &data, data.GetPageName(), data.GetPageImage());
    SetItemText(row, StatusColumn, CString(FixedText(problem)));
    CString title;
    problem.GetTitle(title);
    SetItemText(row, ProblemColumn, title);
    SetItemText(row, FixColumn, CString(problem.HasPrimaryFix() ? u"Fix" : u"Hint"));
}

// Rewrites the two columns a fix can change and leaves the row set alone, so fixed problems stay
// listed. When rows must vanish, ShowErrorRows is used instead.
void WebSiteManagerCheckerListCtrl::RedrawRows()
{
    for (int row = 0; row < GetItemCount(); ++row)
        if (WebSiteError* problem = GetRowProblem(row))
        {
            SetItemText(row, StatusColumn, CString(FixedText(*problem)));
            SetItemText(row, FixColumn, CString(problem->HasPrimaryFix() ? u"Fix" : u"Hint"));
        }
    // The status dot is painted by DrawCustomCell and is not part of the item text, so the
    // viewport needs a repaint of its own.
    viewport()->update();
}

// Works from the outside in: the visible rows first, then the engine's references, then the
// records themselves.
void WebSiteManagerCheckerListCtrl::FreeRowData()
{
    ClearRows();
    // The engine's list points at the rows' problems: it goes with them.
    if (m_pEngine)
        m_pEngine->ClearProblems();
    m_AllRows.clear();
    m_KeptRows.clear();
}

// The engine's list is emptied while the problems it points at still exist; after that the old
// rows can be sorted into kept and dropped ones.
void WebSiteManagerCheckerListCtrl::KeepTickedRows()
{
    if (m_pEngine)
        m_pEngine->ClearProblems();
    SiteListRecords::KeepTicked(*this, m_AllRows, m_KeptRows);
}

void WebSiteManagerCheckerListCtrl::RestoreTicks()
{
    // Matches against all records, not just the visible ones, so a problem hidden by the page or
    // type filter also gets its tick back.
    SiteListRecords::RestoreTicks(*this, m_KeptRows, SiteListRecords::AllOf(m_AllRows));
    UpdateFooterColumn();
}

// Gives the ascending order of two rows as -1, 0 or 1; SortByColumn passes the direction on
// separately. An unknown column leaves the rows equal.
int WebSiteManagerCheckerListCtrl::CompareErrorRows(const WebSiteManagerListCtrlData* a,
                                                    const WebSiteManagerListCtrlData* b, int column)
{
    int blank = 0;
    if (CompareBlankRows(a, b, blank))
        return blank;
    const auto* ca = dynamic_cast<const CheckerData*>(a);
    const auto* cb = dynamic_cast<const CheckerData*>(b);
    const WebSiteError* pa = ca ? ca->GetProblem() : nullptr;
    const WebSiteError* pb = cb ? cb->GetProblem() : nullptr;
    // A row without a problem comes before one that has it: Compare(0, 1) gives -1. The columns
    // below can then rely on both pointers.
    if (!pa || !pb)
        return Compare(pa ? 1 : 0, pb ? 1 : 0);
    switch (column)
    {
    case PageColumn:
        return Compare(PlacementKey(pa->GetDocument(), *pa), PlacementKey(pb->GetDocument(), *pb));
    case StatusColumn:
        return Compare(pa->IsFixed() ? 1 : 0, pb->IsFixed() ? 1 : 0);
    case ProblemColumn: {
        CString ta;
        CString tb;
        pa->GetTitle(ta);
        pb->GetTitle(tb);
        const int order = ta.ToQString().compare(tb.ToQString(), Qt::CaseSensitive);
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    case FixColumn:
        return Compare(pa->HasPrimaryFix() ? 1 : 0, pb->HasPrimaryFix() ? 1 : 0);
    default:
        return 0;
    }
}

void WebSiteManagerCheckerListCtrl::SortByColumn(int column, bool ascending)
{
    // Remembered so that the next refill finishes with the same column.
    s_nLastSorted = column;
    SortRecords<WebSiteManagerListCtrlData>(
        ascending, [column](const WebSiteManagerListCtrlData& a, const WebSiteManagerListCtrlData& b) {
            return CompareErrorRows(&a, &b, column);
        });
}

// Paints the Status cell as a dot, green when fixed and red when active, followed by the text.
// Other columns are left untouched.
void WebSiteManagerCheckerListCtrl::DrawCustomCell(int row, int column, QPainter& dc, const QColor& textColour,
                                                   const QColor&, const QRect& rect)
{
    if (m_bScanning || column != StatusColumn)
        return;
    const WebSiteError* problem = GetRowProblem(row);
    if (!problem)
        return;
    // Centres the dot vertically: in a cell 20 pixels high it starts (20 - 12) / 2 = 4 pixels
    // below the top.
    const QRect image(rect.left() + kStatusImageOffset, rect.top() + (rect.height() - 12) / 2, 12, 12);
    dc.save();
    dc.setPen(Qt::NoPen);
    dc.setBrush(problem->IsFixed() ? QColor(0, 160, 0) : QColor(200, 40, 40));
    dc.drawEllipse(image);
    dc.restore();
    dc.setPen(textColour);
    const QRect text = rect.adjusted(kStatusTextOffset, 0, 0, 0);
    dc.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                dc.fontMetrics().elidedText(FixedText(*problem), Qt::ElideRight, text.width()));
}

void WebSiteManagerCheckerListCtrl::OnCheckChanged(int, int column, CellState*, int, bool fromFooter, bool)
{
    // The footer's Fix control depends on the ticks, which sit in the Page column, so changes in
    // other columns are ignored.
    if (column == PageColumn && !fromFooter)
        UpdateFooterColumn();
}

void WebSiteManagerCheckerListCtrl::UpdateFooterColumn()
{
    bool any = false;
    bool anySecondary = false;
    FindCheckedFixes(any, anySecondary);
    if (WebToolsFooterCtrl* footer = GetFooter())
        if (QWidget* control = footer->GetColumnControl(FixColumn))
            control->setEnabled(any);
}

// Looks at the ticked visible rows to see which fixes they offer. A row with a secondary fix sets
// both results, and the loop can stop there as nothing more can change. With one row offering just
// a primary fix, any is true and anySecondary stays false. Rows already fixed count as well.
void WebSiteManagerCheckerListCtrl::FindCheckedFixes(bool& any, bool& anySecondary) const
{
    any = false;
    anySecondary = false;
    for (int row = 0; row < GetItemCount(); ++row)
    {
        const CellState* cells = GetRowCells(row);
        const WebSiteError* problem = GetRowProblem(row);
        if (!cells || !cells[TickColumn].value || !problem)
            continue;
        if (problem->HasSecondaryFix())
        {
            any = anySecondary = true;
            return;
        }
        if (problem->HasPrimaryFix())
            any = true;
    }
}

// The button inside a cell opens the dialog for the current row. Other ids lead to the dialog for
// the ticked rows, where an answer other than the two fix buttons changes nothing.
bool WebSiteManagerCheckerListCtrl::OnDialogButton0(int column, QWidget*)
{
    if (column == InPlaceButtonId)
        ShowFixDialog(GetCurrentRow());
    else
    {
        bool any = false;
        bool anySecondary = false;
        FindCheckedFixes(any, anySecondary);
        // The dialog is told whether a secondary fix exists among the ticked rows.
        WebSiteErrorMultiFixDlg dialog(anySecondary, this);
        const INT_PTR answer = dialog.DoModal();
        if (answer == WebSiteErrorMultiFixDlg::IDC_PRIMARY_FIX)
            FixCheckedRows(false);
        else if (answer == WebSiteErrorMultiFixDlg::IDC_SECONDARY_FIX)
            FixCheckedRows(true);
    }
    CommitEditors();
    return false;
}

WebSiteManagerCheckerListCtrl::CheckerData* WebSiteManagerCheckerListCtrl::GetChecker(int row) const
{
    return dynamic_cast<CheckerData*>(GetRowData(row));
}

WebSiteError* WebSiteManagerCheckerListCtrl::GetRowProblem(int row) const
{
    const CheckerData* data = GetChecker(row);
    return data ? data->GetProblem() : nullptr;
}

// Fixes one row in a transaction of its own. The problem is marked as fixed just when the fix
// reports success, and one that is already fixed is not run again.
void WebSiteManagerCheckerListCtrl::FixRow(int row, bool secondary)
{
    if (row < 0)
        return;
    {
        CmdTransaction transaction(GetDocument(), LoadResString(IdsFixError));
        if (WebSiteError* problem = GetRowProblem(row); problem && !problem->IsFixed())
            if (secondary ? problem->SecondaryFix(transaction, false) : problem->PrimaryFix(transaction, false))
                problem->SetFixed(true);
        transaction.FullUpdate(true);
    }
    // The inner block has closed the transaction by now, so the rows and listeners see the
    // finished document.
    RedrawRows();
    emit ProblemsChanged();
}

// Fixes the ticked visible rows in one transaction, so the whole batch is a single step. Problems
// of the font kind are gathered and handled together after the loop, so the user answers one
// dialog, not one per row.
void WebSiteManagerCheckerListCtrl::FixCheckedRows(bool secondary)
{
    if (!m_pEngine)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Names gathered in an earlier run must not show up in this run's font dialog.
    m_pEngine->ClearUnsafeFontNames();
    bool handled = false;
    {
        CmdTransaction transaction(GetDocument(), LoadResString(IdsFixSelectedErrors));
        std::vector<WebSiteError*> typefaces;
        // The kind held back depends on the chosen fix: 17 for primary and 18 for secondary. In a
        // secondary run, a problem of kind 17 is therefore fixed directly like the others.
        const int fontKind = secondary ? 18 : 17;
        for (int row = 0; row < GetItemCount(); ++row)
        {
            const CellState* cells = GetRowCells(row);
            WebSiteError* problem = GetRowProblem(row);
            if (!cells || !cells[TickColumn].value || !problem || problem->IsFixed())
                continue;
            // Ticked rows may offer different fixes; those without the requested one are passed
            // over.
            if (!(secondary ? problem->HasSecondaryFix() : problem->HasPrimaryFix()))
                continue;
            if (problem->GetKind() == fontKind)
            {
                m_pEngine->CollectUnsafeFontNames(problem);
                typefaces.push_back(problem);
            }
            else if (secondary ? problem->SecondaryFix(transaction, true) : problem->PrimaryFix(transaction, true))
                problem->SetFixed(true);
            // Set for each row that was tried, even when its fix failed or still waits for the
            // font dialog, so the document and the rows are refreshed afterwards.
            handled = true;
        }
        // If the font dialog is declined, the gathered problems stay active while the fixes made
        // in the loop remain.
        if (!typefaces.empty() && m_pEngine->RunReplaceFontsDialog())
            for (WebSiteError* problem : typefaces)
            {
                problem->SetFixed(true);
                m_pEngine->ApplyFontReplacement(problem, &transaction);
            }
        if (handled)
            transaction.FullUpdate(false);
    }
    if (handled)
        RedrawRows();
    // Override cursors form a stack in Qt, so this must pair with the call at the top.
    QApplication::restoreOverrideCursor();
    emit ProblemsChanged();
}

// Hands the problem's kind to the engine, so neither the ticks nor the page filter are consulted
// here.
void WebSiteManagerCheckerListCtrl::FixKind(int row, bool secondary)
{
    WebSiteError* problem = GetRowProblem(row);
    if (!problem || !m_pEngine)
        return;
    if (secondary)
        m_pEngine->FixAllOfKindSecondary(problem->GetKind());
    else
        m_pEngine->FixAllOfKind(problem->GetKind());
    RedrawRows();
    emit ProblemsChanged();
}

// The rows are filtered again when the engine accepts the request, which removes the ignored kind
// from view but not from m_AllRows.
void WebSiteManagerCheckerListCtrl::IgnoreKind(int row)
{
    WebSiteError* problem = GetRowProblem(row);
    if (problem && m_pEngine && m_pEngine->IgnoreKind(problem->GetKind()))
    {
        ShowErrorRows(m_pPage, m_bPageChosen, m_nGroup);
        emit ProblemsChanged();
    }
}


// CanDisplay is asked again here because the manager button and the menu both lead to this method.
// A negative row counts as no problem.
void WebSiteManagerCheckerListCtrl::DisplayErrorRow(int row)
{
    WebSiteError* problem = row >= 0 ? GetRowProblem(row) : nullptr;
    std::unique_ptr<StoryNavigator> navigator = MakeNavigator();
    if (problem && navigator && problem->CanDisplay())
        problem->Display(*navigator);
}

void WebSiteManagerCheckerListCtrl::EditErrorRow(int row)
{
    WebSiteError* problem = row >= 0 ? GetRowProblem(row) : nullptr;
    std::unique_ptr<StoryNavigator> navigator = MakeNavigator();
    if (problem && navigator && problem->CanOpenEditor())
        problem->Edit(*navigator);
    // The status and fix texts are read again, since an edit may have changed them.
    RedrawRows();
    emit ProblemsChanged();
}

// Opens the fix dialog for one problem. Ignoring its kind there changes which rows belong in the
// list, so the rows are filtered again; otherwise rewriting the texts is enough.
void WebSiteManagerCheckerListCtrl::ShowFixDialog(int row)
{
    WebSiteError* problem = GetRowProblem(row);
    if (!problem)
        return;
    std::unique_ptr<StoryNavigator> navigator = MakeNavigator();
    WebSiteErrorFixDlg dialog(problem, m_pEngine.get(), navigator.get(), this);
    if (dialog.DoModal() == IDOK)
    {
        if (dialog.WasIgnored())
            ShowErrorRows(m_pPage, m_bPageChosen, m_nGroup);
        else
            RedrawRows();
    }
    // Sent after a cancel too, so the page reads the current row again in either case.
    emit ProblemsChanged();
}

// Asks whether to go on without the connection that the last scan reported missing. A Yes makes
// the engine ignore kind 0 and filters the rows again; other answers leave the list as it is.
void WebSiteManagerCheckerListCtrl::OfferLinkCheckOff()
{
    if (m_bConnectionOk)
        return;
    viewport()->update();
    // Reset before the message box opens, so the question comes once per scan and not again from
    // within the box.
    m_bConnectionOk = true;
    if (MessageBoxService::ShowText(IdsNoConnection, LoadResString(IdsNoConnection), MB_YESNO | MB_ICONQUESTION, this) !=
        IDYES)
        return;
    if (m_pEngine)
        m_pEngine->IgnoreKind(0);
    ShowErrorRows(m_pPage, m_bPageChosen, m_nGroup);
    emit ProblemsChanged();
}

void WebSiteManagerCheckerListCtrl::OnRowActivated(int row)
{
    ShowFixDialog(row);
}

// The three manager buttons carry the captions Display, Edit and Fix on the checker page, in this
// order.
void WebSiteManagerCheckerListCtrl::OnManagerButton1()
{
    DisplayErrorRow(GetCurrentRow());
}

void WebSiteManagerCheckerListCtrl::OnManagerButton2()
{
    EditErrorRow(GetCurrentRow());
}

void WebSiteManagerCheckerListCtrl::OnManagerButton3()
{
    ShowFixDialog(GetCurrentRow());
}

// Decides which context menu items can be used. A row without a problem disables them all.
// Commands for a single row look at that row, while those for checked problems also depend on the
// ticks elsewhere in the list.
bool WebSiteManagerCheckerListCtrl::IsCommandEnabled(int command, int row) const
{
    const WebSiteError* problem = GetRowProblem(row);
    const CellState* cells = GetRowCells(row);
    if (!problem || !cells)
        return false;
    bool any = false;
    bool anySecondary = false;
    FindCheckedFixes(any, anySecondary);
    bool anyTicked = false;
    for (int r = 0; r < GetItemCount(); ++r)
        if (IsRowTicked(r))
            anyTicked = true;
    // A site-wide problem can be fixed by itself but offers no fix for its whole kind.
    const bool siteWide = problem->IsSiteWide();
    switch (command)
    {
    case CmdSelectRow:
        return !cells[TickColumn].value;
    case CmdDeselectRow:
        return cells[TickColumn].value != 0;
    case CmdDisplay:
        return problem->CanDisplay();
    case CmdEdit:
        return problem->CanOpenEditor();
    case CmdFix:
        return problem->HasPrimaryFix();
    case CmdIgnoreKind:
        return true;
    case CmdFixChecked:
        return anyTicked && any;
    case CmdFixKind:
        return !siteWide && problem->HasPrimaryFix();
    case CmdSecondaryFix:
        return problem->HasSecondaryFix();
    case CmdSecondaryFixKind:
        return !siteWide && problem->HasSecondaryFix();
    case CmdSecondaryFixChecked:
        // Both sides must agree: the clicked row needs a secondary fix, and so does at least one
        // ticked row. Ticking other rows is not enough if the clicked one has just a primary fix.
        return anyTicked && problem->HasSecondaryFix() && anySecondary;
    default:
        return false;
    }
}

void WebSiteManagerCheckerListCtrl::RunCommand(int command, int row)
{
    // TickContextRow and UntickContextRow take no row, so the context row has to be set before the
    // switch.
    SetContextRow(row);
    switch (command)
    {
    case CmdSelectRow:
        TickContextRow();
        // A changed tick can enable or disable the footer's Fix control.
        UpdateFooterColumn();
        break;
    case CmdDeselectRow:
        UntickContextRow();
        UpdateFooterColumn();
        break;
    case CmdDisplay:
        DisplayErrorRow(row);
        break;
    case CmdEdit:
        EditErrorRow(row);
        break;
    case CmdFix:
        FixRow(row, false);
        break;
    case CmdSecondaryFix:
        FixRow(row, true);
        break;
    case CmdIgnoreKind:
        IgnoreKind(row);
        break;
    case CmdFixKind:
        FixKind(row, false);
        break;
    case CmdSecondaryFixKind:
        FixKind(row, true);
        break;
    case CmdFixChecked:
        FixCheckedRows(false);
        break;
    case CmdSecondaryFixChecked:
        FixCheckedRows(true);
        break;
    default:
        break;
    }
}

// The base class may also scroll sideways to reveal the cell. Restoring the position limits the
// jump to the vertical direction, so the columns do not shift while moving through rows.
void WebSiteManagerCheckerListCtrl::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    const int left = horizontalScrollBar()->value();
    WebSiteManagerListCtrl::scrollTo(index, hint);
    horizontalScrollBar()->setValue(left);
}

void WebSiteManagerCheckerListCtrl::focusInEvent(QFocusEvent* event)
{
    const int left = horizontalScrollBar()->value();
    WebSiteManagerListCtrl::focusInEvent(event);
    horizontalScrollBar()->setValue(left);
}

// Left and Right keep their sideways scrolling. For other keys the horizontal position is put
// back, as in scrollTo.
void WebSiteManagerCheckerListCtrl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
    {
        WebSiteManagerListCtrl::keyPressEvent(event);
        return;
    }
    const int left = horizontalScrollBar()->value();
    WebSiteManagerListCtrl::keyPressEvent(event);
    horizontalScrollBar()->setValue(left);
}

void WebSiteManagerCheckerListCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    // indexAt expects viewport coordinates, and gives row -1 where there is no item.
    const int row = indexAt(viewport()->mapFromGlobal(event->globalPos())).row();
    WebSiteError* problem = GetRowProblem(row);
    if (!problem)
        return;
    const bool twoFixes = problem->HasSecondaryFix();
    // One menu line with two wordings: single for a problem with one fix, dual for one with two. A
    // null text leaves the line out, and command 0 marks a separator, so real commands must not be
    // 0.
    struct Item
    {
        int command;
        const char* single;
        const char* dual;
    };
    static const Item items[] = {
        {CmdSelectRow, "&Select Row", "&Select Row"},
        {CmdDeselectRow, "Deselect &Row", "Deselect &Row"},
        {0, nullptr, nullptr},
        {CmdDisplay, "&Display", "&Display"},
        {CmdEdit, "&Edit", "&Edit"},
        {0, nullptr, nullptr},
        {CmdFix, "&Fix", "&Primary Fix"},
        {CmdSecondaryFix, nullptr, "Se&condary Fix"},
        {CmdIgnoreKind, "&Ignore All Problems Of This Type", "&Ignore All Problems Of This Type"},
        {0, nullptr, nullptr},
        {CmdFixKind, "&Apply Fix To All Problems Of This Type", "&Apply Primary Fix To All Problems Of This Type"},
        {CmdSecondaryFixKind, nullptr, "Appl&y Secondary Fix To All Problems Of This Type"},
        {CmdFixChecked, "A&pply Fix To All Checked Problems", "Apply Pri&mary Fix To All Checked Problems"},
        {CmdSecondaryFixChecked, nullptr, "Apply Seco&ndary Fix To All Checked Problems"},
    };
    QMenu menu(this);
    for (const Item& item : items)
    {
        if (!item.command)
        {
            menu.addSeparator();
            continue;
        }
        // For a problem without a secondary fix the three secondary lines have no text and drop
        // out, and "Primary Fix" reads simply "Fix".
        const char* text = twoFixes ? item.dual : item.single;
        if (!text)
            continue;
        QAction* action = menu.addAction(QString::fromLatin1(text));
        action->setData(item.command);
        action->setEnabled(IsCommandEnabled(item.command, row));
    }
    // exec returns null when the menu is dismissed, and then no command runs.
    if (QAction* chosen = menu.exec(event->globalPos()))
        RunCommand(chosen->data().toInt(), row);
}
