#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include "dialogs/MoveDialogAwayFromText.h"
#include "dialogs/objects/CZoomManagerDlg.h"
#include "dialogs/objects/ProgressDlg.h"
#include "dialogs/objects/SaveSchemeDlg.h"
#include "dialogs/objects/WaitDlg.h"
#include "dialogs/objects/WebGoogleAdsenseDlg.h"
#include "dialogs/objects/WizardTemplateSpreadManager.h"
#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "model/Spread.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/V2DScrollView32.h"
#include "settings/AppColourSchemeTable.h"
#include "support/document/DocumentFixture.h"
#include "web/objects/GoogleAdsenseObject.h"

namespace {

// A progress dialog whose step is the test's: it counts its calls and
// answers what the test says.
class CountingProgressDlg : public ProgressDlg
{
public:
    using ProgressDlg::ProgressDlg;
    // Answers false by default, so a dialog that is given no step of its own asks for no second
    // one.
    std::function<bool(CountingProgressDlg&)> step = [](CountingProgressDlg&) { return false; };
    int steps = 0;

protected:
    bool DoStep() override
    {
        // Counted before the step runs, so the step already sees its own call included: during the
        // first call steps is 1. The "step %1" messages and the stop at three both depend on this
        // order.
        ++steps;
        return step(*this);
    }
};

QPushButton* Button(QWidget& window, UINT id)
{
    // Dialog buttons carry their control id, written in decimal, as their object name. findChild
    // answers null when there is no such button, and callers click the result directly, so the id
    // must belong to the window passed in.
    return window.findChild<QPushButton*>(QString::number(id));
}

} // namespace

// The share shown is the bar's place over the range's top; a range past
// 16 bits fills once; an empty range gives no share.
TEST(SmallDialogs, ProgressShares)
{
    struct Row
    {
        int low, high, position, percent;
    };
    // The share is cut down to a whole number: 4464 of 70000 is 6.38 percent, shown as 6. 4464 is
    // also what remains of 70000 in 16 bits (70000 - 65536), so the third and fourth rows together
    // show that the top of the range and that place are kept apart. The last two rows, a range of
    // no width and one whose top lies below its bottom, both give 0 and must not divide by zero.
    const Row rows[] = {
        {0, 200, 50, 25}, {0, 70000, 35000, 50}, {0, 70000, 70000, 100}, {0, 70000, 4464, 6}, {5, 5, 5, 0}, {10, 3, 2, 0},
    };
    for (const Row& row : rows) {
        CountingProgressDlg dialog(CString(u"Working"), row.low, row.high, 1, 10);
        dialog.InitDialog();
        dialog.SetPos(row.position);
        EXPECT_EQ(dialog.GetPercent(), row.percent) << row.low << ".." << row.high << " at " << row.position;
    }
    // Steps of 10,000 through a 70,000 range: the bar never wraps back.
    CountingProgressDlg dialog(CString(u"Working"), 0, 70000, 10000, 10);
    dialog.InitDialog();
    int last = dialog.GetPos();
    // Seven steps reach 70000; the last two go beyond the top and must leave the bar there.
    for (int i = 0; i < 9; ++i) {
        dialog.Step();
        EXPECT_GE(dialog.GetPos(), last);
        last = dialog.GetPos();
    }
    EXPECT_EQ(dialog.GetPos(), 70000);
    EXPECT_EQ(dialog.GetBar()->maximum(), 70000);
}

// The steps run on the timer until one answers false; the dialog stays
// open with Close, then Expand shows the messages and Ignore, which ends it
// marked ignored.
TEST(SmallDialogs, ProgressStepsUntilOneAnswersFalseThenShowsItsMessages)
{
    ScriptedDialogs script;
    // The lambda runs while DoModal below has the dialog open. The cast holds because the dialog
    // opened in this test is a CountingProgressDlg.
    script.Answer(IDOK, [](QWidget& window) {
        auto& dialog = static_cast<CountingProgressDlg&>(window);
        EXPECT_TRUE(dialog.GetMessageList()->isHidden()) << "only the upper part shows";
        EXPECT_FALSE(dialog.GetIgnoreButton()->isHidden()) << "enabled before the dialog opened";
        EXPECT_FALSE(dialog.GetCancelButton()->isHidden());
        EXPECT_TRUE(dialog.GetCloseButton()->isHidden());
        // Bounds the wait: if the timer never steps, the loop ends after five seconds and the
        // count below fails, where an open loop would hang the run.
        QDeadlineTimer deadline(5000);
        while (dialog.steps < 3 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // No further step once one answered false.
        QTest::qWait(100);
        // The wait before this gives a timer that was still running the time to step again, which
        // would push the count past 3.
        EXPECT_EQ(dialog.steps, 3);
        EXPECT_FALSE(dialog.IsStepping());
        EXPECT_FALSE(dialog.IsEnded()) << "the dialog stays open";
        // Three steps of 10 from 0. The step that answers false has already moved the bar, so its
        // 10 counts too.
        EXPECT_EQ(dialog.GetPos(), 30);
        // Close and Cancel take each other's place: showing the one hides the other.
        dialog.ShowClose(true);
        EXPECT_FALSE(dialog.GetCloseButton()->isHidden());
        EXPECT_TRUE(dialog.GetCancelButton()->isHidden());
        dialog.show();
        dialog.Expand(true);
        // Lets pending resize and layout events be handled, so that the geometry read next is that
        // of the expanded dialog.
        QCoreApplication::processEvents();
        EXPECT_FALSE(dialog.GetMessageList()->isHidden());
        EXPECT_FALSE(dialog.GetIgnoreButton()->isHidden()) << "Ignore comes with the list once enabled";
        const QRect list = dialog.GetMessageList()->geometry();
        // y plus height is the first pixel row below the list, so the difference is exactly the
        // gap left at the bottom. When folded, the same gap is measured below the Close button.
        EXPECT_EQ(dialog.height() - (list.y() + list.height()), ProgressDlg::kBottomGap);
        dialog.Expand(false);
        QCoreApplication::processEvents();
        const QRect close = dialog.GetCloseButton()->geometry();
        EXPECT_EQ(dialog.height() - (close.y() + close.height()), ProgressDlg::kBottomGap);
        // Ends the dialog, and with it DoModal, which is why the checks on the messages can follow
        // after the call.
        dialog.GetIgnoreButton()->click();
    });
    CountingProgressDlg dialog(CString(u"Publishing"), 0, 100, 10, 5);
    // Must come before DoModal: the lambda expects the Ignore button to be there as soon as the
    // dialog opens.
    dialog.EnableIgnore();
    // Calls one and two answer true (1 < 3, 2 < 3) and the third answers false (3 < 3), but only
    // after moving the bar and adding its message. That leaves three messages, the last reading
    // "step 3".
    dialog.step = [](CountingProgressDlg& self) {
        self.Step();
        self.AddMessage(CString(u"Warning"), CString(QStringLiteral("step %1").arg(self.steps)));
        return self.steps < 3;
    };
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.WasIgnored());
    EXPECT_TRUE(dialog.HasMessages());
    ASSERT_EQ(dialog.GetMessageList()->topLevelItemCount(), 3);
    EXPECT_EQ(dialog.GetMessageList()->topLevelItem(2)->text(1), QStringLiteral("step 3"));
    EXPECT_EQ(dialog.GetMessageList()->headerItem()->text(0), QStringLiteral("Type"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Publishing"));
}

namespace {

// Mixes capitals, a tab, spaces around the equals signs and an empty line, so it is accepted only
// when case and white space are left out of the comparison.
const char* const kSnippet = "<script type=\"text/javascript\"><!--\n"
                             "Google_Ad_Client = \"pub-1\";\n"
                             "google_ad_slot = \"2\";\n"
                             "GOOGLE_AD_WIDTH = 728;\n\n"
                             "google_ad_height\t= 90;\n//-->\n</SCRIPT>";

} // namespace

// The snippet check lower-cases and drops white space; what is kept is the
// text as entered.
TEST(SmallDialogs, AdsenseCodeIsCheckedAndKeptAsEntered)
{
    struct Row
    {
        const char* what;
        QString text;
        std::vector<int> answers; // to the messages, in turn
        // The message ids expected, in the order shown; an empty list means that no message may
        // appear.
        std::vector<UINT> shown;
        bool ends;
    };
    // The replacement is case-sensitive and the slot's name stands in the snippet in lower case,
    // so it is found and goes. The rest of the snippet stays as it was, which makes the slot the
    // one thing this text lacks.
    const QString noSlot = QString::fromUtf8(kSnippet).replace(QStringLiteral("google_ad_slot"), QStringLiteral("x"));
    const Row rows[] = {
        {"capitals, spaces and line breaks", QString::fromUtf8(kSnippet), {}, {}, true},
        {"no slot, kept after Yes", noSlot, {IDYES}, {WebGoogleAdsenseDlg::IDS_NOT_A_SNIPPET}, true},
        {"no slot, No stays", noSlot, {IDNO}, {WebGoogleAdsenseDlg::IDS_NOT_A_SNIPPET}, false},
        {"spaces only", QStringLiteral("   "), {IDNO}, {WebGoogleAdsenseDlg::IDS_NOT_A_SNIPPET}, false},
        {"empty", QString(), {}, {WebGoogleAdsenseDlg::IDS_NO_CODE}, false},
    };
    for (const Row& row : rows) {
        // Made anew for each row, so that the answers and the recorded ids of one row don't run
        // into the next.
        ScriptedMessageBoxes boxes;
        for (int answer : row.answers)
            boxes.Answer(answer);
        ScriptedDialogs script;
        // Cancel is what ends the dialog when the lambda leaves it open, as in the rows where OK
        // is refused; otherwise DoModal would not return.
        script.AnswerCancel([&](QWidget& window) {
            auto& dialog = static_cast<WebGoogleAdsenseDlg&>(window);
            dialog.GetCodeEdit()->setPlainText(row.text);
            Button(window, IDOK)->click();
            EXPECT_EQ(dialog.IsEnded(), row.ends) << row.what;
            // After a refusal the whole text is selected, ready to be typed over. Sizes are
            // compared because selectedText gives a paragraph separator, also one character, for
            // each line break, so the strings themselves would differ. For the empty row both
            // sizes are 0.
            if (!row.ends)
                EXPECT_EQ(dialog.GetCodeEdit()->textCursor().selectedText().size(), row.text.size()) << row.what;
        });
        WebGoogleAdsenseDlg dialog(nullptr);
        const INT_PTR result = dialog.DoModal();
        EXPECT_EQ(boxes.GetShownIds(), row.shown) << row.what;
        // A refused dialog was cancelled, so there is no object to ask it for.
        if (!row.ends)
            continue;
        EXPECT_EQ(result, IDOK) << row.what;
        // The object made belongs to the caller, so the pointer takes it over and deletes it at
        // the end of the row.
        std::unique_ptr<GoogleAdsenseObject> object(dialog.CreateObject());
        EXPECT_EQ(object->GetCode().ToQString(), row.text) << row.what;
    }
}

// An edited object's code fills the box; the sign-up button opens the
// address through the desktop and says so when it cannot; the clipboard's
// text pastes in.
TEST(SmallDialogs, AdsenseEditsAnObjectSignsUpAndPastes)
{
    GoogleAdsenseObject edited;
    edited.SetCode(CString(u"<script>old</script>"));
    edited.SetLabel(CString(u"Advert"));
    ScriptedMessageBoxes boxes;
    // Answers false to every request to open an address, which leads the dialog to its "no
    // browser" message.
    ScriptedDesktop desktop(false);
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget& window) {
        auto& dialog = static_cast<WebGoogleAdsenseDlg&>(window);
        EXPECT_EQ(dialog.GetCodeEdit()->toPlainText(), QStringLiteral("<script>old</script>"));
        Button(window, WebGoogleAdsenseDlg::IDC_SIGN_UP)->click();
        QApplication::clipboard()->setText(QString::fromUtf8(kSnippet));
        Button(window, WebGoogleAdsenseDlg::IDC_PASTE)->click();
        // Pasting replaces the old code as a whole; text merely inserted would leave the old
        // script beside the new one.
        EXPECT_EQ(dialog.GetCodeEdit()->toPlainText(), QString::fromUtf8(kSnippet));
        Button(window, IDOK)->click();
    });
    WebGoogleAdsenseDlg dialog(&edited);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // Asserted, not just expected, because the next line reads the first call and there must be
    // one.
    ASSERT_EQ(desktop.GetCalls().size(), 1u);
    EXPECT_EQ(desktop.GetCalls()[0].url, QUrl(QStringLiteral("https://www.google.com/adsense/")));
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebGoogleAdsenseDlg::IDS_NO_BROWSER});
    std::unique_ptr<GoogleAdsenseObject> object(dialog.CreateObject());
    EXPECT_EQ(object->GetCode().ToQString(), QString::fromUtf8(kSnippet));
    EXPECT_EQ(object->GetLabel(), CString(u"Advert")) << "a copy of the edited object";
    EXPECT_EQ(edited.GetCode(), CString(u"<script>old</script>")) << "the edited object is left alone";
}

// The zoom typed in is a whole percentage: 12.5 is refused and the dialog
// stays; 150 zooms the view.
TEST(SmallDialogs, CustomZoomTakesWholePercentages)
{
    V2DScrollView32 view;
    view.resize(500, 400);
    view.SetPaperRect(CRect(0, 0, 72000 * 100, 72000 * 100));
    view.UpdateZoomRange();
    ScriptedMessageBoxes boxes;
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget& window) {
        auto& dialog = static_cast<CZoomManagerDlg&>(window);
        EXPECT_EQ(dialog.GetZoomEdit()->text(), QStringLiteral("100"));
        // The current zoom is selected on opening, so typing replaces it at once.
        EXPECT_EQ(dialog.GetZoomEdit()->selectedText(), QStringLiteral("100"));
        // A fraction, an empty text and a word are each refused with one message, which makes the
        // three ids expected after the dialog closes.
        for (const char* refused : {"12.5", "", "abc"}) {
            dialog.GetZoomEdit()->setText(QString::fromUtf8(refused));
            Button(window, IDOK)->click();
            EXPECT_FALSE(dialog.IsEnded()) << refused;
        }
        dialog.GetZoomEdit()->setText(QStringLiteral("150"));
        Button(window, IDOK)->click();
    });
    CZoomManagerDlg dialog(view);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // Round brackets make three copies of the id; with braces the vector would hold the two
    // numbers 3 and the id.
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>(3, CZoomManagerDlg::IDS_NOT_A_WHOLE_NUMBER)));
    EXPECT_EQ(view.GetZoom(), 150);
}

namespace {

Kernel::CPtr<ColourScheme> NamedScheme(const char16_t* name)
{
    // Starts from the default scheme and changes the name alone, so the tests tell schemes apart
    // by name or by address.
    Kernel::CPtr<ColourScheme> scheme = MakeDefaultColourScheme();
    scheme->SetName(CString(name));
    return scheme;
}

// The program's table holding exactly these schemes, for the test.
void SetTable(const std::vector<const char16_t*>& names)
{
    AppColourSchemeTable& table = GetAppColourSchemeTable();
    // The table outlives a single test, so whatever it held is dropped before the given names go
    // in, in their order.
    table.Clear();
    for (const char16_t* name : names)
        table.Append(*NamedScheme(name), false);
}

// The names are listed in table order, so comparing them also shows that a replaced scheme kept
// its place.
std::vector<QString> TableNames()
{
    std::vector<QString> names;
    AppColourSchemeTable& table = GetAppColourSchemeTable();
    for (int i = 0; i < table.GetCount(); ++i)
        names.push_back(table.GetAt(i)->GetName().ToQString());
    return names;
}

} // namespace

// Where a scheme is saved: the table's scheme of the name (any case) is
// replaced in its place after Yes; else the document's of the name; else
// a new table scheme, where "(Custom)" in any case is refused; a name of
// spaces is a name, only an empty one keeps OK off.
TEST(SmallDialogs, SaveSchemeStoresWhereTheNameSays)
{
    struct Row
    {
        const char* what;
        QString name;
        std::vector<int> answers;
        std::vector<UINT> shown;
        bool ends;
        // The table's names expected afterwards, in order. In the first row "Second" becomes
        // "SECOND" at the same place: the match ignores case, but the typed spelling is what gets
        // stored.
        std::vector<QString> table;
        bool documentReplaced;
    };
    const Row rows[] = {
        {"a table scheme is replaced in its place", QStringLiteral("SECOND"), {IDYES},
         {SaveSchemeDlg::IDS_REPLACE_QUESTION}, true,
         {QStringLiteral("First"), QStringLiteral("SECOND"), QStringLiteral("Third")}, false},
        {"No keeps it", QStringLiteral("second"), {IDNO}, {SaveSchemeDlg::IDS_REPLACE_QUESTION}, false,
         {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")}, false},
        {"the document's scheme of the name", QStringLiteral("Site Colours"), {}, {}, true,
         {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")}, true},
        {"(Custom) is refused", QStringLiteral("(cUSTOM)"), {}, {SaveSchemeDlg::IDS_NAME_TAKEN}, false,
         {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")}, false},
        {"spaces are a name", QStringLiteral("   "), {}, {}, true,
         {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third"), QStringLiteral("   ")}, false},
    };
    for (const Row& row : rows) {
        SetTable({u"First", u"Second", u"Third"});
        DocumentFixture fixture;
        DornelDoc& document = fixture.GetDocument();
        document.GetSchemes().push_back(NamedScheme(u"Site Colours"));
        // Only the address is kept, to compare later. A replaced document scheme has the same name
        // as the old one, so the name could not show that it was replaced.
        const ColourScheme* before = document.GetSchemes().back().get();
        Kernel::CPtr<ColourScheme> edited = NamedScheme(u"Edited");
        ScriptedMessageBoxes boxes;
        for (int answer : row.answers)
            boxes.Answer(answer);
        ScriptedDialogs script;
        script.AnswerCancel([&](QWidget& window) {
            auto& dialog = static_cast<SaveSchemeDlg&>(window);
            EXPECT_EQ(dialog.GetNameEdit()->text(), QStringLiteral("Edited"));
            EXPECT_EQ(dialog.GetNameEdit()->selectedText(), QStringLiteral("Edited"));
            // Cleared first, so that the OK button is seen going off and then on again when the
            // row's name is set.
            dialog.GetNameEdit()->clear();
            EXPECT_FALSE(dialog.GetOkButton()->isEnabled()) << "an empty name keeps OK off";
            dialog.GetNameEdit()->setText(row.name);
            EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
            dialog.GetOkButton()->click();
            EXPECT_EQ(dialog.IsEnded(), row.ends) << row.what;
        });
        SaveSchemeDlg dialog(*edited, &document);
        // Where OK was refused the dialog is still open after the lambda, and the script's Cancel
        // ends it.
        EXPECT_EQ(dialog.DoModal(), row.ends ? IDOK : IDCANCEL) << row.what;
        EXPECT_EQ(boxes.GetShownIds(), row.shown) << row.what;
        EXPECT_EQ(TableNames(), row.table) << row.what;
        const ColourScheme* after = document.GetSchemes().back().get();
        EXPECT_EQ(after != before, row.documentReplaced) << row.what;
        // Holds for each row: the scheme is either untouched or replaced by one saved under this
        // same name.
        EXPECT_EQ(after->GetName(), CString(u"Site Colours")) << row.what;
        EXPECT_EQ(edited->GetName(), CString(u"Edited")) << "the caller's scheme is copied, not renamed";
    }
    // Leaves the shared table empty for the tests that run after this one.
    SetTable({});
}

namespace {

// The program's application object with a main window, as the wait
// window finds them.
struct ProgramWithMainWindow
{
    ProgramWithMainWindow() { app.SetMainWnd(&main); }
    // Runs before the members are destroyed. They go in reverse order, the window first, so
    // without this the application object would for a moment point to a window that is gone.
    ~ProgramWithMainWindow() { app.SetMainWnd(nullptr); }
    CWinApp app;
    QWidget main;
};

} // namespace

// The bar stays within 0..100; the main window takes no input while the
// window stands and again after Cancel, which the operation sees; text set
// after the window went is ignored.
TEST(SmallDialogs, WaitWindowClampsAndCancels)
{
    // Declared outside the blocks so that it outlives both wait windows, which turn its main
    // window off and on again.
    ProgramWithMainWindow program;
    {
        const CString caption(u"Filling tables");
        WaitDlg wait(&caption);
        ASSERT_NE(wait.GetWindow(), nullptr);
        EXPECT_EQ(wait.GetWindow()->windowTitle(), QStringLiteral("Filling tables"));
        EXPECT_EQ(wait.GetText()->text(), QStringLiteral("Please wait"));
        EXPECT_FALSE(program.main.isEnabled());
        // Values outside the range are held at the nearer end: -5 shows 0 and 250 shows 100, while
        // 0 and 100 themselves pass unchanged.
        for (const auto& [given, shown] : {std::pair{-5, 0}, {0, 0}, {42, 42}, {100, 100}, {250, 100}}) {
            wait.SetProgress(given);
            EXPECT_EQ(wait.GetBar()->value(), shown) << given;
        }
        wait.GetWindow()->findChild<QPushButton*>(QString::number(IDCANCEL))->click();
        EXPECT_TRUE(wait.IsCancelled());
        EXPECT_TRUE(program.main.isEnabled()) << "Cancel gives the main window back";
        // Cancel does not make the pump answer false; that answer is for the program's quit. An
        // operation has to ask IsCancelled as well to learn that it should stop.
        EXPECT_TRUE(wait.Pump());
        // GetWindow answers null from here on, so a pointer to the window must not be kept across
        // a cancel. The two calls below have no window to act on and only need to return.
        EXPECT_EQ(wait.GetWindow(), nullptr) << "the window is gone";
        wait.SetText(CString(u"later"));
        wait.SetProgress(10);
    }
    {
        const CString text(u"Record 1 of 9");
        WaitDlg wait(nullptr, &text);
        EXPECT_EQ(wait.GetText()->text(), QStringLiteral("Record 1 of 9"));
        EXPECT_FALSE(program.main.isEnabled());
    }
    // This second wait was not cancelled, so here it is the end of the WaitDlg's life that turned
    // the main window on again.
    EXPECT_TRUE(program.main.isEnabled()) << "the end of the wait gives the main window back";
}

// A quit of the program while the operation pumps: the pump answers false,
// the operation stops, and the quit then ends the program's loop.
TEST(SmallDialogs, WaitWindowPumpAnswersFalseWhenTheProgramQuits)
{
    ProgramWithMainWindow program;
    int pumps = 0;
    bool stopped = false;
    // Starts the operation from inside the program's loop, since quit has an effect only on a loop
    // that is already running.
    QTimer::singleShot(0, [&] {
        WaitDlg wait;
        // Set from within the operation, so it comes due while the operation is pumping, and it is
        // the pump that delivers it.
        QTimer::singleShot(30, [] { QCoreApplication::quit(); });
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            // Counted before each pump. With 5 ms of sleep between pumps and the quit due after 30
            // ms, several pumps answer true first, hence more than one at the end.
            ++pumps;
            if (!wait.Pump()) {
                stopped = true;
                break;
            }
            QThread::msleep(5);
        }
    });
    // Ends the loop with 1 if the quit is swallowed by the pump, so the test fails and does not
    // hang. It comes later than the operation's own limit of ten seconds, which therefore runs out
    // first.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0) << "the quit reached the program's loop";
    EXPECT_TRUE(stopped);
    EXPECT_GT(pumps, 1);
}

// One cell per page in page order, ticked as the page's default flag;
// "Select None" then OK clears every flag; "Select All" then Cancel
// changes nothing.
TEST(SmallDialogs, TemplatePagesAreTickedInTheirCells)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    // With two pages or more the alternating flags below include both a set and a cleared one.
    ASSERT_GE(document.GetSpreadCount(), 2);
    std::vector<bool> flags;
    for (int i = 0; i < document.GetSpreadCount(); ++i) {
        document.GetSpread(i)->SetIncludeByDefault(i % 2 == 0);
        flags.push_back(i % 2 == 0);
    }
    // Reads the flags from the document at each call, so it can be compared with the remembered
    // ones after every dialog.
    const auto current = [&] {
        std::vector<bool> now;
        for (int i = 0; i < document.GetSpreadCount(); ++i)
            now.push_back(document.GetSpread(i)->GetIncludeByDefault());
        return now;
    };
    {
        ScriptedDialogs script;
        script.AnswerCancel([&](QWidget& window) {
            auto& dialog = static_cast<WizardTemplateSpreadManager&>(window);
            // A failed assert leaves only this lambda; the script then cancels the dialog and the
            // test goes on.
            ASSERT_EQ(dialog.GetCellCount(), document.GetSpreadCount());
            for (int i = 0; i < dialog.GetCellCount(); ++i) {
                EXPECT_EQ(dialog.GetCell(i)->GetSpread(), document.GetSpread(i));
                EXPECT_EQ(dialog.GetCell(i)->IsChecked(), flags[std::size_t(i)]) << i;
                EXPECT_EQ(dialog.GetCell(i)->GetName(), document.GetPageName(i).ToQString());
            }
            // With every second flag cleared in the document, ticking all cells makes them differ
            // from it. If a tick were written before OK, the comparison after Cancel would show
            // it.
            Button(window, WizardTemplateSpreadManager::IDC_SELECT_ALL)->click();
            for (int i = 0; i < dialog.GetCellCount(); ++i)
                EXPECT_TRUE(dialog.GetCell(i)->IsChecked());
            Button(window, IDCANCEL)->click();
        });
        WizardTemplateSpreadManager dialog(document);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(current(), flags) << "Cancel changes nothing";
    {
        ScriptedDialogs script;
        script.AnswerCancel([&](QWidget& window) {
            Button(window, WizardTemplateSpreadManager::IDC_SELECT_NONE)->click();
            Button(window, IDOK)->click();
        });
        WizardTemplateSpreadManager dialog(document);
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    // Every flag must now be off, including those that were set before, so OK is what carries the
    // cells' ticks into the document.
    EXPECT_EQ(current(), std::vector<bool>(flags.size(), false));
    EXPECT_TRUE(document.IsModified());
    // Closed while the thumbnails are being drawn: every drawing stops
    // before the cells go.
    {
        ScriptedDialogs script;
        script.AnswerCancel([&](QWidget& window) {
            auto& dialog = static_cast<WizardTemplateSpreadManager&>(window);
            window.resize(900, 700);
            // Renders the window into a pixmap, which paints the cells at once, without waiting
            // for the screen. Painting is what starts their drawing threads, and the picture
            // itself is not needed.
            window.grab();
            int started = 0;
            for (int i = 0; i < dialog.GetCellCount(); ++i)
                started += dialog.GetCell(i)->HasStartedThread() ? 1 : 0;
            // Makes sure the case is really tested: with no thread started, closing the dialog
            // would prove nothing.
            EXPECT_GT(started, 0) << "the painted cells draw their pages";
        });
        WizardTemplateSpreadManager dialog(document);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
}

// A dialog standing clear of the text stays; one covering text near the
// top of the screen, with no room above, left or right of it, goes below.
TEST(SmallDialogs, ADialogMovesAwayFromTheTextItCovers)
{
    QDialog dialog;
    dialog.resize(200, 100);
    dialog.move(100, 300);
    dialog.show();
    QCoreApplication::processEvents();
    const QRect screen = dialog.screen()->availableGeometry();
    // Read back once the events are handled, because the window system may place the dialog
    // elsewhere than asked.
    const QPoint clear = dialog.frameGeometry().topLeft();
    // The text begins 300 pixels right of the frame's left edge, past the 200 wide dialog, and
    // ends 180 pixels above its top, so the two don't meet.
    MoveDialogClearOfRect(dialog, QRect(clear.x() + 300, clear.y() - 200, 40, 20));
    EXPECT_EQ(dialog.frameGeometry().topLeft(), clear) << "clear of the text: not moved";

    dialog.move(screen.left() + 10, screen.top() + 5);
    QCoreApplication::processEvents();
    // Spans the whole width, which leaves no room left or right, and starts 20 pixels down, too
    // little for a dialog 100 high. The dialog, 5 pixels from the top, covers it, so below is the
    // only place left.
    const QRect text(screen.left(), screen.top() + 20, screen.width(), 30);
    MoveDialogClearOfRect(dialog, text);
    QCoreApplication::processEvents();
    // QRect's bottom is the last row inside the rectangle, so one more is the first free row: 20 +
    // 30 = 50 pixels below the top of the screen.
    EXPECT_EQ(dialog.frameGeometry().top(), text.bottom() + 1) << "below the text";
    EXPECT_FALSE(dialog.frameGeometry().intersects(text));
}
