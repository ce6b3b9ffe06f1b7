// A site edited in the Site Manager and then published: what the lists
// changed is where the published pages stand and where their links lead.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "SiteManagerSite.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/ui/DialogService.h"
#include "support/TempDir.h"
#include "support/web/HtmlValidation.h"
#include "support/web/SitePublish.h"
#include "web/publish/ui/WebFileTreeCtrl.h"
#include "web/publish/ui/WebNewFolderDlg.h"
#include "web/sitemanager/ui/WebMultiplePageBrowserDlg.h"
#include "web/sitemanager/ui/WebPageManagerNaming.h"
#include "web/sitemanager/ui/WebPageManagerNamingListCtrl.h"
#include "web/sitemanager/ui/WebSinglePageBrowserDlg.h"
#include "web/sitemanager/ui/WebSiteManager.h"

namespace {

using Naming = WebPageManagerNamingListCtrl;

// A shape on the page that links to the other page.
void LinkShape(DornelDoc& document, Spread* from, Spread* to, int top)
{
    auto* shape = new QuickShape;
    shape->SetSize(CSize(30000, 15000));
    auto* link = new Hyperlink;
    link->SetSitePage(document.GetSpreadIndex(to, false));
    shape->SetHyperlink(link);
    shape->SetTransform(V2DLtGeneral(V2DLtTranslate(20000, top)));
    from->GetNextLayer()->AddObject(shape, true);
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every page of the site, published into a fresh folder below the given
// one, each valid HTML 4.01; the folder.
QString PublishValid(DornelDoc& document, TempDir& dir, const QString& name)
{
    const QString folder = dir.File(name);
    EXPECT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(PublishSiteOnAllCores(document, folder));
    std::vector<CString> names;
    std::vector<CString> folders;
    document.GetPageFileNames(names, &folders);
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_TRUE(IsValidHtml401(QDir(folder).filePath((folders[i] + names[i]).ToQString())));
    return folder;
}

} // namespace

// Five pages. On the Naming page the user gives About and Team new file
// names, each through its chooser, then ticks the two and moves them from
// the footer into a folder made in the chooser, and closes. The names and
// the move are one step (after the folder's own). Published, the two pages
// stand in the folder under their new names, every link to them follows,
// and their own links lead back out; Undo puts the pages back.
TEST(SiteManagerEndToEnd, NamesAndAFolderChosenOnTheNamingPageArePublishedWithTheLinksFollowing)
{
    WebSiteManager::ResetRemembered();
    SiteManagerSite site(1);
    DornelDoc& document = site.GetDocument();
    ASSERT_EQ(document.GetNumPages(), 5);
    Spread* home = site.SpreadNamed(QStringLiteral("Home"));
    Spread* about = site.SpreadNamed(QStringLiteral("About"));
    Spread* team = site.SpreadNamed(QStringLiteral("Team"));
    ASSERT_TRUE(home && about && team);
    LinkShape(document, home, about, 20000);
    LinkShape(document, home, team, 60000);
    LinkShape(document, team, home, 20000);
    const int aboutIndex = document.GetSpreadIndex(about, false);
    const int teamIndex = document.GetSpreadIndex(team, false);
    const CString aboutBefore = document.GetPageFileName(aboutIndex);
    const CString teamBefore = document.GetPageFileName(teamIndex);
    const int steps = site.UndoCount();
    {
        WebSiteManager dialog(&document, nullptr, 0, 1);
        dialog.InitDialog();
        dialog.show();
        QApplication::processEvents();
        Naming& list = *static_cast<WebPageManagerNaming*>(dialog.GetCurrentPage())->GetNamingList();
        const auto rowOf = [&](int page) {
            for (int row = 0; row < list.GetRowCount(false); ++row)
                if (document.GetSpreadIndex(list.GetRowSpread(row), false) == page)
                    return row;
            return -1;
        };
        const auto rename = [&](int page, const QString& name) {
            const int row = rowOf(page);
            ASSERT_GE(row, 0);
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetCellRect(row, Naming::FileColumn).center());
            ASSERT_EQ(list.GetEditRow(), row);
            ScriptedDialogs script;
            script.AnswerOK([&](QWidget& window) {
                dynamic_cast<WebSinglePageBrowserDlg&>(window).GetNameEdit()->setText(name);
            });
            list.OnDialogChangeMsg(WebToolsListCtrl::InPlaceButtonId, nullptr);
            EXPECT_EQ(script.GetRemaining(), 0);
        };
        rename(aboutIndex, QStringLiteral("about-us.html"));
        rename(teamIndex, QStringLiteral("our-team.html"));

        for (int row = 0; row < list.GetRowCount(false); ++row)
            list.GetRowCells(row)[Naming::TickColumn].value = 0;
        for (int page : {aboutIndex, teamIndex})
            list.GetRowCells(rowOf(page))[Naming::TickColumn].value = 1;
        ScriptedDialogs script;
        script.AnswerOK([&](QWidget& window) {
            auto& chooser = dynamic_cast<WebMultiplePageBrowserDlg&>(window);
            chooser.GetTree()->setCurrentItem(chooser.GetTree()->FindFolderItem(document.GetWebRootDir()));
            chooser.GetNewFolderButton()->click();
            WebSiteDirectory* made = document.GetWebRootDir()->FindChild(CString(u"company"));
            ASSERT_TRUE(made) << "New Folder makes the folder at once";
            chooser.GetTree()->setCurrentItem(chooser.GetTree()->FindFolderItem(made));
        });
        script.AnswerOK([](QWidget& window) {
            dynamic_cast<WebNewFolderDlg&>(window).GetNameEdit()->setText(QStringLiteral("company"));
        });
        list.OnDialogChangeMsg(Naming::FileColumn, nullptr);
        EXPECT_EQ(script.GetRemaining(), 0);
        EXPECT_EQ(site.UndoCount(), steps + 1) << "only the folder so far; the names wait for the page to be left";
        QTest::mouseClick(dialog.GetCloseButton(), Qt::LeftButton);
    }
    EXPECT_EQ(site.UndoCount(), steps + 2) << "the folder, then the names and the move as one step";
    WebSiteDirectory* company = document.GetWebRootDir()->FindChild(CString(u"company"));
    ASSERT_TRUE(company);
    EXPECT_EQ(document.GetPageFileName(aboutIndex), CString(u"about-us.html"));
    EXPECT_EQ(document.GetPageFileName(teamIndex), CString(u"our-team.html"));

    TempDir dir;
    const QString out = PublishValid(document, dir, QStringLiteral("edited"));
    const QString companyPath = company->GetWebPath().ToQString();
    ASSERT_EQ(companyPath, u"company/");
    const QByteArray aboutPage = Read(QDir(out).filePath(QStringLiteral("company/about-us.html")));
    const QByteArray teamPage = Read(QDir(out).filePath(QStringLiteral("company/our-team.html")));
    ASSERT_FALSE(aboutPage.isEmpty()) << "About stands in the folder under its new name";
    ASSERT_FALSE(teamPage.isEmpty());
    const QByteArray homePage = Read(QDir(out).filePath(document.GetPageFileName(0).ToQString()));
    EXPECT_TRUE(homePage.contains("href=\"company/about-us.html\"")) << homePage.toStdString();
    EXPECT_TRUE(homePage.contains("href=\"company/our-team.html\""));
    EXPECT_TRUE(teamPage.contains("href=\"../" + document.GetPageFileName(0).ToQString().toUtf8() + "\""))
        << "Team's link leads back out of the folder";

    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_EQ(document.GetPageFileName(aboutIndex), aboutBefore);
    EXPECT_EQ(document.GetPageFileName(teamIndex), teamBefore);
    const QString undone = PublishValid(document, dir, QStringLiteral("undone"));
    EXPECT_TRUE(QFile::exists(QDir(undone).filePath(aboutBefore.ToQString())));
    EXPECT_FALSE(QFile::exists(QDir(undone).filePath(QStringLiteral("company/about-us.html"))));
    EXPECT_TRUE(Read(QDir(undone).filePath(document.GetPageFileName(0).ToQString()))
                    .contains("href=\"" + aboutBefore.ToQString().toUtf8() + "\""));
}
