// The Site Checker page on the real Site Manager, and the checker's
// dialogs: scans, filters, fixes of one row, of the ticked rows and of a
// kind, each one undo step, and the sorting of every column.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

#include "QuietEditHost.h"
#include "SiteManagerSite.h"
#include "commands/CmdTransaction.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/shapes/QuickShape.h"
#include "model/site/WebTreeHtmlPage.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/inet/InetUrl.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIProgressDlg.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormObject.h"
#include "web/objects/IWebServiceObject.h"
#include "web/publish/ui/DocStructureTreeTessary.h"
#include "web/publish/ui/HTMLExportFolderDlg.h"
#include "web/sitecheck/WebSiteChecker.h"
#include "web/sitecheck/errors/WebSiteError.h"
#include "web/sitecheck/FontReplacements.h"
#include "web/sitecheck/WebSiteErrorDetector.h"
#include "web/sitecheck/ui/WebSiteErrorFilterDlg.h"
#include "web/sitecheck/ui/WebSiteErrorFilterItemDelegate.h"
#include "web/sitecheck/ui/WebSiteErrorFilterListCtrl.h"
#include "web/sitecheck/ui/SiteCheckHost.h"
#include "web/sitecheck/ui/TypeFaceSelectDlg.h"
#include "web/sitecheck/ui/WebSiteErrorFixDlg.h"
#include "web/sitemanager/ui/ErrorFilterButton.h"
#include "web/sitemanager/ui/ErrorTypeComboEx.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerGeneral.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerGeneralListCtrl.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/WebSiteManagerChecker.h"
#include "web/sitemanager/ui/WebSiteManagerCheckerListCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "dialogs/WebTreeComboEx.h"

using List = WebSiteManagerCheckerListCtrl;

namespace {

// This value goes to the WebSiteManager constructor as the page to open on. OpenChecker::Page()
// casts the current page to WebSiteManagerChecker without a check, so the number has to keep
// selecting that page.
constexpr int kCheckerPageType = 22;

// The box is sized before it joins the layer, and the returned pointer is used after that: callers
// go on to set a hyperlink or form flags on the object while it is already in the document.
QuickShape* AddBox(SiteManagerSite& site, const QString& page, const CRect& rect)
{
    auto* box = new QuickShape;
    box->FitToRect(rect, false);
    site.SpreadNamed(page)->GetNextLayer()->AddObject(box, true);
    return box;
}

// Every page linked from the home page, so that nothing is unreachable.
void LinkEveryPage(SiteManagerSite& site)
{
    // One slot counter runs through both loops, so the boxes for HTML pages continue to the right
    // of those for spreads. Boxes are 10000 wide at a pitch of 20000: slot 0 covers 300000 to
    // 310000, slot 1 covers 320000 to 330000, and none overlap.
    int slot = 0;
    // Spread 0 gets no link; counting starts at 1.
    for (int i = 1; i < site.GetDocument().GetSpreadCount(); ++i)
    {
        auto* link = new Hyperlink;
        link->SetSitePage(i);
        AddBox(site, QStringLiteral("Home"), CRect(300000 + slot * 20000, 700000, 310000 + slot * 20000, 710000))
            ->SetHyperlink(link);
        ++slot;
    }
    std::vector<WebTreeHtmlPage*> pages;
    site.GetDocument().GetHtmlPageNodes(pages);
    for (WebTreeHtmlPage* page : pages)
    {
        auto* link = new Hyperlink;
        // HTML pages are linked by their node's id, while the spreads above are linked by their
        // index. The two numbers are not interchangeable.
        link->SetSitePageIndex(page->GetId());
        AddBox(site, QStringLiteral("Home"), CRect(300000 + slot * 20000, 700000, 310000 + slot * 20000, 710000))
            ->SetHyperlink(link);
        ++slot;
    }
}

// A button for a form that is on no form: kind 30, no fix.
void AddLooseButton(SiteManagerSite& site, const QString& page, int slot)
{
    auto* button = new WebFormButtonObject;
    button->SetButtonType(WebFormButtonType::Reset);
    // The slot keeps several buttons apart: each is 54000 wide at a pitch of 80000, so slot 1
    // covers 116000 to 170000. The row sits at 500000, well below the boxes of AddLabelButton at
    // 36000.
    button->FitToRect(CRect(36000 + slot * 80000, 500000, 90000 + slot * 80000, 520000), false);
    site.SpreadNamed(page)->GetNextLayer()->AddObject(button, true);
}

// An object both image button and form label: kind 35, two fixes.
QuickShape* AddLabelButton(SiteManagerSite& site, const QString& page, int slot)
{
    QuickShape* box = AddBox(site, page, CRect(36000 + slot * 40000, 36000, 60000 + slot * 40000, 60000));
    // Both flags have to be set on the same object, since it is their combination that makes the
    // problem. Either call passes true, so the form info is requested the same way whichever line
    // comes first.
    box->GetWebFormObjectInfo(true)->SetImageButton(true);
    box->GetWebFormObjectInfo(true)->SetLabelNextWebFormItem(true);
    return box;
}

// Opens the Site Manager on the checker page and drives it as a user would. The site is held by
// the dialog through its document's address, so the SiteManagerSite must be declared before this
// object and outlive it.
struct OpenChecker
{
    explicit OpenChecker(SiteManagerSite& site) : dialog(&site.GetDocument(), nullptr, 0, kCheckerPageType)
    {
        // InitDialog comes before show, and the pending events are then handled, so that the page
        // is laid out before a test clicks in it or asks for cell rectangles.
        dialog.InitDialog();
        dialog.show();
        QApplication::processEvents();
    }
    // The cast is unchecked, so this and everything built on it (Rows, Start, Description) may be
    // used only while the checker is the current page. A test that selects another page must come
    // back first.
    WebSiteManagerChecker& Page() { return *static_cast<WebSiteManagerChecker*>(dialog.GetCurrentPage()); }
    List& Rows() { return *Page().GetCheckerList(); }
    void Start()
    {
        // The scan is started through the real button, so the button's own wiring is under test
        // too. Events are handled afterwards so that the list and the description are up to date
        // when the caller reads them.
        QTest::mouseClick(Page().GetStartButton(), Qt::LeftButton);
        QApplication::processEvents();
    }
    int RowOfKind(int kind)
    {
        // A row may have no problem attached, in which case GetRowProblem gives null and the row
        // is passed over. The first match in the present row order wins, so the result is stale
        // after a sort, a filter change or a new scan. With no match the answer is -1.
        for (int row = 0; row < Rows().GetRowCount(false); ++row)
            if (WebSiteError* problem = Rows().GetRowProblem(row); problem && problem->GetKind() == kind)
                return row;
        return -1;
    }
    int CountOfKind(int kind)
    {
        int count = 0;
        for (int row = 0; row < Rows().GetRowCount(false); ++row)
            if (WebSiteError* problem = Rows().GetRowProblem(row); problem && problem->GetKind() == kind)
                ++count;
        return count;
    }
    QString Description() { return Page().GetDescriptionBox()->toPlainText(); }
    WebSiteManager dialog;
};

class CheckerPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // What the two classes remember between showings outlives a dialog, so it is cleared
        // before a test as well as after it. Neither an earlier test nor one outside this fixture
        // can then change the starting filters, and nothing is left behind.
        WebSiteManager::ResetRemembered();
        WebSiteManagerChecker::ResetRemembered();
    }
    void TearDown() override
    {
        WebSiteManager::ResetRemembered();
        WebSiteManagerChecker::ResetRemembered();
    }
};

} // namespace

TEST_F(CheckerPage, ACleanSiteHasNoProblems)
{
    SiteManagerSite site;
    LinkEveryPage(site);
    OpenChecker open(site);
    ASSERT_NE(open.Page().GetTreeItem(), nullptr);
    EXPECT_EQ(open.Page().GetTreeItem()->text(0), QStringLiteral("Site Checker")) << "the tree names the page";
    // The prompt is read before the scan, because the same box is reused for the scan's result.
    EXPECT_EQ(open.Description(), QStringLiteral("Press 'Start' to scan for site problems"));
    open.Start();
    EXPECT_EQ(open.Rows().GetRowCount(false), 0);
    EXPECT_EQ(open.Description(), QStringLiteral("Scan complete, no problems were found"));
}

TEST_F(CheckerPage, PageAndGroupFiltersChooseRows)
{
    SiteManagerSite site;
    LinkEveryPage(site);
    AddLooseButton(site, QStringLiteral("About"), 0);
    AddLabelButton(site, QStringLiteral("Team"), 0);
    OpenChecker open(site);
    open.Start();
    EXPECT_EQ(open.Description(), QStringLiteral("Scan Complete"));
    ASSERT_EQ(open.Rows().GetRowCount(false), 2);
    // The two fixtures differ in the Fix column on purpose: kind 30 has no fix and reads "Hint",
    // kind 35 can be fixed and reads "Fix".
    EXPECT_EQ(open.Rows().GetItemText(open.RowOfKind(30), List::FixColumn), CString(u"Hint"));
    EXPECT_EQ(open.Rows().GetItemText(open.RowOfKind(35), List::FixColumn), CString(u"Fix"));
    EXPECT_EQ(open.Rows().GetItemText(open.RowOfKind(35), List::StatusColumn), CString(u"Active"));

    WebTreeComboEx* pages = open.Page().GetPageCombo();
    // The match is on part of the entry, so text around the page's name does not matter. The index
    // must be above 0, not just found, because entry 0 is the one that lists every page's
    // problems, as the switch back to it shows.
    const int about = pages->findText(QStringLiteral("About"), Qt::MatchContains);
    ASSERT_GT(about, 0);
    pages->setCurrentIndex(about);
    ASSERT_EQ(open.Rows().GetRowCount(false), 1);
    EXPECT_EQ(open.Rows().GetItemText(0, List::PageColumn), CString(u"About"));
    pages->setCurrentIndex(0);
    EXPECT_EQ(open.Rows().GetRowCount(false), 2);
    // Group 3 holds both form kinds; group 2 neither.
    open.Page().GetTypeCombo()->setCurrentIndex(2);
    EXPECT_EQ(open.Rows().GetRowCount(false), 0);
    open.Page().GetTypeCombo()->setCurrentIndex(3);
    EXPECT_EQ(open.Rows().GetRowCount(false), 2);
}

TEST_F(CheckerPage, IgnoringAKindHidesItAndCountsOnTheButton)
{
    SiteManagerSite site;
    LinkEveryPage(site);
    AddLooseButton(site, QStringLiteral("About"), 0);
    AddLabelButton(site, QStringLiteral("Team"), 0);
    OpenChecker open(site);
    open.Start();
    ASSERT_EQ(open.Rows().GetRowCount(false), 2);
    // The command is given for one row but works on that row's kind, so the list drops from two
    // rows to one and the button counts one disabled kind.
    open.Rows().RunCommand(List::CmdIgnoreKind, open.RowOfKind(30));
    EXPECT_EQ(open.Rows().GetRowCount(false), 1);
    EXPECT_EQ(open.Page().GetFilterButton()->GetSecondText(), CString(u"(1 Problem Disabled)"));
    // Switched on again in the Problem Filter, its rows come back without a scan.
    ScriptedDialogs dialogs;
    // The answer is queued before the click, because the click opens the filter dialog and the
    // callback runs while it is up. Kind 30 is off at that point, so one Toggle switches it on,
    // and OK then applies the change.
    dialogs.AnswerOK([](QWidget& window) {
        auto& filter = static_cast<WebSiteErrorFilterDlg&>(window);
        filter.GetList()->Toggle(filter.GetList()->FindKindRow(30));
    });
    QTest::mouseClick(open.Page().GetFilterButton(), Qt::LeftButton);
    EXPECT_EQ(open.Rows().GetRowCount(false), 2);
    // With nothing disabled the count gives way to the plain label. The leading space is part of
    // the text that is compared.
    EXPECT_EQ(open.Page().GetFilterButton()->GetSecondText(), CString(u" Site Problems..."));
}

// Without a connection a Full Scan cannot test the site's external links:
// the page asks whether to stop testing them, and Yes switches their kind
// off for the scans after, where No leaves it on and asks again.
TEST_F(CheckerPage, WithoutAConnectionAFullScanOffersToStopTestingLinks)
{
    InetUrl::ForceConnectedState(false);
    // No must come before Yes. The enabled state of a kind is static and outlives the dialog, so a
    // Yes round first would leave kind 0 off and the No round would have nothing to ask.
    for (const int answer : {IDNO, IDYES})
    {
        SCOPED_TRACE(answer == IDYES ? "yes" : "no");
        SiteManagerSite site;
        LinkEveryPage(site);
        OpenChecker open(site);
        // Entry 1 of the scan combo is the Full Scan; the other tests leave the combo alone and so
        // never meet this question.
        open.Page().GetScanCombo()->setCurrentIndex(1);
        ScriptedMessageBoxes boxes;
        boxes.Answer(answer);
        open.Start();
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{6316});
        // Kind 0 is the external link kind: it stays enabled after No and is disabled after Yes.
        EXPECT_EQ(WebSiteErrorDetector::IsKindEnabled(0), answer == IDNO);
        // Asked again only while the links are still to be tested.
        if (answer == IDNO)
            boxes.Answer(IDNO);
        // The second scan shows the lasting effect. After No the box appears again, two in all,
        // and uses the second queued answer. After Yes the total stays at one, and the zero
        // remaining answers confirm that nothing queued went unused.
        open.Start();
        EXPECT_EQ(boxes.GetShownIds().size(), answer == IDNO ? 2u : 1u);
        EXPECT_EQ(boxes.GetRemaining(), 0);
    }
    // The forced state is global to InetUrl, so it is lifted here for the tests that follow.
    InetUrl::ForceConnectedState(std::nullopt);
}

TEST_F(CheckerPage, ATickedRowSurvivesARescan)
{
    SiteManagerSite site;
    LinkEveryPage(site);
    AddLooseButton(site, QStringLiteral("About"), 0);
    AddLooseButton(site, QStringLiteral("Team"), 1);
    OpenChecker open(site);
    open.Start();
    ASSERT_EQ(open.Rows().GetRowCount(false), 2);
    // The row is found by its page and not by a fixed index, since the order of two problems of
    // the same kind is not what this test is about.
    int team = -1;
    for (int row = 0; row < 2; ++row)
        if (open.Rows().GetItemText(row, List::PageColumn) == CString(u"Team"))
            team = row;
    ASSERT_GE(team, 0);
    // Cell 0 of a row holds its tick box, and any value other than 0 counts as ticked.
    open.Rows().GetRowCells(team)[0].value = 1;
    open.Start();
    ASSERT_EQ(open.Rows().GetRowCount(false), 2);
    // Comparing the two conditions checks both rows at once: the Team row must be ticked and the
    // About row must not be. A tick carried over by row number instead of by problem would fail
    // here whenever the order changed.
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(open.Rows().GetRowCells(row)[0].value != 0,
                  open.Rows().GetItemText(row, List::PageColumn) == CString(u"Team"));
}

TEST_F(CheckerPage, EveryFixIsOneUndoStep)
{
    SiteManagerSite site;
    LinkEveryPage(site);
    for (int slot = 0; slot < 3; ++slot)
        AddLabelButton(site, QStringLiteral("About"), slot);
    AddLabelButton(site, QStringLiteral("Team"), 0);
    OpenChecker open(site);
    open.Start();
    ASSERT_EQ(open.CountOfKind(35), 4);
    // The count is taken after the four objects are in place, so adding them cannot disturb the
    // comparisons. The three fixes below cover one, two and one problems, yet each may add just
    // one step.
    const int before = site.UndoCount();

    // One row.
    open.Rows().FixRow(0, false);
    EXPECT_EQ(site.UndoCount(), before + 1);
    // A fixed row stays in the list with a new status. The later steps rely on this, because rows
    // 1, 2 and 3 keep their places.
    EXPECT_EQ(open.Rows().GetItemText(0, List::StatusColumn), CString(u"Fixed"));
    EXPECT_TRUE(open.Rows().GetRowProblem(0)->IsFixed());

    // The ticked rows.
    open.Rows().GetRowCells(1)[0].value = 1;
    open.Rows().GetRowCells(2)[0].value = 1;
    // Row 0 is already fixed and row 3 is not ticked, so exactly rows 1 and 2 are to be changed,
    // together in one step.
    open.Rows().FixCheckedRows(false);
    EXPECT_EQ(site.UndoCount(), before + 2);
    EXPECT_TRUE(open.Rows().GetRowProblem(1)->IsFixed());
    EXPECT_TRUE(open.Rows().GetRowProblem(2)->IsFixed());

    // The whole kind: the one left.
    open.Rows().FixKind(3, true);
    EXPECT_EQ(site.UndoCount(), before + 3);
    for (int row = 0; row < 4; ++row)
        EXPECT_TRUE(open.Rows().GetRowProblem(row)->IsFixed());
}

// The page's Edit is offered only for a problem whose editor the program
// has: a form without a submission opens the form's sheet, a hosted-service
// object waits for its dialog.
TEST_F(CheckerPage, EditIsOfferedOnlyWhereTheEditorExists)
{
    struct FormSheetOnly : QuietEditHost
    {
        // The form sheet is the one editor this host admits to, so the two problems below must get
        // different answers although both are selected in the same way.
        bool HasEditor(Editor editor) const override { return editor == Editor::FormSheet; }
    } host;
    SiteManagerSite site;
    LinkEveryPage(site);
    auto* form = new WebFormObject;
    form->FitToRect(CRect(36000, 200000, 300000, 400000), false);
    // A form that submits nowhere is what raises kind 26. The service object below raises kind 14
    // through its replacement flag.
    form->SetSubmitType(WebFormSubmitType::None);
    site.SpreadNamed(QStringLiteral("About"))->GetNextLayer()->AddObject(form, true);
    auto* service = new IWebServiceObject;
    service->SetName(CString(u"Counter"));
    service->FitToRect(CRect(36000, 500000, 150000, 560000), false);
    service->SetNeedsReplacement(true);
    site.SpreadNamed(QStringLiteral("Team"))->GetNextLayer()->AddObject(service, true);
    OpenChecker open(site);
    open.Start();
    // The page buttons belong to the dialog and change meaning with the page: kButton2 is Edit on
    // the checker page, while on the General page the same button deletes.
    QPushButton* edit = open.dialog.GetPageButton(WebSiteManager::kButton2);
    ASSERT_NE(edit, nullptr);
    struct Case
    {
        int kind;
        bool offered;
    };
    for (const Case& c : {Case{26, true}, Case{14, false}})
    {
        const int row = open.RowOfKind(c.kind);
        ASSERT_GE(row, 0) << "kind " << c.kind;
        // A real click is used so that the selection change itself updates the Edit button. The
        // cell rectangle is in viewport coordinates, hence the click goes to the viewport and not
        // to the list.
        QTest::mouseClick(open.Rows().viewport(), Qt::LeftButton, {},
                          open.Rows().GetCellRect(row, List::PageColumn).center());
        QApplication::processEvents();
        ASSERT_EQ(open.Rows().GetCurrentRow(), row);
        EXPECT_EQ(edit->isEnabled(), c.offered) << "kind " << c.kind;
        // The list's own command must agree with the page button, so that the two ways to reach
        // the editor cannot drift apart.
        EXPECT_EQ(open.Rows().IsCommandEnabled(List::CmdEdit, row), c.offered) << "kind " << c.kind;
    }
}

TEST_F(CheckerPage, EveryColumnSortsTotally)
{
    // LinkEveryPage is left out on purpose. Three problems are added by hand and at least four
    // rows are required below, so the unlinked pages have to supply the rest and give the sort
    // more than the two form kinds to order.
    SiteManagerSite site;
    AddLooseButton(site, QStringLiteral("About"), 0);
    AddLabelButton(site, QStringLiteral("Team"), 0);
    AddLabelButton(site, QStringLiteral("About"), 1);
    OpenChecker open(site);
    open.Start();
    const int rows = open.Rows().GetRowCount(false);
    ASSERT_GE(rows, 4);
    // One fixed row among active ones gives the Status column two different values to compare.
    open.Rows().FixRow(0, false);
    std::vector<const WebSiteManagerListCtrlData*> data;
    // This loop runs over GetItemCount and not GetRowCount, so that blank rows the list may hold
    // are compared as well.
    for (int row = 0; row < open.Rows().GetItemCount(); ++row)
        data.push_back(open.Rows().GetRowData(row));
    for (int column = 0; column < List::ColumnCount; ++column)
        for (const auto* a : data)
            for (const auto* b : data)
            {
                // Antisymmetric, and blank rows last.
                const int ab = List::CompareErrorRows(a, b, column);
                // Pairing a row with itself is included, and there the rule leaves 0 as the only
                // possible answer. A comparison that broke this rule would give a sort no
                // consistent order to work with.
                EXPECT_EQ(ab, -List::CompareErrorRows(b, a, column)) << column;
                if (a->IsBlank() && !b->IsBlank())
                {
                    EXPECT_GT(ab, 0);
                }
                for (const auto* c : data)
                {
                    // If a sorts before b and b before c, a must sort before c. Ties are left out
                    // of the premise, so rows that compare equal do not trigger the check.
                    if (ab < 0 && List::CompareErrorRows(b, c, column) < 0)
                    {
                        EXPECT_LT(List::CompareErrorRows(a, c, column), 0) << column;
                    }
                }
            }
    for (int column = 0; column < List::ColumnCount; ++column)
        for (bool ascending : {true, false})
        {
            open.Rows().SortByColumn(column, ascending);
            for (int row = 0; row + 1 < open.Rows().GetItemCount(); ++row)
            {
                const WebSiteManagerListCtrlData* a = open.Rows().GetRowData(row);
                const WebSiteManagerListCtrlData* b = open.Rows().GetRowData(row + 1);
                if (a->IsBlank() || b->IsBlank())
                    continue;
                // For a descending sort the arguments are swapped, not the sign, and equal
                // neighbours are allowed either way. Pairs with a blank row are skipped above,
                // because the swapped check would not hold for rows that are kept last.
                EXPECT_LE(ascending ? List::CompareErrorRows(a, b, column) : List::CompareErrorRows(b, a, column), 0);
            }
        }
}

TEST_F(CheckerPage, ASecondShowingStartsAfresh)
{
    SiteManagerSite site;
    AddLooseButton(site, QStringLiteral("About"), 0);
    OpenChecker open(site);
    open.Start();
    ASSERT_GT(open.Rows().GetRowCount(false), 0);
    // Away to the Page Properties page and back.
    open.dialog.SelectPageById(20657);
    QApplication::processEvents();
    open.dialog.SelectPageById(WebSiteManagerChecker::kTemplateId);
    QApplication::processEvents();
    // Both the list and the engine behind it must be empty. An empty list alone could hide old
    // problems that a filter change would bring back.
    EXPECT_EQ(open.Rows().GetRowCount(false), 0);
    EXPECT_EQ(open.Rows().GetEngine()->GetProblemCount(), 0);
    // Scanning again shows that the return to the page left it usable and did not merely clear it.
    open.Start();
    EXPECT_GT(open.Rows().GetRowCount(false), 0);
}

namespace {

// Tells whether a value for the kind exists at all, under a name such as "ErrorDetector_4" in the
// "Web" section. IsKindEnabled cannot show this, because a kind that was never written and one
// that was written as enabled would both read as enabled.
bool StoredKind(int kind)
{
    return VCAppRegistry::Instance()
        ->GetRegistry(0)
        ->GetValueType(CString(u"Web"), CString(QStringLiteral("ErrorDetector_%1").arg(kind)))
        .has_value();
}

// A problem that offers only a secondary fix, for the Fix dialog's layout.
class SecondaryOnlyProblem : public WebSiteError
{
public:
    using WebSiteError::WebSiteError;
    void GetTitle(CString& out) const override { out = CString(u"Only secondary"); }
    void GetDescription(CString& out) const override { out = CString(u"A problem with a secondary fix."); }
    int GetKind() const override { return 5; }
    bool HasPrimaryFix() const override { return false; }
    bool HasSecondaryFix() const override { return true; }
    bool IsSiteWide() const override { return false; }
};

} // namespace

TEST_F(CheckerPage, ProblemFilterWritesOnlyWhatChanged)
{
    SiteManagerSite site;
    WebSiteChecker engine(&site.GetDocument(), false);
    // The detectors have to exist before the filter dialog is built on the engine, as they are
    // what its kind rows refer to.
    engine.CreateDetectors();
    {
        WebSiteErrorFilterDlg dialog(nullptr, &engine);
        dialog.InitDialog();
        dialog.accept();
        EXPECT_EQ(dialog.GetDisabledCount(), 0);
    }
    // OK without a change must leave the registry untouched: no kind gets a value, not even its
    // present one.
    for (int kind = 0; kind < WebSiteChecker::KindCount; ++kind)
        EXPECT_FALSE(StoredKind(kind)) << kind;
    WebSiteErrorDetector::SetKindEnabled(7, false);
    {
        WebSiteErrorFilterDlg dialog(nullptr, &engine);
        dialog.InitDialog();
        // Restore Defaults would switch kind 7 on again, but the dialog is then cancelled, so the
        // check below must still find it off.
        QTest::mouseClick(dialog.GetRestoreDefaults(), Qt::LeftButton);
        dialog.reject();
    }
    EXPECT_FALSE(WebSiteErrorDetector::IsKindEnabled(7));
    {
        WebSiteErrorFilterDlg dialog(nullptr, &engine);
        dialog.InitDialog();
        // Group rows come first in each group, kinds in id order.
        EXPECT_EQ(dialog.GetList()->GetRowData(0).detector, nullptr);
        // Row 0 is the heading of the first group, recognised by its null detector, so kind 0
        // lands on row 1. Kinds and rows are therefore never the same number, and FindKindRow has
        // to translate.
        EXPECT_EQ(dialog.GetList()->FindKindRow(0), 1);
        dialog.GetList()->Toggle(dialog.GetList()->FindKindRow(3));
        dialog.accept();
        // Two are off: kind 7 from before and kind 3 from this Toggle. Kind 4 was never touched,
        // so it must still have no stored value after this OK.
        EXPECT_EQ(dialog.GetDisabledCount(), 2);
    }
    EXPECT_FALSE(WebSiteErrorDetector::IsKindEnabled(3));
    EXPECT_FALSE(StoredKind(4));
}

// The filter draws each kind's box itself: framed, ticked while the kind
// is enabled. A click in the box switches the kind; a click on its name
// only picks the row.
TEST_F(CheckerPage, ProblemFilterBoxesAnswerClicksInsideThem)
{
    SiteManagerSite site;
    WebSiteChecker engine(&site.GetDocument(), false);
    engine.CreateDetectors();
    WebSiteErrorFilterDlg dialog(nullptr, &engine);
    dialog.InitDialog();
    dialog.show();
    WebSiteErrorFilterListCtrl* list = dialog.GetList();
    const int row = list->FindKindRow(3);
    ASSERT_GE(row, 0);
    const QRect rowRect = list->visualItemRect(list->item(row));
    const QRect box = WebSiteErrorFilterItemDelegate::BoxRect(rowRect);
    // The rectangle pins the box's place within the row: columns 14 to 25 and rows 3 to 14 from
    // the row's top left corner. The clicks further down are aimed by it.
    EXPECT_EQ(box, QRect(rowRect.left() + 14, rowRect.top() + 3, 12, 12));
    // Dark pixels of the box's frame, and of its inside (the tick).
    const auto dark = [&](bool inside) {
        // The list is grabbed afresh on each call, so the same lambda can be used before and after
        // a click. Widget coordinates are used directly as pixel positions, which holds at a
        // device pixel ratio of 1.
        const QImage shown = list->viewport()->grab().toImage();
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
            {
                // The outer two pixels on each side count as frame, the remaining 8 by 8 as
                // inside. Of the box's 144 pixels that makes 80 for the frame and 64 for the tick;
                // the comparison below picks one of the two sets.
                const bool frame = x < box.left() + 2 || x > box.right() - 2 || y < box.top() + 2 || y > box.bottom() - 2;
                if (frame != inside && qGray(shown.pixel(x, y)) < 60)
                    ++count;
            }
        return count;
    };
    const int frame = dark(false);
    // A one-pixel outline of a 12 by 12 box has 44 pixels, so 40 accepts it with a small allowance
    // while a missing side would fail.
    EXPECT_GE(frame, 40) << "the frame is drawn dark all round";
    EXPECT_EQ(dark(true), 21) << "seven strokes of three pixels tick the box";

    // The box ends 25 pixels from the left, so a click at 120 is clearly on the name.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rowRect.left() + 120, rowRect.center().y()));
    EXPECT_TRUE(list->GetRowData(row).enabled) << "a click on the name leaves the kind";
    EXPECT_EQ(list->GetClickedRow(), row);
    EXPECT_EQ(dark(true), 21);

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_FALSE(list->GetRowData(row).enabled) << "a click in the box switches the kind off";
    EXPECT_TRUE(list->GetRowData(row).changed);
    EXPECT_EQ(dark(true), 0) << "the tick goes";
    EXPECT_EQ(dark(false), frame) << "the frame stays";
    dialog.accept();
    EXPECT_EQ(dialog.GetDisabledCount(), 1);
    EXPECT_FALSE(WebSiteErrorDetector::IsKindEnabled(3));

    // A group row has no box: a click at its place only picks the row.
    WebSiteErrorFilterDlg again(nullptr, &engine);
    again.InitDialog();
    again.show();
    const QRect groupRect = again.GetList()->visualItemRect(again.GetList()->item(0));
    QTest::mouseClick(again.GetList()->viewport(), Qt::LeftButton, {},
                      WebSiteErrorFilterItemDelegate::BoxRect(groupRect).center());
    EXPECT_EQ(again.GetList()->GetClickedRow(), 0);
    again.accept();
    EXPECT_EQ(again.GetDisabledCount(), 1);
}

// Replace Fonts starts each font with its earlier choice of the run (an
// empty one reads "[Do not change]") or its best web-safe match, and only
// OK writes the choices back into the run's table.
// The current fonts take the left half of the list as the dialog opens,
// not half of a list that has not been laid out yet.
TEST_F(CheckerPage, ReplaceFontsSharesItsListInHalves)
{
    TypeFaceSelectDlg dialog;
    // The fonts are handed over before InitDialog, which fills the list from them.
    dialog.SetFonts({CString(u"Times New Roman")});
    dialog.InitDialog();
    dialog.show();
    QApplication::processEvents();
    QTableWidget* list = dialog.GetList();
    // The viewport is measured after the events have been handled, so its final width is used. The
    // tolerance of 2 leaves room for rounding an odd width.
    EXPECT_NEAR(list->columnWidth(0), list->viewport()->width() / 2, 2);
    EXPECT_GT(list->columnWidth(0), QFontMetrics(list->font()).horizontalAdvance(QStringLiteral("Times New Roman")));
}

TEST_F(CheckerPage, ReplaceFontsKeepsEarlierChoicesAndWritesOnOk)
{
    std::map<CString, CString>& table = GetFontReplacements();
    // The table is shared by the whole run, so its contents are copied here and put back once the
    // checks on it are done.
    const std::map<CString, CString> saved = table;
    table.clear();
    table[CString(u"DejaVu Serif")] = CString();
    table[CString(u"DejaVu Sans Mono")] = CString(u"DejaVu Sans");
    const std::vector<CString> fonts{CString(u"DejaVu Serif"), CString(u"DejaVu Sans Mono"),
                                     CString(u"No Such Face")};
    const auto shown = [](TypeFaceSelectDlg& dialog) {
        std::vector<std::pair<QString, QString>> rows;
        for (int row = 0; row < dialog.GetList()->rowCount(); ++row)
            rows.emplace_back(dialog.GetList()->item(row, 0)->text(), dialog.GetList()->item(row, 1)->text());
        return rows;
    };
    {
        TypeFaceSelectDlg dialog;
        dialog.SetFonts(fonts);
        dialog.InitDialog();
        // Rows are sorted by name and not in the order given: "DejaVu Sans Mono" comes before
        // "DejaVu Serif". An empty earlier choice and a face without a match both read "[Do not
        // change]".
        const std::vector<std::pair<QString, QString>> expected{
            {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("DejaVu Sans")},
            {QStringLiteral("DejaVu Serif"), QStringLiteral("[Do not change]")},
            {QStringLiteral("No Such Face"), QStringLiteral("[Do not change]")}};
        EXPECT_EQ(shown(dialog), expected);
        // Row numbers refer to the sorted list, so row 0 is "DejaVu Sans Mono". The choice differs
        // from the stored one, which makes a write on Cancel visible below.
        dialog.ChooseFace(0, CString(u"DejaVu Serif"));
        dialog.reject();
    }
    EXPECT_EQ(table.size(), 2u) << "Cancel writes nothing";
    EXPECT_EQ(table[CString(u"DejaVu Sans Mono")], CString(u"DejaVu Sans"));
    {
        TypeFaceSelectDlg dialog;
        dialog.SetFonts(fonts);
        dialog.InitDialog();
        // The visible text "[Do not change]" must be turned into an empty string when stored; kept
        // as it is, it would be taken for the name of a font.
        dialog.ChooseFace(0, CString(u"[Do not change]"));
        dialog.ChooseFace(2, CString(u"DejaVu Sans"));
        dialog.accept();
        EXPECT_EQ(dialog.GetReplacements().at(CString(u"No Such Face")), CString(u"DejaVu Sans"));
    }
    EXPECT_EQ(table[CString(u"DejaVu Sans Mono")], CString()) << "[Do not change] is kept as no replacement";
    EXPECT_EQ(table[CString(u"DejaVu Serif")], CString());
    EXPECT_EQ(table[CString(u"No Such Face")], CString(u"DejaVu Sans"));
    table = saved;

    // The best match shares the most of character set, pitch and family;
    // a face that is not installed matches nothing.
    const std::vector<CString> safe{CString(u"DejaVu Serif"), CString(u"DejaVu Sans Mono"), CString(u"DejaVu Sans")};
    EXPECT_EQ(TypeFaceSelectDlg::FindWebSafeMatch(CString(u"DejaVu Sans"), safe), CString(u"DejaVu Sans"));
    EXPECT_EQ(TypeFaceSelectDlg::FindWebSafeMatch(CString(u"DejaVu Sans Mono"), safe), CString(u"DejaVu Sans Mono"));
    EXPECT_TRUE(TypeFaceSelectDlg::FindWebSafeMatch(CString(u"No Such Face"), safe).IsEmpty());
    // The other side of the rule: an installed face finds nothing either when the only candidate
    // is not installed.
    EXPECT_TRUE(TypeFaceSelectDlg::FindWebSafeMatch(CString(u"DejaVu Sans"), {CString(u"No Such Face")}).IsEmpty());
}

TEST_F(CheckerPage, FixDialogPlacesItsButtons)
{
    SiteManagerSite site;
    {
        SecondaryOnlyProblem problem(&site.GetDocument(), true);
        WebSiteErrorFixDlg dialog(&problem, nullptr, nullptr);
        dialog.InitDialog();
        // isHidden tells whether a button was hidden explicitly, so it works although the dialog
        // is never shown. isVisible would be false for every button here.
        EXPECT_TRUE(dialog.GetButton(WebSiteErrorFixDlg::IDC_FIX)->isHidden());
        EXPECT_FALSE(dialog.GetButton(WebSiteErrorFixDlg::IDC_SECONDARY_FIX)->isHidden());
        // A hidden button takes no slot. Without a primary fix the secondary one moves up to 0 and
        // Ignore follows at 1.
        EXPECT_EQ(dialog.GetButtonSlot(WebSiteErrorFixDlg::IDC_SECONDARY_FIX), 0);
        EXPECT_EQ(dialog.GetButtonSlot(WebSiteErrorFixDlg::IDC_IGNORE), 1);
        EXPECT_FALSE(dialog.GetButton(WebSiteErrorFixDlg::IDC_SECONDARY_FIX_KIND)->isHidden());
        EXPECT_TRUE(dialog.GetButton(WebSiteErrorFixDlg::IDC_FIX_KIND)->isHidden());
    }
    // A site-wide problem: no "of this type" buttons.
    AddBox(site, QStringLiteral("About"), CRect(0, 0, 10, 10));
    WebSiteChecker engine(&site.GetDocument(), false);
    engine.CreateDetectors();
    // The pointer is declared outside the block because the type in it is local, and before the
    // dialog so that the problem outlives the dialog that refers to it.
    std::unique_ptr<WebSiteError> wide;
    {
        struct SiteWide : SecondaryOnlyProblem
        {
            using SecondaryOnlyProblem::SecondaryOnlyProblem;
            bool HasPrimaryFix() const override { return true; }
            bool IsSiteWide() const override { return true; }
        };
        wide = std::make_unique<SiteWide>(&site.GetDocument(), true);
    }
    WebSiteErrorFixDlg dialog(wide.get(), &engine, nullptr);
    dialog.InitDialog();
    EXPECT_TRUE(dialog.GetButton(WebSiteErrorFixDlg::IDC_FIX_KIND)->isHidden());
    EXPECT_TRUE(dialog.GetButton(WebSiteErrorFixDlg::IDC_SECONDARY_FIX_KIND)->isHidden());
    EXPECT_EQ(dialog.GetButton(WebSiteErrorFixDlg::IDC_FIX)->text(), QStringLiteral("Primary Fix"));
    // Both fixes are offered now and take slots 0 and 1, which pushes Ignore to 2. The hidden "of
    // this type" buttons do not change that.
    EXPECT_EQ(dialog.GetButtonSlot(WebSiteErrorFixDlg::IDC_IGNORE), 2);
}

// The Problem column runs past the list's right edge: a click on a row, the
// keys that walk the rows and the list taking focus again must leave the
// tick boxes and the footer's count where they were.
TEST_F(CheckerPage, ChoosingARowNeverScrollsTheListSideways)
{
    SiteManagerSite site;
    LinkEveryPage(site);
    AddLooseButton(site, QStringLiteral("About"), 0);
    AddLabelButton(site, QStringLiteral("Team"), 0);
    OpenChecker open(site);
    open.Start();
    List& rows = open.Rows();
    ASSERT_EQ(rows.GetRowCount(false), 2);
    QScrollBar* sideways = rows.horizontalScrollBar();
    const QRect problem = rows.GetCellRect(0, List::ProblemColumn);
    // These are checks on the test itself: if the column fitted the list there would be nothing to
    // scroll, and every step below would pass without proving anything.
    ASSERT_GT(problem.right(), rows.viewport()->width()) << "the fixture needs a Problem column wider than the list";
    ASSERT_GT(sideways->maximum(), 0);
    QWidget* count = rows.GetFooter()->GetColumnControl(List::PageColumn);
    ASSERT_NE(count, nullptr);
    // The footer's control is remembered by position because it has to move together with the
    // list; a changed x means that the footer scrolled.
    const int countLeft = count->x();

    // The steps run in this order on one list. Down starts from the row that the first click made
    // current, and each step begins at the scroll position the one before it left.
    const struct
    {
        const char* step;
        std::function<void()> act;
    } steps[] = {
        {"a click near the visible end of the Problem column",
         [&] {
             // The x comes from the viewport and not from the cell, whose right part lies out of
             // sight. Four pixels from the edge is the place where bringing the cell into view
             // would shift the list the most.
             QTest::mouseClick(rows.viewport(), Qt::LeftButton, {},
                               QPoint(rows.viewport()->width() - 4, problem.center().y()));
         }},
        {"Down", [&] { QTest::keyClick(&rows, Qt::Key_Down); }},
        {"focus back on the list",
         [&] {
             // Focus goes to the Start button first, as setting it on a list that already has it
             // would do nothing and the step would test nothing.
             open.Page().GetStartButton()->setFocus();
             QApplication::processEvents();
             rows.setFocus();
         }},
        {"a click on the second row's Fix side", [&] {
             const QRect second = rows.GetCellRect(1, List::ProblemColumn);
             QTest::mouseClick(rows.viewport(), Qt::LeftButton, {},
                               QPoint(rows.viewport()->width() - 2, second.center().y()));
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        // A press brings its cell into view only after the double-click
        // time has passed.
        QTest::qWait(QApplication::doubleClickInterval() + 300);
        EXPECT_EQ(sideways->value(), 0);
        EXPECT_EQ(rows.GetCellRect(0, List::PageColumn).left(), 0) << "the tick boxes stay in view";
        EXPECT_EQ(count->x(), countLeft) << "the footer's count stays in view";
    }
    EXPECT_GE(rows.GetCurrentRow(), 0) << "the clicks chose rows";

    // The scroll bar still moves the list when the user asks.
    sideways->setValue(sideways->maximum());
    QApplication::processEvents();
    EXPECT_EQ(sideways->value(), sideways->maximum());
}

// With both fixes the column shows its longest labels ("Apply Secondary Fix
// To Problems Of This Type"); each button is wide enough for its own.
TEST_F(CheckerPage, FixDialogButtonsShowTheirWholeLabels)
{
    SiteManagerSite site;
    struct BothFixes : SecondaryOnlyProblem
    {
        using SecondaryOnlyProblem::SecondaryOnlyProblem;
        bool HasPrimaryFix() const override { return true; }
    };
    BothFixes problem(&site.GetDocument(), true);
    WebSiteErrorFixDlg dialog(&problem, nullptr, nullptr);
    dialog.InitDialog();
    int shown = 0;
    for (const UINT id : {WebSiteErrorFixDlg::IDC_FIX, WebSiteErrorFixDlg::IDC_SECONDARY_FIX,
                          WebSiteErrorFixDlg::IDC_IGNORE, WebSiteErrorFixDlg::IDC_FIX_KIND,
                          WebSiteErrorFixDlg::IDC_SECONDARY_FIX_KIND})
    {
        QPushButton* button = dialog.GetButton(id);
        ASSERT_NE(button, nullptr);
        if (button->isHidden())
            continue;
        ++shown;
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        // QRect's right edge is its left plus the width minus 1, so the last column inside the
        // parent is its width minus 1.
        EXPECT_LE(button->geometry().right(), button->parentWidget()->width() - 1) << "inside its column";
    }
    // Hidden buttons are skipped in the loop, so this count proves that all five were really
    // measured.
    EXPECT_EQ(shown, 5);
}

TEST_F(CheckerPage, ThePublishDialogsOpenTheChecker)
{
    SiteManagerSite site;
    // The opener is installed in the publish dialog's class and not in one dialog, so this has to
    // happen before the dialog is built for its button to be enabled.
    WebSiteManagerChecker::InstallPublishOpener();
    ScriptedDialogs dialogs;
    // Three outcomes are kept apart: -1 means that the callback never ran, 0 that the manager
    // opened on another page, 1 that it was the checker.
    int pageShown = -1;
    dialogs.AnswerCancel([&pageShown](QWidget& window) {
        auto& manager = static_cast<WebSiteManager&>(window);
        pageShown = dynamic_cast<WebSiteManagerChecker*>(manager.GetCurrentPage()) ? 1 : 0;
    });
    HTMLExportFolderDlg dialog(nullptr, &site.GetDocument(), 0);
    dialog.InitDialog();
    // The dialog's controls carry their numeric id, written in decimal, as their object name.
    auto* button = dialog.findChild<QPushButton*>(QString::number(HTMLExportFolderDlg::IDC_SITE_CHECKER));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(dialogs.GetShown().size(), 1u);
    EXPECT_EQ(pageShown, 1) << "the Site Manager opens on the Site Checker page";
    // The opener is shared by the publish dialogs, so it is removed again to keep it out of later
    // tests.
    HTMLExportBaseDlg::SetSiteCheckerOpener({});
}

// A page deleted in the Site Manager that a publish dialog opened leaves the
// dialog's page tree, which is filled again; when none was deleted the tree
// keeps the user's marks.
TEST_F(CheckerPage, APageDeletedThroughThePublishDialogsCheckerLeavesItsPageTree)
{
    const auto rowsNamed = [](QTreeWidget& tree, const QString& label) {
        int found = 0;
        // The iterator visits nested items too, so the page is found at whatever depth of the tree
        // it sits. Each match adds 1.
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            found += (*it)->text(0) == label;
        return found;
    };
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "a page deleted" : "nothing deleted");
        SiteManagerSite site;
        WebSiteManagerChecker::InstallPublishOpener();
        HTMLExportFolderDlg dialog(nullptr, &site.GetDocument(), 0);
        dialog.InitDialog();
        QTreeWidget& tree = *dialog.GetPageTree();
        ASSERT_EQ(rowsNamed(tree, u"Team"_qs), 1);
        // The mark lives on the item itself and not in the document, so it is lost as soon as the
        // tree builds new items, even if they look the same.
        tree.topLevelItem(0)->setData(0, Qt::UserRole + 99, 7); // a mark a refill would lose

        ScriptedDialogs dialogs;
        // The callback plays the user's visit to the Site Manager, after which the window is
        // cancelled. The deletion is made inside that visit, so it has to reach the tree even
        // though the manager does not end with OK.
        dialogs.AnswerCancel([remove](QWidget& window) {
            auto& manager = static_cast<WebSiteManager&>(window);
            if (!remove)
                return;
            manager.SelectPageById(WebPageManagerGeneral::kTemplateId);
            auto& general = *static_cast<WebPageManagerGeneral*>(manager.GetCurrentPage());
            WebPageManagerGeneralListCtrl& list = *general.GetGeneralList();
            // The row is selected through a click on column 1, while column 0 supplies the name to
            // look for. The delete button then works on that selection.
            for (int row = 0; row < list.GetRowCount(false); ++row)
                if (list.GetItemText(row, 0).ToQString() == u"Team")
                    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetCellRect(row, 1).center());
            QTest::mouseClick(manager.GetPageButton(WebSiteManager::kButton2), Qt::LeftButton);
        });
        // Deleting asks for one more dialog, which this second answer accepts. It is queued only
        // in that round, because an answer left over would fail the check on the remaining count.
        if (remove)
            dialogs.AnswerOK();
        auto* button = dialog.findChild<QPushButton*>(QString::number(HTMLExportFolderDlg::IDC_SITE_CHECKER));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(dialogs.GetRemaining(), 0);

        // Both rounds use one check: the spread is gone exactly when the deletion was made. This
        // confirms the document itself before the tree is looked at.
        EXPECT_EQ(site.SpreadNamed(u"Team"_qs) == nullptr, remove);
        EXPECT_EQ(rowsNamed(tree, u"Team"_qs), remove ? 0 : 1);
        EXPECT_EQ(tree.topLevelItem(0)->data(0, Qt::UserRole + 99).isValid(), !remove)
            << "only a deletion fills the tree again";
        HTMLExportBaseDlg::SetSiteCheckerOpener({});
    }
}

// The program's progress window for the long steps of a scan: it shows each
// step, and once Cancel is pressed the next step answers so; closing it
// takes it away.
TEST(SiteCheckProgress, CancelIsAnsweredAtTheNextStep)
{
    // The window is looked for among the visible top-level widgets, since the host does not hand
    // it out. The same search later shows that it has gone.
    auto shown = [] {
        VUIProgressDlg* found = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<VUIProgressDlg*>(widget); dialog && dialog->isVisible())
                found = dialog;
        return found;
    };
    SiteCheckHost host;
    host.BeginProgress(CString(u"Site Checker"), 3);
    VUIProgressDlg* dialog = shown();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Site Checker"));
    // True means carry on. The caller is expected to ask at each step, as this answer is the only
    // way a cancel reaches it.
    EXPECT_TRUE(host.StepProgress(CString(u"Validating External Link: 1/3"), 1));
    EXPECT_EQ(dialog->GetStepText(), QStringLiteral("Validating External Link: 1/3"));
    EXPECT_EQ(dialog->GetStep(), 1);
    QPushButton* cancel = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text().remove(QLatin1Char('&')) == QStringLiteral("Cancel"))
            cancel = button;
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(host.StepProgress(CString(u"Validating External Link: 2/3"), 2));
    EXPECT_TRUE(dialog->isVisible()) << "the window stays until the task ends";
    // The dialog pointer is not used after this call; the check that follows searches again
    // instead.
    host.EndProgress();
    EXPECT_EQ(shown(), nullptr);
    // A new window starts uncancelled.
    host.BeginProgress(CString(u"Site Checker"), 1);
    EXPECT_TRUE(host.StepProgress(CString(u"Estimating Page Size: 1/1"), 1));
    host.EndProgress();
}
