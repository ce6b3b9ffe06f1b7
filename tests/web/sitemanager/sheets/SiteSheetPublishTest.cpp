// What the site sheet stores survives saving and reopening, and the
// published site carries it: the robots file, the renamed sitemap and the
// site's meta data in pages onsgmls accepts.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "../SiteManagerSite.h"
#include "document/DocumentKeyValues.h"
#include "platform/ui/services/DialogService.h"
#include "support/TempDir.h"
#include "support/web/HtmlValidation.h"
#include "support/web/SitePublish.h"
#include "web/sitemanager/sheets/WebSearchDlg.h"
#include "web/sitemanager/sheets/WebSearchEngineDlg.h"
#include "web/sitemanager/sheets/WebSiteOutputDlg.h"
#include "web/sitemanager/sheets/WebSitePropertySheet.h"
#include "web/sitemanager/sheets/WebSitePublishingDlg.h"
#include "web/sitemanager/sheets/WebSitemapFileDlg.h"

namespace {

using Engine = WebSearchEngineDlg;

// Enters the site's values page by page, activating each page before using its controls. The test
// below compares the stored keys, the reopened sheet and the published files with these same
// texts.
void FillSheet(WebSitePropertySheet& sheet)
{
    sheet.SetActivePage(WebSitePropertySheet::PublishingPage);
    sheet.GetPublishingPage().GetUrlEdit()->setText(QStringLiteral("www.example.com"));
    sheet.SetActivePage(WebSitePropertySheet::OutputPage);
    sheet.GetOutputPage().GetAuthorEdit()->setText(QStringLiteral("Ann & Bob"));
    sheet.SetActivePage(WebSitePropertySheet::SearchPage);
    sheet.GetSearchPage().GetDescriptionEdit()->setPlainText(QStringLiteral("Sea \"life\""));
    sheet.GetSearchPage().GetKeywordsEdit()->setPlainText(QStringLiteral("octopuses,jelly fish"));
    sheet.SetActivePage(WebSitePropertySheet::SearchEnginePage);
    Engine& engine = sheet.GetSearchEnginePage();
    engine.GetBox(Engine::IDC_ROBOTS_META)->setChecked(true);
    // Only the follow box is cleared, and the index box is not touched. The published robots tag
    // is then expected to read index,nofollow.
    engine.GetBox(Engine::IDC_FOLLOW)->setChecked(false);
    engine.GetBox(Engine::IDC_ROBOTS_FILE)->setChecked(true);
    engine.GetBox(Engine::IDC_SITEMAP_FILE)->setChecked(true);
    // The button opens a second dialog while the sheet itself is still being answered. Its answer
    // therefore needs a script of its own, set up before the click and alive until the click
    // returns.
    ScriptedDialogs rename;
    rename.AnswerOK([](QWidget& dialog) {
        static_cast<WebSitemapFileDlg&>(dialog).GetNameEdit()->setText(QStringLiteral("pages.xml"));
    });
    engine.GetChangeSitemapNameButton()->click();
}

// A file that cannot be opened gives an empty text, the same as an empty file, so the searches for
// expected content below fail in either case.
QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(SiteSheetPublishTest, TheSheetsValuesAreStoredAndPublished)
{
    WebSitePropertySheet::ForgetRememberedPage();
    TempDir dir;
    const CString path(dir.File(QStringLiteral("site.tsy")));
    {
        // The edited site ends with this block, and the checks after it use a second site that
        // opened the saved file. They thus prove that the values were stored, not merely held in
        // memory.
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) { FillSheet(static_cast<WebSitePropertySheet&>(window)); });
        ASSERT_TRUE(ShowSiteProperties(&document, -1));
        // Checked before saving, so that a rename lost between the nested dialog and the document
        // is told apart from one lost in the file.
        ASSERT_EQ(document.GetSitemapFileName(), CString(u"pages.xml"));
        ASSERT_TRUE(document.OnSaveDocument(path));
    }
    SiteManagerSite reader;
    DornelDoc& document = reader.GetDocument();
    ASSERT_TRUE(document.OnOpenDocument(path));
    const DocumentKeyValues& keys = document.GetKeyValues();
    EXPECT_EQ(keys.m_strSiteBaseUrl, CString(u"http://www.example.com/"));
    EXPECT_EQ(keys.m_strWebAuthor, CString(u"Ann & Bob"));
    EXPECT_EQ(keys.m_strWebSiteDescription, CString(u"Sea \"life\""));
    EXPECT_EQ(document.GetSitemapFileName(), CString(u"pages.xml"));
    // The search engine settings are bits of one number, tested with the engine page's flag
    // constants. The IDC_ names are control ids for finding the boxes and cannot be used as masks
    // here.
    const int flags = keys.m_nWebSearchEngineFlags;
    EXPECT_TRUE((flags & Engine::RobotsMeta) && (flags & Engine::RobotsFile) && (flags & Engine::SitemapFile));
    EXPECT_FALSE(flags & Engine::Follow);

    // The sheet reopened shows what was stored.
    ScriptedDialogs look;
    // The sheet is cancelled, so this look at it is not meant to change the document before
    // publishing. The expectations run inside the callback, while the sheet is open.
    look.AnswerCancel([](QWidget& window) {
        auto& sheet = static_cast<WebSitePropertySheet&>(window);
        sheet.SetActivePage(WebSitePropertySheet::SearchPage);
        EXPECT_EQ(sheet.GetSearchPage().GetKeywordsEdit()->toPlainText(), QStringLiteral("octopuses,jelly fish"));
        sheet.SetActivePage(WebSitePropertySheet::SearchEnginePage);
        EXPECT_EQ(sheet.GetSearchEnginePage().GetSitemapNameEdit()->text(), QStringLiteral("pages.xml"));
        EXPECT_FALSE(sheet.GetSearchEnginePage().GetBox(Engine::IDC_FOLLOW)->isChecked());
    });
    ShowSiteProperties(&document, -1);

    const QString folder = dir.File(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(PublishSiteOnAllCores(document, folder));
    QDir out(folder);
    EXPECT_TRUE(out.exists(QStringLiteral("robots.txt")));
    // The sitemap must be found under the new name and contain the completed site address. The
    // check for sitemap.xml further down makes sure the file was renamed and not written twice.
    const QString sitemap = Read(out.filePath(QStringLiteral("pages.xml")));
    EXPECT_TRUE(sitemap.contains(QStringLiteral("http://www.example.com/"))) << sitemap.toStdString();
    EXPECT_FALSE(out.exists(QStringLiteral("sitemap.xml")));
    const QStringList pages = out.entryList({QStringLiteral("index.*")}, QDir::Files);
    ASSERT_FALSE(pages.isEmpty());
    const QString page = Read(out.filePath(pages.first()));
    // The site's values are looked for in the home page's meta tags, where the ampersand and the
    // quotes must appear as references. The comma between the keywords is kept as typed.
    EXPECT_TRUE(page.contains(QStringLiteral("<meta name=\"robots\" content=\"index,nofollow\">"))) << page.left(1500).toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("<meta name=\"author\" content=\"Ann &amp; Bob\">")));
    EXPECT_TRUE(page.contains(QStringLiteral("octopuses,jelly fish")));
    EXPECT_TRUE(page.contains(QStringLiteral("content=\"Sea &quot;life&quot;\"")));
    EXPECT_TRUE(IsValidHtml401(out.filePath(pages.first())));
}
