// The summary after a publish to a folder, driven offscreen with the
// desktop seam.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "PublishSiteFixture.h"
#include "document/DocumentKeyValues.h"
#include "model/webinfo/WebExportWarningList.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/DialogService.h"
#include "web/export/HTMLExport.h"
#include "web/publish/ui/BrowserCombo.h"
#include "web/publish/ui/WebWarningFolderDlg.h"

namespace {

using Dlg = WebWarningFolderDlg;

// Looks a button up by its control id written as a decimal object name. The result is null when no
// such child exists, and callers use it unchecked, so the id must belong to the dialog.
QPushButton* Button(QWidget& window, UINT id)
{
    return window.findChild<QPushButton*>(QString::number(id));
}

// Gives the application a main window for as long as the object lives; the tests that expect a
// summary create one before calling ShowFolderWarnings. Both members are built before the
// constructor body registers the window, and the destructor body unregisters it before they are
// destroyed, so the application never holds a pointer to a dead widget.
struct MainWindow
{
    MainWindow() { app.SetMainWnd(&window); }
    ~MainWindow() { app.SetMainWnd(nullptr); }
    CWinApp app;
    QWidget window;
};

TEST(FolderWarnings, NothingIsShownWithoutAMainWindow)
{
    // No MainWindow is created here, which is the condition under test, and no answer is scripted
    // because no dialog may appear.
    PublishSiteFixture site;
    HTMLExport exporter(&site.GetDocument(), true);
    ScriptedDialogs script;
    ShowFolderWarnings(&exporter, CString(site.Path(QStringLiteral("out/index.html"))));
    EXPECT_TRUE(script.GetShown().empty());
}

// The warnings are listed in order; the home page opens in the browser,
// its folder in the file manager, and a typed address is kept and opened,
// "http://" alone standing for the home page.
TEST(FolderWarnings, ListTheWarningsAndOpenTheSite)
{
    PublishSiteFixture site;
    MainWindow main;
    DornelDoc& document = site.GetDocument();
    HTMLExport exporter(&document, true);
    exporter.GetWarnings().AddWarning(1, CString(u"The picture is too large"));
    exporter.GetWarnings().AddWarning(2, CString(u"A link leads nowhere"));
    const QString home = site.Path(QStringLiteral("out/index.html"));

    DesktopRoad road;
    ScriptedDesktop desktop;
    ScriptedDialogs script;
    // Filled by the callback while the dialog is open and compared after it has closed, so it must
    // live outside the lambda.
    QStringList rows;
    script.AnswerCancel([&](QWidget& window) {
        auto& dialog = static_cast<Dlg&>(window);
        // The desktop's own browser.
        dialog.GetBrowserCombo()->clear();
        // The item data is the browser's program. Left empty, pages are recorded as url calls,
        // whereas a path there gives a program with arguments, as in the last test.
        dialog.GetBrowserCombo()->addItem(QStringLiteral("Desktop"), QString());
        QTreeWidget* list = dialog.GetWarningList();
        // isHidden reports the widget's own hidden flag, so the check doesn't depend on the parent
        // window being on screen.
        EXPECT_FALSE(list->isHidden());
        EXPECT_FALSE(dialog.GetControl(Dlg::IDC_WARNINGS_LABEL)->isHidden());
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows << list->topLevelItem(i)->text(0);
        // A row is selected first, so that the disabled buttons below can't be put down to a
        // missing selection.
        list->setCurrentItem(list->topLevelItem(0));
        EXPECT_FALSE(Button(window, Dlg::IDC_DISPLAY)->isEnabled()) << "no edit action to show";
        EXPECT_FALSE(Button(window, Dlg::IDC_EDIT)->isEnabled());
        EXPECT_GE(list->columnWidth(0), 100);

        Button(window, Dlg::IDC_VIEW_SITE)->click();
        Button(window, Dlg::IDC_VIEW_FILES)->click();
        // A bare scheme counts as no address, so this click must open the home page again.
        dialog.GetAddressCombo()->setEditText(QStringLiteral("http://"));
        Button(window, Dlg::IDC_VIEW_URL)->click();
        dialog.GetAddressCombo()->setEditText(QStringLiteral("http://localhost:8080/site/"));
        Button(window, Dlg::IDC_VIEW_URL)->click();
    });
    // The callback runs inside this call; rows and the recorded desktop calls are complete only
    // once it returns.
    ShowFolderWarnings(&exporter, CString(home));
    ASSERT_EQ(script.GetShown().size(), 1u);
    EXPECT_EQ(rows, (QStringList{QStringLiteral("The picture is too large"), QStringLiteral("A link leads nowhere")}));
    ASSERT_EQ(desktop.GetCalls().size(), 4u);
    EXPECT_EQ(desktop.GetCalls()[0].url, QUrl::fromLocalFile(home));
    // The folder is the home page's path without its file name: out/index.html gives out.
    EXPECT_EQ(desktop.GetCalls()[1].url, QUrl::fromLocalFile(site.Path(QStringLiteral("out"))));
    EXPECT_EQ(desktop.GetCalls()[2].url, QUrl::fromLocalFile(home));
    EXPECT_EQ(desktop.GetCalls()[3].url, QUrl(QStringLiteral("http://localhost:8080/site/")));
    // Of the two addresses entered, the last one is what the document keeps.
    EXPECT_EQ(document.GetKeyValues().m_strLocalWebUrl, CString(u"http://localhost:8080/site/"));
}

// Without warnings the list part is hidden; without a home page the site
// cannot be viewed.
TEST(FolderWarnings, WithoutWarningsTheListIsHidden)
{
    PublishSiteFixture site;
    MainWindow main;
    HTMLExport exporter(&site.GetDocument(), true);
    ScriptedDesktop desktop;
    ScriptedDialogs script;
    script.AnswerCancel([&](QWidget& window) {
        auto& dialog = static_cast<Dlg&>(window);
        EXPECT_FALSE(dialog.HasWarnings());
        EXPECT_TRUE(dialog.GetWarningList()->isHidden());
        EXPECT_TRUE(Button(window, Dlg::IDC_DISPLAY)->isHidden());
        EXPECT_FALSE(Button(window, Dlg::IDC_VIEW_SITE)->isEnabled());
        // The address is left as the dialog set it up. With no home page to fall back on, this
        // click must not reach the desktop, which the empty call list confirms at the end.
        Button(window, Dlg::IDC_VIEW_URL)->click();
    });
    // The empty path stands for a publish without a home page. The summary still appears, unlike
    // in the case without a main window.
    ShowFolderWarnings(&exporter, CString());
    EXPECT_EQ(script.GetShown().size(), 1u);
    EXPECT_TRUE(desktop.GetCalls().empty());
}

// The home page and a typed address open in the browser chosen in the
// summary, the folder still in the file manager.
TEST(FolderWarnings, TheSiteOpensInTheChosenBrowser)
{
    PublishSiteFixture site;
    MainWindow main;
    HTMLExport exporter(&site.GetDocument(), true);
    const QString home = site.Path(QStringLiteral("out/index.html"));
    // Only recorded by the scripted desktop and compared as text, so no program has to exist at
    // this path.
    const QString program = QStringLiteral("/opt/no-such-browser/browser");
    DesktopRoad road;
    ScriptedDesktop desktop;
    ScriptedDialogs script;
    script.AnswerCancel([&](QWidget& window) {
        auto& dialog = static_cast<Dlg&>(window);
        BrowserCombo* browsers = dialog.GetBrowserCombo();
        EXPECT_TRUE(browsers->isVisibleTo(&window));
        browsers->addItem(QStringLiteral("Chosen"), program);
        // The new entry was appended, so it is the last one however many browsers the combo
        // already listed.
        browsers->setCurrentIndex(browsers->count() - 1);
        Button(window, Dlg::IDC_VIEW_SITE)->click();
        dialog.GetAddressCombo()->setEditText(QStringLiteral("http://localhost:8080/"));
        Button(window, Dlg::IDC_VIEW_URL)->click();
        Button(window, Dlg::IDC_VIEW_FILES)->click();
    });
    ShowFolderWarnings(&exporter, CString(home));
    const std::vector<ScriptedDesktop::Call>& calls = desktop.GetCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].program, program);
    // The list must hold the whole address as one argument, not just as part of one. It is
    // compared in encoded form, where a space in the path would read %20.
    EXPECT_TRUE(calls[0].arguments.contains(QUrl::fromLocalFile(home).toString(QUrl::FullyEncoded)))
        << calls[0].arguments.join(u' ').toStdString();
    EXPECT_EQ(calls[1].program, program);
    EXPECT_TRUE(calls[1].arguments.contains(QStringLiteral("http://localhost:8080/")));
    // The chosen browser has no say here: the folder is still recorded as a url call.
    EXPECT_EQ(calls[2].url, QUrl::fromLocalFile(site.Path(QStringLiteral("out"))));
}

} // namespace
