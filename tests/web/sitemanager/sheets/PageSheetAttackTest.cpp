// Texts typed into the page and site sheets, published: every line of the
// attack strings as the page title, description, keywords and redirect
// address and as the site's copyright gives a page onsgmls accepts, whose
// title Chromium reads as the text typed and whose elements and attributes
// are those of a plain text. A redirect of 3 seconds takes Chromium to its
// page once the time has passed, and not before.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUrl>

#include "../SiteManagerSite.h"
#include "model/Hyperlink.h"
#include "model/Spread.h"
#include "platform/ui/services/DialogService.h"
#include "support/TempDir.h"
#include "support/web/AttackStrings.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "support/web/SitePublish.h"
#include "web/sitemanager/sheets/WebPageNavigationDlg.h"
#include "web/sitemanager/sheets/WebPagePropertySheet.h"
#include "web/sitemanager/sheets/WebSearchDlg.h"
#include "web/sitemanager/sheets/WebSiteOutputDlg.h"
#include "web/sitemanager/sheets/WebSitePropertySheet.h"

namespace {

// The text through both sheets on the home page, then the site published
// into the folder; the home page's path.
QString PublishTyped(const QString& text, const QString& folder)
{
    WebPagePropertySheet::ForgetRememberedPage();
    WebSitePropertySheet::ForgetRememberedPage();
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([&](QWidget& window) {
            auto& sheet = static_cast<WebPagePropertySheet&>(window);
            WebPageNavigationDlg& navigation = sheet.GetNavigationPage();
            navigation.GetUseTitleBox()->setChecked(true);
            navigation.GetTitleEdit()->setText(text);
            Hyperlink link;
            link.SetURL(CString(text));
            navigation.SetRedirectLink(&link);
            navigation.GetDelayEdit()->setText(QStringLiteral("30"));
            sheet.SetActivePage(WebPagePropertySheet::SearchPage);
            sheet.GetSearchPage().GetDescriptionEdit()->setPlainText(text);
            sheet.GetSearchPage().GetKeywordsEdit()->setPlainText(text);
        });
        EXPECT_TRUE(EditPageProperties(&document, site.SpreadNamed(QStringLiteral("Home")), -1));
    }
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([&](QWidget& window) {
            static_cast<WebSitePropertySheet&>(window).GetOutputPage().GetCopyrightEdit()->setPlainText(text);
        });
        EXPECT_TRUE(ShowSiteProperties(&document, WebSitePropertySheet::OutputPage));
    }
    EXPECT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(PublishSiteOnAllCores(document, folder));
    return QDir(folder).filePath(QString(document.GetPageFileName(0).ToQString()));
}

} // namespace

TEST(PageSheetAttackTest, TypedTextsArePublishedAsTextOnly)
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty()) << "TESSARY_TEST_DATA names the test data folder";
    TempDir plain;
    const QString plainPage = PublishTyped(QStringLiteral("plain words"), plain.File(QStringLiteral("site")));
    ASSERT_TRUE(IsValidHtml401(plainPage));
    const QString plainDom = DumpDomWithChromium(plainPage);
    if (plainDom.isEmpty())
        GTEST_SKIP() << "chromium did not run";
    EXPECT_EQ(DomTitle(plainDom), QStringLiteral("plain words"));
    const QStringList shape = DomStructure(plainDom);
    for (const QString& attack : attacks) {
        SCOPED_TRACE(attack.toStdString());
        TempDir out;
        const QString page = PublishTyped(attack, out.File(QStringLiteral("site")));
        EXPECT_TRUE(IsValidHtml401(page));
        const QString dom = DumpDomWithChromium(page);
        // The title as the browser serialises a text: only these three are
        // written as references.
        QString title = attack.simplified();
        title.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
        EXPECT_EQ(DomTitle(dom).toStdString(), title.toStdString());
        EXPECT_EQ(DomStructure(dom).join(u' ').toStdString(), shape.join(u' ').toStdString());
    }
}

TEST(PageSheetAttackTest, ARedirectOfThreeSecondsReachesItsPageAfterThem)
{
    WebPagePropertySheet::ForgetRememberedPage();
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    TempDir out;
    const QString folder = out.File(QStringLiteral("site"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The target is a plain page beside the site, known by its title.
    const QString target = out.File(QStringLiteral("target.html"));
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<!DOCTYPE html><html><head><title>Arrived</title></head><body>here</body></html>");
    }
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([&](QWidget& window) {
        WebPageNavigationDlg& navigation = static_cast<WebPagePropertySheet&>(window).GetNavigationPage();
        navigation.GetUseTitleBox()->setChecked(true);
        navigation.GetTitleEdit()->setText(QStringLiteral("Leaving"));
        Hyperlink link;
        link.SetURL(CString(QUrl::fromLocalFile(target).toString()));
        navigation.SetRedirectLink(&link);
        navigation.GetDelayEdit()->setText(QStringLiteral("3"));
    });
    ASSERT_TRUE(EditPageProperties(&document, site.SpreadNamed(QStringLiteral("Home")), -1));
    ASSERT_TRUE(PublishSiteOnAllCores(document, folder));
    const QString home = QDir(folder).filePath(document.GetPageFileName(0).ToQString());
    EXPECT_TRUE(IsValidHtml401(home));
    const auto titleAfter = [&](int milliseconds) {
        const std::optional<QByteArray> dom =
            RunHeadlessChromium({QStringLiteral("--virtual-time-budget=%1").arg(milliseconds),
                                 QStringLiteral("--dump-dom"), QUrl::fromLocalFile(home).toString()},
                                true);
        return dom ? DomTitle(QString::fromUtf8(*dom)) : QString();
    };
    const QString early = titleAfter(1000);
    if (early.isEmpty())
        GTEST_SKIP() << "chromium did not run";
    EXPECT_EQ(early, QStringLiteral("Leaving")) << "the page stays for its delay";
    EXPECT_EQ(titleAfter(6000), QStringLiteral("Arrived")) << "then the browser goes to the redirect's page";
}
