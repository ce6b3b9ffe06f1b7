/*
 * Drives CPropertySheet and VUIPropSheet from outside and checks which page notifications they
 * send, in what order, and what a refusal does. A test hands its LoggingPage objects one shared
 * log, adds them to a sheet and starts it through Open or DoModal. The sheet then calls the pages'
 * overrides, which append "name:event" and answer from public fields the test can change at any
 * time. Afterwards the test compares the log, the active index, the buttons and the end result.
 * Sheet flags and wizard mode are set before the sheet starts; page answers and wizard buttons may
 * change while it runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "platform/mfc/DialogResults.h"
#include "platform/ui/CPropertyPage.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/VUIPropSheet.h"

namespace {

// A page that logs every notification and answers as it is told.
class LoggingPage : public CPropertyPage
{
public:
    LoggingPage(std::string name, std::vector<std::string>& log, UINT templateId = 0)
        : CPropertyPage(templateId), m_Name(std::move(name)), m_Log(log)
    {
        // Without PSP_USETITLE the title would not be taken from pszTitle; with it the tab carries
        // the page's name, which the tab test reads back.
        m_psp.dwFlags |= PSP_USETITLE;
        m_psp.pszTitle = CString(QString::fromStdString(m_Name));
    }

    BOOL OnInitDialog() override
    {
        Note("init");
        auto* layout = new QVBoxLayout(this);
        m_pEdit = new QLineEdit(this);
        layout->addWidget(m_pEdit);
        return TRUE;
    }
    BOOL OnSetActive() override { Note("set"); return m_bAllowSet; }
    BOOL OnKillActive() override { Note("kill"); return m_bAllowKill; }
    // The base OnApply is what leads to OnOK, so an accepted apply logs "apply" and then "ok",
    // while a refusal logs "apply" alone.
    BOOL OnApply() override { Note("apply"); return m_bAllowApply ? CPropertyPage::OnApply() : FALSE; }
    void OnOK() override { Note("ok"); }
    void OnCancel() override { Note("cancel"); }
    BOOL OnQueryCancel() override { Note("query"); return m_bAllowCancel; }
    LRESULT OnWizardNext() override { Note("next"); return m_nNext; }
    LRESULT OnWizardBack() override { Note("back"); return m_nBack; }
    BOOL OnWizardFinish() override { Note("finish"); return m_bAllowFinish; }
    void OnHelp() override { Note("help"); }

    // The answers start out agreeing, so a test only sets the one it wants refused, before or
    // after the sheet is opened.
    bool m_bAllowSet = true;
    bool m_bAllowKill = true;
    bool m_bAllowApply = true;
    bool m_bAllowCancel = true;
    bool m_bAllowFinish = true;
    // For both wizard answers 0 means the neighbouring page, -1 means stay, and another value is
    // the template id of the page to go to.
    LRESULT m_nNext = 0;
    LRESULT m_nBack = 0;
    // Null until OnInitDialog runs, so it may only be used on a page that has been visited. The
    // page owns the edit as its Qt parent.
    QLineEdit* m_pEdit = nullptr;

private:
    void Note(const char* what) { m_Log.push_back(m_Name + ":" + what); }

    std::string m_Name;
    // Held by reference: the log must be declared before the pages so that it outlives them.
    // Sharing it puts the entries of several pages into one sequence.
    std::vector<std::string>& m_Log;
};

using Log = std::vector<std::string>;

// Starts the sheet without running a modal loop, so the test keeps control and can press buttons
// itself. The first page is created and activated here. A failed ASSERT_TRUE leaves only this
// function, not the test that called it.
void Open(CPropertySheet& sheet)
{
    ASSERT_TRUE(static_cast<IModalWindow&>(sheet).InitModal());
}

} // namespace

TEST(PropertySheet, OnlyVisitedPagesAreCreatedAndApplied)
{
    Log log;
    LoggingPage a("a", log), b("b", log), c("c", log);
    CPropertySheet sheet(CString(u"Sheet"));
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    sheet.AddPage(&c);
    Open(sheet);
    ASSERT_TRUE(sheet.SetActivePage(2));
    sheet.PressButton(PSBTN_OK);

    // OK first asks the active page c to be left, and only then applies the created pages in page
    // order, each with its own "apply" and "ok". Page b was jumped over, so it has no entry at
    // all.
    EXPECT_EQ(log, (Log{"a:init", "a:set", "a:kill", "c:init", "c:set", "c:kill", "a:apply", "a:ok",
                        "c:apply", "c:ok"}));
    EXPECT_TRUE(sheet.IsEnded());
    EXPECT_EQ(sheet.GetEndResult(), IDOK);
    EXPECT_FALSE(b.IsInitialised());
}

TEST(PropertySheet, RefusalsKeepTheSheetWhereItIs)
{
    struct Case
    {
        const char* what;
        bool killA, applyB, setB;
        // The button to press, or -1 to press none.
        int pressed;
        int activeAfter;
        bool ended;
    };
    const Case cases[] = {
        {"a refuses to be left", false, true, true, PSBTN_OK, 0, false},
        {"b refuses to apply, so it is shown", true, false, true, PSBTN_OK, 1, false},
        {"b refuses to open", true, true, false, -1, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Log log;
        LoggingPage a("a", log), b("b", log);
        CPropertySheet sheet(CString(u"Sheet"));
        sheet.AddPage(&a);
        sheet.AddPage(&b);
        Open(sheet);
        // Only b's answer to being opened is set before the first visit. The other two wait until
        // b has been created, because a must agree to be left for b to be reached, and an
        // uncreated b would not be asked to apply.
        b.m_bAllowSet = test.setB;
        sheet.SetActivePage(1);
        a.m_bAllowKill = test.killA;
        b.m_bAllowApply = test.applyB;
        // Returns to a, so that OK asks a first. In the second case a agrees and applies, then b
        // refuses, and the active index moves from 0 to 1 to show the page that objected.
        sheet.SetActivePage(0);
        if (test.pressed >= 0)
            sheet.PressButton(test.pressed);
        EXPECT_EQ(sheet.GetActiveIndex(), test.activeAfter);
        EXPECT_EQ(sheet.IsEnded(), test.ended);
        // The tab bar shows the page that is active.
        EXPECT_EQ(sheet.findChild<QTabBar*>(QStringLiteral("tabs"))->currentIndex(), test.activeAfter);
    }
}

TEST(PropertySheet, ClickingATabAsksTheActivePage)
{
    Log log;
    LoggingPage a("a", log), b("b", log);
    CPropertySheet sheet(CString(u"Sheet"));
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    Open(sheet);
    auto* tabs = sheet.findChild<QTabBar*>(QStringLiteral("tabs"));
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("b"));
    a.m_bAllowKill = false;
    // Changing the index in code emits the same currentChanged signal as a click does.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    // The bar has to be put back after a refusal. Were it left on 1, the next setCurrentIndex(1)
    // would be no change and would emit no signal.
    EXPECT_EQ(tabs->currentIndex(), 0);
    a.m_bAllowKill = true;
    tabs->setCurrentIndex(1);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    // The sheet itself is never shown here, so isVisible would be false for both pages;
    // isVisibleTo asks whether the page would be visible if the sheet were.
    EXPECT_TRUE(b.isVisibleTo(&sheet));
    EXPECT_FALSE(a.isVisibleTo(&sheet));
}

TEST(PropertySheet, CancelAsksTheActivePageThenResetsCreatedPages)
{
    Log log;
    LoggingPage a("a", log), b("b", log);
    CPropertySheet sheet(CString(u"Sheet"));
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    Open(sheet);
    a.m_bAllowCancel = false;
    sheet.PressButton(PSBTN_CANCEL);
    EXPECT_FALSE(sheet.IsEnded());
    a.m_bAllowCancel = true;
    sheet.PressButton(PSBTN_CANCEL);
    EXPECT_TRUE(sheet.IsEnded());
    EXPECT_EQ(sheet.GetEndResult(), IDCANCEL);
    // The refused Cancel leaves just "query"; the accepted one adds "query" and then "cancel".
    // Page b was never created and so hears nothing.
    EXPECT_EQ(log, (Log{"a:init", "a:set", "a:query", "a:query", "a:cancel"}));
}

TEST(PropertySheet, ApplyIsEnabledByAChangedPageAndAppliesWithoutClosing)
{
    Log log;
    LoggingPage a("a", log);
    CPropertySheet sheet(CString(u"Sheet"));
    sheet.AddPage(&a);
    Open(sheet);
    QPushButton* apply = sheet.GetButton(ID_APPLY_NOW);
    ASSERT_NE(apply, nullptr);
    EXPECT_FALSE(apply->isEnabled());
    a.SetModified();
    EXPECT_TRUE(apply->isEnabled());
    apply->click();
    EXPECT_FALSE(sheet.IsEnded());
    EXPECT_FALSE(a.IsModified());
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_EQ(log.back(), "a:ok");

    CPropertySheet noApply(CString(u"Sheet"));
    // The flag must be set before Open. The Apply button still exists afterwards and is merely
    // hidden, so GetButton is expected to return it.
    noApply.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    Open(noApply);
    EXPECT_FALSE(noApply.GetButton(ID_APPLY_NOW)->isVisibleTo(&noApply));
}

TEST(PropertySheet, PagesStayWithTheirOwners)
{
    Log log;
    LoggingPage kept("kept", log);
    {
        CPropertySheet sheet(CString(u"Sheet"));
        sheet.AddPage(&kept);
        {
            // Declared after the sheet and in an inner scope, so it is destroyed while it is the
            // active page of a living sheet.
            LoggingPage gone("gone", log);
            sheet.AddPage(&gone);
            Open(sheet);
            sheet.SetActivePage(1);
        }
        // The deleted active page left; the sheet still works.
        EXPECT_EQ(sheet.GetPageCount(), 1);
        // The sheet does not choose a neighbour by itself; no page is active until SetActivePage
        // is called.
        EXPECT_EQ(sheet.GetActivePage(), nullptr);
        EXPECT_TRUE(sheet.SetActivePage(0));
        sheet.RemovePage(&kept);
        EXPECT_EQ(sheet.GetPageCount(), 0);
        EXPECT_EQ(kept.parent(), nullptr);
        // Added again so that the sheet's destruction meets a page it still holds. A Qt parent
        // deletes its children, which would be fatal for a page living on the stack, so the page
        // must be released first.
        sheet.AddPage(&kept);
    }
    // Destroying the sheet did not delete the page.
    EXPECT_EQ(kept.GetSheet(), nullptr);
    EXPECT_EQ(kept.parent(), nullptr);
}

TEST(Wizard, MovesByNeighbourOrTemplateAndFinishes)
{
    Log log;
    LoggingPage start("start", log, 100), middle("middle", log, 200), last("last", log, 300);
    CPropertySheet wizard(CString(u"Wizard"));
    wizard.SetWizardMode();
    wizard.AddPage(&start);
    wizard.AddPage(&middle);
    wizard.AddPage(&last);
    Open(wizard);
    EXPECT_FALSE(wizard.findChild<QTabBar*>(QStringLiteral("tabs"))->isVisibleTo(&wizard));
    EXPECT_EQ(wizard.GetButton(IDOK), nullptr);

    // Next jumps by template id; -1 stays; Back goes to the neighbour.
    start.m_nNext = 300;
    // Next asks start, gets 300 and goes from index 0 straight to 2, the page with that template
    // id; middle is not created on the way.
    wizard.PressButton(PSBTN_NEXT);
    EXPECT_EQ(wizard.GetActiveIndex(), 2);
    last.m_nBack = -1;
    wizard.PressButton(PSBTN_BACK);
    EXPECT_EQ(wizard.GetActiveIndex(), 2);
    last.m_nBack = 0;
    wizard.PressButton(PSBTN_BACK);
    // Back means the neighbour in page order, index 1, and not the page the wizard came from,
    // which was index 0.
    EXPECT_EQ(wizard.GetActiveIndex(), 1);
    // A template no page has, and a move past the end, stay.
    middle.m_nNext = 999;
    wizard.PressButton(PSBTN_NEXT);
    EXPECT_EQ(wizard.GetActiveIndex(), 1);

    // Finish only while it is offered, and only when the page agrees.
    wizard.PressButton(PSBTN_FINISH);
    EXPECT_FALSE(wizard.IsEnded());
    wizard.SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    EXPECT_FALSE(wizard.GetButton(ID_WIZNEXT)->isVisibleTo(&wizard));
    EXPECT_TRUE(wizard.GetButton(ID_WIZFINISH)->isVisibleTo(&wizard));
    middle.m_bAllowFinish = false;
    wizard.PressButton(PSBTN_FINISH);
    EXPECT_FALSE(wizard.IsEnded());
    middle.m_bAllowFinish = true;
    wizard.GetButton(ID_WIZFINISH)->click();
    EXPECT_TRUE(wizard.IsEnded());
    EXPECT_EQ(wizard.GetEndResult(), ID_WIZFINISH);

    // Moves that stay log "back" or "next" without "kill". Finish was pressed three times but is
    // logged twice, since the press before it was offered never reached the page. Finishing sends
    // no "kill", "apply" or "ok".
    EXPECT_EQ(log, (Log{"start:init", "start:set", "start:next", "start:kill", "last:init", "last:set", "last:back",
                        "last:back", "last:kill", "middle:init", "middle:set", "middle:next", "middle:finish",
                        "middle:finish"}));
}

TEST(Wizard, ButtonsFollowTheFlags)
{
    struct Case
    {
        DWORD sheetFlags;
        DWORD buttons;
        bool backEnabled, nextShown, nextEnabled, finishShown, finishEnabled;
    };
    // Either finish flag replaces Next by Finish, and PSWIZB_DISABLEDFINISH shows it greyed. With
    // PSH_WIZARDHASFINISH both are shown, and Finish is enabled though only PSWIZB_NEXT was
    // passed. Back follows its flag alone: the wizard has a single page, yet the second row
    // enables it.
    const Case cases[] = {
        {0, PSWIZB_NEXT, false, true, true, false, false},
        {0, PSWIZB_BACK | PSWIZB_NEXT, true, true, true, false, false},
        {0, PSWIZB_BACK | PSWIZB_DISABLEDFINISH, true, false, false, true, false},
        {0, PSWIZB_FINISH, false, false, false, true, true},
        {PSH_WIZARDHASFINISH, PSWIZB_NEXT, false, true, true, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "buttons " << test.buttons);
        Log log;
        LoggingPage page("page", log);
        CPropertySheet wizard(CString(u"Wizard"));
        wizard.m_psh.dwFlags |= test.sheetFlags;
        wizard.SetWizardMode();
        wizard.AddPage(&page);
        Open(wizard);
        wizard.SetWizardButtons(test.buttons);
        EXPECT_EQ(wizard.GetButton(ID_WIZBACK)->isEnabled(), test.backEnabled);
        EXPECT_EQ(wizard.GetButton(ID_WIZNEXT)->isVisibleTo(&wizard), test.nextShown);
        EXPECT_EQ(wizard.GetButton(ID_WIZNEXT)->isEnabled(), test.nextEnabled);
        EXPECT_EQ(wizard.GetButton(ID_WIZFINISH)->isVisibleTo(&wizard), test.finishShown);
        EXPECT_EQ(wizard.GetButton(ID_WIZFINISH)->isEnabled(), test.finishEnabled);
    }
}

TEST(Wizard, ScriptedFinishAndCancelRunThroughThePages)
{
    Log log;
    LoggingPage page("page", log);
    CPropertySheet wizard(CString(u"Wizard"));
    wizard.SetWizardMode();
    wizard.AddPage(&page);
    {
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            // Finish does nothing until it is offered, so the script offers it before the dialog
            // is answered. The unchecked cast relies on the window being this wizard.
            static_cast<CPropertySheet&>(window).SetWizardButtons(PSWIZB_FINISH);
        });
        EXPECT_EQ(wizard.DoModal(), ID_WIZFINISH);
    }
    EXPECT_EQ(log.back(), "page:finish");
    {
        ScriptedDialogs script;
        script.AnswerCancel();
        EXPECT_EQ(wizard.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(log.back(), "page:cancel");
}

TEST(VUIPropSheet, RemembersPageAndPlaceAcrossOpenings)
{
    // Static, so it outlives the sheets that are given its address. Pages and sheet are new on
    // each pass, so what the second opening finds cannot come from the first sheet object.
    static VUIPropSheet::ActivePageMemory memory;
    Log log;
    for (int opening = 0; opening < 2; ++opening) {
        LoggingPage a("a", log), b("b", log);
        VUIPropSheet sheet(CString(u"Sheet"));
        sheet.RememberActivePage(&memory);
        sheet.AddPage(&a);
        sheet.AddPage(&b);
        ScriptedDialogs script;
        script.AnswerOK([opening](QWidget& window) {
            auto& shown = static_cast<VUIPropSheet&>(window);
            if (opening == 0) {
                EXPECT_EQ(shown.GetActiveIndex(), 0);
                shown.SetActivePage(1);
                shown.setGeometry(40, 50, 420, 330);
            } else {
                EXPECT_EQ(shown.GetActiveIndex(), 1);
                EXPECT_EQ(shown.geometry(), QRect(40, 50, 420, 330));
            }
        });
        EXPECT_EQ(sheet.DoModal(), IDOK);
    }
    EXPECT_EQ(memory.m_nActivePage, 1);
}

TEST(VUIPropSheet, HiddenButtonsAndHelp)
{
    Log log;
    LoggingPage page("page", log);
    VUIPropSheet sheet(CString(u"Sheet"));
    // Only the second argument is true, and of the four buttons only Apply is hidden. With all
    // three true, further down, Cancel still remains.
    sheet.HideButtons(false, true, false);
    sheet.AddPage(&page);
    Open(sheet);
    EXPECT_TRUE(sheet.GetButton(IDOK)->isVisibleTo(&sheet));
    EXPECT_TRUE(sheet.GetButton(IDCANCEL)->isVisibleTo(&sheet));
    EXPECT_FALSE(sheet.GetButton(ID_APPLY_NOW)->isVisibleTo(&sheet));
    EXPECT_TRUE(sheet.GetButton(IDHELP)->isVisibleTo(&sheet));
    // Without a topic of its own the sheet hands Help to the page.
    sheet.GetButton(IDHELP)->click();
    EXPECT_EQ(log.back(), "page:help");
    EXPECT_FALSE(sheet.IsModified());
    page.SetModified();
    EXPECT_TRUE(sheet.IsModified());

    LoggingPage quiet("quiet", log);
    quiet.m_psp.dwFlags &= ~PSP_HASHELP;
    VUIPropSheet noHelp(CString(u"Sheet"));
    noHelp.HideButtons(true, true, true);
    noHelp.AddPage(&quiet);
    Open(noHelp);
    EXPECT_FALSE(noHelp.GetButton(IDOK)->isVisibleTo(&noHelp));
    EXPECT_FALSE(noHelp.GetButton(IDHELP)->isVisibleTo(&noHelp));
    EXPECT_TRUE(noHelp.GetButton(IDCANCEL)->isVisibleTo(&noHelp));
}

// Ctrl+Tab steps to the next page and round to the first; Ctrl+Shift+Tab
// back; a page that refuses to be left stays.
TEST(PropertySheet, CtrlTabStepsThroughThePages)
{
    Log log;
    LoggingPage a("a", log), b("b", log), c("c", log);
    CPropertySheet sheet(CString(u"Sheet"));
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    sheet.AddPage(&c);
    Open(sheet);
    sheet.show();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    // The focus widget is looked up on each press because changing the page can move the focus;
    // the sheet takes the key when nothing has it. That is also why the window must be active
    // first.
    const auto press = [&](Qt::KeyboardModifiers modifiers, Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &sheet, key, modifiers);
        return sheet.GetActiveIndex();
    };
    EXPECT_EQ(press(Qt::ControlModifier, Qt::Key_Tab), 1);
    EXPECT_EQ(press(Qt::ControlModifier, Qt::Key_Tab), 2);
    EXPECT_EQ(press(Qt::ControlModifier, Qt::Key_Tab), 0);
    // Qt reports Tab with Shift as Key_Backtab, so this is what a real Ctrl+Shift+Tab delivers.
    // From index 0 it wraps round to 2.
    EXPECT_EQ(press(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab), 2);
    c.m_bAllowKill = false;
    EXPECT_EQ(press(Qt::ControlModifier, Qt::Key_Tab), 2);
}

// Pages visited before the sheet is shown are laid out when they show: the
// one the sheet opens on when it opens, the others when they are chosen.
TEST(PropertySheet, PagesVisitedBeforeShowingAreLaidOutWhenShown)
{
    for (const int last : {0, 1, 2}) {
        SCOPED_TRACE(last);
        Log log;
        LoggingPage a("a", log), b("b", log), c("c", log);
        LoggingPage* pages[] = {&a, &b, &c};
        CPropertySheet sheet(CString(u"Sheet"));
        for (LoggingPage* page : pages)
            sheet.AddPage(page);
        Open(sheet);
        // Visits every page while the sheet is still hidden, ending on 0, so each has been created
        // and activated before there is a final size to lay it out in.
        for (int i = 2; i >= 0; --i)
            sheet.SetActivePage(i);
        sheet.SetActivePage(last);
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
        // A Qt child widget has a size even before any layout, so a height above zero proves
        // little. The edit must also span the page exactly: with side margins of 9, a page 400
        // wide needs an edit of 382.
        const auto laidOut = [](LoggingPage& page) {
            const QMargins margins = page.layout()->contentsMargins();
            return page.layout()->isEnabled() && page.m_pEdit->height() > 0 &&
                   page.m_pEdit->width() == page.width() - margins.left() - margins.right();
        };
        EXPECT_TRUE(laidOut(*pages[last]));
        for (int i = 0; i < 3; ++i) {
            sheet.SetActivePage(i);
            // Layout requests are posted events, so they must be processed before the page just
            // chosen is measured.
            QCoreApplication::processEvents();
            EXPECT_TRUE(laidOut(*pages[i])) << i;
        }
    }
}
