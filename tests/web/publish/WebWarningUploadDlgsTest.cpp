// The summaries around an upload, driven offscreen with the scripted
// clock, dialogs and desktop.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "PublishSiteFixture.h"
#include "commands/CmdTransaction.h"
#include "web/export/publish/WebPublishOptionsCmd.h"
#include "document/DocumentKeyValues.h"
#include "document/web/HtmlTempExportData.h"
#include "model/IModelUIServices.h"
#include "model/ModelServices.h"
#include "model/DrawObject.h"
#include "document/text/StoryNavigator.h"
#include "model/webinfo/IWebEditHost.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "model/webinfo/WebEditCommandHyperlink.h"
#include "model/webinfo/WebExportWarningList.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/MessageClock.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUITimedButton.h"
#include "web/export/HTMLExport.h"
#include "web/publish/ui/BrowserCombo.h"
#include "web/publish/ui/WebWarningAfterUploadDlg.h"
#include "web/publish/ui/WebWarningBeforeUploadDlg.h"
#include "web/publish/ui/WebWarningFolderDlg.h"

namespace {

// Gives the application a main window for as long as a test runs. The destructor takes the window
// back before the members go: the window is destroyed before the app, which would otherwise still
// hold its address.
struct MainWindow
{
    MainWindow() { app.SetMainWnd(&window); }
    ~MainWindow() { app.SetMainWnd(nullptr); }
    CWinApp app;
    QWidget window;
};

// Puts the scripted clock in place of the real one for one scope, so that a test moves time itself
// with Advance and never waits. It has to exist before a window starts its count-down.
struct InstalledClock
{
    InstalledClock() { MessageClock::Install(&clock); }
    ~InstalledClock() { MessageClock::Install(nullptr); }
    ScriptedClock clock;
};

// Finds a control by its id: the lookup relies on each control's object name being the id in
// decimal. The result is null when no child has that name or when it is of another widget type,
// and the callers use it unchecked, so the type must match.
template <typename Widget = QPushButton> Widget* Control(QWidget& window, UINT id)
{
    return window.findChild<Widget*>(QString::number(id));
}

// The page view and every editor, as the warnings' actions see them; what
// they are asked is written down.
struct RecordingEditHost : IWebEditHost
{
    // Registers itself as the edit host for its lifetime, so it must be created before a dialog
    // asks for one.
    RecordingEditHost() { IWebEditHost::Set(this); }
    ~RecordingEditHost() override { IWebEditHost::Set(nullptr); }
    // Every editor is reported as present, so a disabled Display or Edit cannot be put down to a
    // missing editor.
    bool HasEditor(Editor) const override { return true; }
    bool ShowObject(StoryNavigator*, DrawObject*) override
    {
        events.push_back("show");
        return true;
    }
    bool ShowSpread(StoryNavigator*, Spread*) override { return true; }
    bool GoToPosition(StoryNavigator*, const Story::CLogPos&) override { return true; }
    bool OpenEditor(StoryNavigator*, Request&) override
    {
        events.push_back("edit");
        return true;
    }
    UINT GetEditCommandId(const DrawObject*) const override { return 0; }
    void PostCommand(UINT) override {}
    std::unique_ptr<StoryNavigator> MakeNavigator(DornelDoc*) override { return nullptr; }
    std::vector<std::string> events;
};

} // namespace

// Only web addresses and pages of the published folder are opened; a
// program, a file elsewhere or another scheme never is.
TEST(ViewableAddress, OnlyWebAddressesAndPublishedPages)
{
    // Two pages lie inside the published folder "site" and one lies beside it. All three exist, so
    // a refusal of "outside.html" comes from where it lies and not from a missing file.
    TempDir dir;
    QDir(dir.Path()).mkpath(u"site/sub"_qs);
    for (const QString& name : {u"site/index.html"_qs, u"site/sub/page.html"_qs, u"outside.html"_qs}) {
        QFile file(dir.File(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The link's own path is inside the folder but its target is not, so comparing path text alone
    // would let it through.
    QFile::link(u"/usr/bin/env"_qs, dir.File(u"site/run"_qs));
    const QString site = dir.File(u"site"_qs);
    struct Case
    {
        QString address;
        // The address as it is handed on, fully encoded; empty means the address is refused.
        QString opened;
    };
    // The accepted rows also fix the clean-up: the scheme becomes lower case, outer blanks go and
    // an inner blank becomes %20. Among the refused, "site/sub/../../outside.html" begins with the
    // folder's path but climbs two levels to the file beside it, and the folder itself does not
    // count as a page.
    const Case cases[] = {
        {u"http://www.example.org/index.html"_qs, u"http://www.example.org/index.html"_qs},
        {u"HTTPS://example.org/"_qs, u"https://example.org/"_qs},
        {u"  http://example.org/a b  "_qs, u"http://example.org/a%20b"_qs},
        {site + u"/index.html"_qs, QUrl::fromLocalFile(site + u"/index.html"_qs).toString()},
        {QUrl::fromLocalFile(site + u"/sub/page.html"_qs).toString(),
         QUrl::fromLocalFile(site + u"/sub/page.html"_qs).toString()},
        {u"/usr/bin/xterm"_qs, QString()},
        {dir.File(u"outside.html"_qs), QString()},
        {site + u"/sub/../../outside.html"_qs, QString()},
        {site + u"/run"_qs, QString()},
        {site, QString()},
        {u"file:///etc/passwd"_qs, QString()},
        {u"javascript:alert(1)"_qs, QString()},
        {u"ftp://example.org/"_qs, QString()},
        {u"http://"_qs, QString()},
        {u"xterm"_qs, QString()},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        // A refused address comes back as an empty URL, whose string equals the empty QString of
        // the case.
        EXPECT_EQ(WebWarningBaseDlg::ViewableAddress(c.address, site).toString(QUrl::FullyEncoded), c.opened);
    }
}

// Unattended, Upload presses itself after 60 seconds on the clock unless
// the timer is paused; attended, it waits. Publish Again follows whether
// the local export is current.
TEST(BeforeUpload, UnattendedUploadStartsAfterSixtySecondsUnlessPaused)
{
    PublishSiteFixture site;
    MainWindow main;
    HTMLExport exporter(&site.GetDocument(), {0, 1, 2}, {});
    ASSERT_TRUE(exporter.ExportToPublishFolder(nullptr));
    exporter.GetWarnings().AddWarning(2, CString(u"A file was renamed"));
    // One clock serves all the cases and is not set back. The first case leaves it at 60000 ms, so
    // the next count-down has to be measured from the opening of its own window.
    InstalledClock time;
    struct Case
    {
        const char* what;
        bool unattended;
        bool pause;
        // What the dialog returns. The script cancels a window that is still open, so IDCANCEL
        // shows that the count-down did not end it, and IDC_UPLOAD that it did.
        int result;
    };
    const Case cases[] = {
        {"unattended", true, false, WebWarningBeforeUploadDlg::IDC_UPLOAD},
        {"paused", true, true, IDCANCEL},
        {"attended", false, false, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs script;
        script.AnswerCancel([&](QWidget& window) {
            // isHidden tells whether the control itself was hidden, whatever the state of its
            // parent window. Without a count-down there is nothing to pause, so the box is hidden
            // when attended.
            EXPECT_EQ(Control<QCheckBox>(window, WebWarningBeforeUploadDlg::IDC_PAUSE_TIMER)->isHidden(),
                      !c.unattended);
            EXPECT_FALSE(Control(window, WebWarningBeforeUploadDlg::IDC_PUBLISH_AGAIN)->isEnabled())
                << "the export is current";
            if (c.pause)
                Control<QCheckBox>(window, WebWarningBeforeUploadDlg::IDC_PAUSE_TIMER)->click();
            // Stops one second short of the limit: at 59 seconds no case may have ended. The next
            // second makes the full 60, and its effect is read from the return value below.
            time.clock.Advance(59000);
            EXPECT_FALSE(static_cast<WebWarningBeforeUploadDlg&>(window).IsEnded());
            time.clock.Advance(1000);
        });
        EXPECT_EQ(ShowBeforeUploadWarnings(&exporter, c.unattended), c.result);
    }

    // A changed site can be exported again.
    {
        // Changes the publish options through a document command, after which the export made
        // above no longer counts as current.
        auto* change = new WebPublishOptionsCmd(site.GetDocument());
        change->SetLastFTPAccount(CString(u"Another"));
        // The description is read while the command is still held here; the next line hands the
        // command over. The transaction closes with this block, before the dialog opens.
        CmdTransaction transaction(&site.GetDocument(), change->GetDescription(0));
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(change));
    }
    ScriptedDialogs script;
    script.AnswerCancel([&](QWidget& window) {
        auto* again = Control(window, WebWarningBeforeUploadDlg::IDC_PUBLISH_AGAIN);
        EXPECT_TRUE(again->isEnabled());
        // Pressing the button ends the dialog with the button's own id, so the cancel that follows
        // in the script does not decide the result.
        again->click();
    });
    EXPECT_EQ(ShowBeforeUploadWarnings(&exporter, true), int(WebWarningBeforeUploadDlg::IDC_PUBLISH_AGAIN));
    // The dialog was opened unattended, so its count-down was running when Publish Again closed
    // it. A timer left behind would still be counted here.
    EXPECT_EQ(time.clock.GetTimerCount(), 0) << "the count-down ends with its window";
}

// Display and Edit follow the selected warning's action; pressing either
// holds the unattended upload while the user looks at the source.
TEST(BeforeUpload, DisplayAndEditFollowTheActionAndHoldTheUpload)
{
    PublishSiteFixture site;
    MainWindow main;
    RecordingEditHost host;
    // Declared before the exporter, so it outlives the warnings whose actions point at it.
    DrawObject object;
    HTMLExport exporter(&site.GetDocument(), {0}, {});
    ASSERT_TRUE(exporter.ExportToPublishFolder(nullptr));
    WebExportWarningList& warnings = exporter.GetWarnings();
    // The rows below address these warnings by position, 0 to 2 in the order added, so the export
    // must not have put a warning of its own before them.
    warnings.AddWarning(2, CString(u"no action"));
    warnings.AddWarning(2, CString(u"an object"), new WebEditCommandDrawObject(&object));
    warnings.AddWarning(2, CString(u"a link"), new WebEditCommandHyperlink(&object));
    InstalledClock time;

    struct Row
    {
        int row;
        bool display;
        bool edit;
    };
    // A warning without an action enables neither button, an object can only be displayed, and a
    // link can be displayed and edited.
    const Row rows[] = {{0, false, false}, {1, true, false}, {2, true, true}};
    struct Press
    {
        UINT button;
        const char* seen;
    };
    const Press presses[] = {{WebWarningBaseDlg::IDC_DISPLAY, "show"}, {WebWarningBaseDlg::IDC_EDIT, "edit"}};
    for (const Press& press : presses) {
        SCOPED_TRACE(press.seen);
        // Starts each press with an empty record, so that an event of the first press cannot
        // satisfy the second.
        host.events.clear();
        ScriptedDialogs script;
        script.AnswerCancel([&](QWidget& window) {
            auto* list = Control<QTreeWidget>(window, WebWarningBaseDlg::IDC_WARNING_LIST);
            // The order of the rows matters beyond this loop: it ends with the link selected, the
            // one row with both buttons enabled, so either button can be pressed afterwards.
            for (const Row& row : rows) {
                list->setCurrentItem(list->topLevelItem(row.row));
                EXPECT_EQ(Control(window, WebWarningBaseDlg::IDC_DISPLAY)->isEnabled(), row.display) << row.row;
                EXPECT_EQ(Control(window, WebWarningBaseDlg::IDC_EDIT)->isEnabled(), row.edit) << row.row;
            }
            // Half of the 60 seconds pass before the press and another 60 after it. At 90 seconds
            // in all the upload would long have started, had the press not ticked the pause box.
            time.clock.Advance(30000);
            Control(window, press.button)->click();
            EXPECT_TRUE(Control<QCheckBox>(window, WebWarningBeforeUploadDlg::IDC_PAUSE_TIMER)->isChecked());
            time.clock.Advance(60000);
            EXPECT_FALSE(static_cast<WebWarningBeforeUploadDlg&>(window).IsEnded());
        });
        EXPECT_EQ(ShowBeforeUploadWarnings(&exporter, true), IDCANCEL);
        // Searches the record instead of comparing it whole, so other requests made along with the
        // expected one do no harm.
        EXPECT_NE(std::find(host.events.begin(), host.events.end(), std::string(press.seen)), host.events.end());
    }
}

// After the upload: "http://" alone gives 6711; a web address opens in the
// chosen browser and is kept; a "LocalWebUrl" naming a program launches
// nothing (1437); the browser chosen on closing becomes the document's.
TEST(AfterUpload, OpensOnlyWebAddressesAndKeepsTheBrowser)
{
    PublishSiteFixture site;
    MainWindow main;
    DornelDoc& document = site.GetDocument();
    HTMLExport exporter(&document, {0, 1, 2}, {});
    ASSERT_TRUE(exporter.ExportToPublishFolder(nullptr));
    DesktopRoad road;
    ScriptedDesktop desktop;
    ScriptedMessageBoxes messages;
    ScriptedDialogs script;
    // Filled inside the callback and compared after the dialog has closed, so it lives outside
    // both.
    QString chosen;
    script.AnswerCancel([&](QWidget& window) {
        auto& dialog = static_cast<WebWarningAfterUploadDlg&>(window);
        // Nothing was added to the exporter's warnings here, and the dialog then hides its list.
        EXPECT_FALSE(dialog.HasWarnings());
        EXPECT_TRUE(dialog.GetWarningList()->isHidden());
        EXPECT_EQ(dialog.GetAddressCombo()->currentText(), u"http://www.example.org/index.html"_qs);
        auto* view = Control(window, WebWarningAfterUploadDlg::IDC_VIEW_URL);

        // Three presses in a row: an address without a host, a program's path and a proper web
        // address. The first two each add one message and no launch, and only the third reaches
        // the desktop.
        dialog.GetAddressCombo()->setEditText(u"http://"_qs);
        view->click();
        dialog.GetAddressCombo()->setEditText(u"/usr/bin/xterm"_qs);
        view->click();
        dialog.GetAddressCombo()->setEditText(u"http://www.example.org/about.html"_qs);
        view->click();

        BrowserCombo* browsers = dialog.GetBrowserCombo();
        // The added entry is the last one, so count() - 1 selects it. This happens after the
        // presses, so the browser checked at the end is the one chosen on closing, not the one
        // used for viewing.
        browsers->addItem(u"Test Browser"_qs, QString());
        browsers->setCurrentIndex(browsers->count() - 1);
        chosen = browsers->currentText();
    });
    ShowAfterUploadDialog(&exporter, CString(u"http://www.example.org/index.html"));
    EXPECT_EQ(messages.GetShownIds(), (std::vector<UINT>{WebWarningAfterUploadDlg::IDS_ENTER_URL,
                                                          WebWarningAfterUploadDlg::IDS_CANNOT_LAUNCH_BROWSER}));
    // Stops the test here if the count is wrong, because the first call is read next.
    ASSERT_EQ(desktop.GetCalls().size(), 1u);
    const ScriptedDesktop::Call& call = desktop.GetCalls()[0];
    // The address may reach the desktop as a URL to open or as an argument of a browser's command
    // line; either will do.
    EXPECT_TRUE(call.url == QUrl(u"http://www.example.org/about.html"_qs) ||
                call.arguments.contains(u"http://www.example.org/about.html"_qs));
    // The address that was opened is kept, not one of the two refused before it.
    EXPECT_EQ(document.GetKeyValues().m_strWebSiteURL, CString(u"http://www.example.org/about.html"));
    EXPECT_EQ(document.GetKeyValues().m_strWebSiteBrowser, CString(chosen));
}

// The folder summary holds to the same rule for a stored address.
TEST(FolderSummary, AStoredProgramPathLaunchesNothing)
{
    PublishSiteFixture site;
    MainWindow main;
    // Stored before the summary is shown, which takes its address from here.
    site.GetDocument().GetKeyValues().m_strLocalWebUrl = CString(u"/usr/bin/xterm");
    HTMLExport exporter(&site.GetDocument(), true);
    ScriptedDesktop desktop;
    ScriptedMessageBoxes messages;
    ScriptedDialogs script;
    script.AnswerCancel([](QWidget& window) { Control(window, WebWarningFolderDlg::IDC_VIEW_URL)->click(); });
    // The path passed in names a page of the output folder, yet the press is still refused: the
    // stored address decides what is viewed.
    ShowFolderWarnings(&exporter, CString(site.Path(u"out/index.html"_qs)));
    EXPECT_TRUE(desktop.GetCalls().empty());
    EXPECT_EQ(messages.GetShownIds(), std::vector<UINT>{WebWarningFolderDlg::IDS_CANNOT_LAUNCH_BROWSER});
}
