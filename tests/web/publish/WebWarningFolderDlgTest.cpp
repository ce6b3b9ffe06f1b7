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
#include "platform/ui/DesktopService.h"
#include "platform/ui/DialogService.h"
#include "web/export/HTMLExport.h"
#include "web/publish/ui/WebWarningFolderDlg.h"

namespace {

using Dlg = WebWarningFolderDlg;

QPushButton* Button(QWidget& window, UINT id)
{
    return window.findChild<QPushButton*>(QString::number(id));
}

struct MainWindow
{
    MainWindow() { app.SetMainWnd(&window); }
    ~MainWindow() { app.SetMainWnd(nullptr); }
    CWinApp app;
    QWidget window;
};

TEST(FolderWarnings, NothingIsShownWithoutAMainWindow)
{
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

    ScriptedDesktop desktop;
    ScriptedDialogs script;
    QStringList rows;
    script.AnswerCancel([&](QWidget& window) {
        auto& dialog = static_cast<Dlg&>(window);
        QTreeWidget* list = dialog.GetWarningList();
        EXPECT_FALSE(list->isHidden());
        EXPECT_FALSE(dialog.GetControl(Dlg::IDC_WARNINGS_LABEL)->isHidden());
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows << list->topLevelItem(i)->text(0);
        list->setCurrentItem(list->topLevelItem(0));
        EXPECT_FALSE(Button(window, Dlg::IDC_DISPLAY)->isEnabled()) << "no edit action to show";
        EXPECT_FALSE(Button(window, Dlg::IDC_EDIT)->isEnabled());
        EXPECT_GE(list->columnWidth(0), 100);

        Button(window, Dlg::IDC_VIEW_SITE)->click();
        Button(window, Dlg::IDC_VIEW_FILES)->click();
        dialog.GetAddressCombo()->setEditText(QStringLiteral("http://"));
        Button(window, Dlg::IDC_VIEW_URL)->click();
        dialog.GetAddressCombo()->setEditText(QStringLiteral("http://localhost:8080/site/"));
        Button(window, Dlg::IDC_VIEW_URL)->click();
    });
    ShowFolderWarnings(&exporter, CString(home));
    ASSERT_EQ(script.GetShown().size(), 1u);
    EXPECT_EQ(rows, (QStringList{QStringLiteral("The picture is too large"), QStringLiteral("A link leads nowhere")}));
    ASSERT_EQ(desktop.GetCalls().size(), 4u);
    EXPECT_EQ(desktop.GetCalls()[0].url, QUrl::fromLocalFile(home));
    EXPECT_EQ(desktop.GetCalls()[1].url, QUrl::fromLocalFile(site.Path(QStringLiteral("out"))));
    EXPECT_EQ(desktop.GetCalls()[2].url, QUrl::fromLocalFile(home));
    EXPECT_EQ(desktop.GetCalls()[3].url, QUrl(QStringLiteral("http://localhost:8080/site/")));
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
        Button(window, Dlg::IDC_VIEW_URL)->click();
    });
    ShowFolderWarnings(&exporter, CString());
    EXPECT_EQ(script.GetShown().size(), 1u);
    EXPECT_TRUE(desktop.GetCalls().empty());
}

} // namespace
