/*
 * Drives WebHyperlinkSetup without a user: a test builds the dialog for a document, picks a kind
 * of link in its tree, fills in the page that comes up and confirms, then checks the Hyperlink
 * that is made. Selected, Type and Confirm are those steps in order, and InitDialog has to come
 * before them. Message boxes and nested dialogs are answered by scripts queued beforehand. The
 * embed choice and the popup default outlive a dialog, so the tests that change them put them
 * back.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include "commands/web/IWebExportOptionsDlg.h"
#include "dialogs/WebPopupSettingsDlg.h"
#include "dialogs/WebTreeComboEx.h"
#include "dialogs/hyperlink/HyperlinkDialogFixture.h"
#include "dialogs/hyperlink/WebEmailDlg.h"
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "dialogs/hyperlink/WebHyperlinkSetupBaseControls.h"
#include "dialogs/hyperlink/WebHyperlinkSetupDiskFile.h"
#include "dialogs/hyperlink/WebHyperlinkSetupImage.h"
#include "dialogs/hyperlink/WebHyperlinkSetupInternetEmail.h"
#include "dialogs/hyperlink/WebHyperlinkSetupInternetPage.h"
#include "dialogs/hyperlink/WebHyperlinkSetupNavElement.h"
#include "dialogs/hyperlink/WebHyperlinkSetupPage.h"
#include "dialogs/hyperlink/WebHyperlinkSetupRss.h"
#include "dialogs/hyperlink/WebHyperlinkSetupSitePage.h"
#include "dialogs/hyperlink/WebHyperlinkSetupUserData.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/links/MailtoLink.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPopupInfo.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeHtmlPage.h"
#include "support/document/DocumentFixture.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/gdi/DocResource.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/mfc/MfcTestSupport.h"
#include "web/objects/IFrameObject.h"

namespace {

// Looks for kind among the children of the tree's first item; making it current is what switches
// the page. The cast then checks the page now selected, so a kind missing from the tree leaves the
// previous page in place. Naming the base class WebHyperlinkSetupPage accepts whatever page comes
// up. A wrong type is recorded as a failure and handed back as null.
template <typename Page> Page* Selected(WebHyperlinkSetup& dialog, const QString& kind)
{
    QTreeWidgetItem* root = dialog.GetTree()->topLevelItem(0);
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->text(0) == kind)
            dialog.GetTree()->setCurrentItem(root->child(i));
    auto* page = dynamic_cast<Page*>(dialog.GetSelectedPage());
    EXPECT_NE(page, nullptr) << kind.toStdString();
    return page;
}

// Keys go to the line edit one at a time, so the combo sees the edit as coming from a user, which
// setEditText does not imitate. The old text is cleared first, or the new one would be added to
// it.
void Type(QComboBox* combo, const QString& text)
{
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), text);
}

// CreateHyperlink gives a raw pointer, wrapped at once in the unique_ptr that deletes it. It comes
// after accept, which checks the page; a refusal shows as IsEnded being false.
std::unique_ptr<Hyperlink> Confirm(WebHyperlinkSetup& dialog)
{
    dialog.accept();
    EXPECT_TRUE(dialog.IsEnded());
    return std::unique_ptr<Hyperlink>(dialog.CreateHyperlink());
}

// A new internet link starts at "http://" and takes it unchanged; an
// address whose scheme runs script is refused, however it is spelt.
TEST(WebHyperlinkSetupPages, InternetPageRefusesScriptAddresses)
{
    HyperlinkDialogFixture site;
    {
        // The last argument is a number that changes what the dialog offers: 0 in most tests here,
        // and 2, 6 or 7 where the differences are checked.
        WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
        ASSERT_TRUE(dialog.InitDialog());
        auto* page = Selected<WebHyperlinkSetupInternetPage>(dialog, QStringLiteral("Internet Page"));
        EXPECT_EQ(page->GetUrlCombo()->currentText(), QStringLiteral("http://"));
        std::unique_ptr<Hyperlink> link = Confirm(dialog);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->GetType(), Hyperlink::InternetPage);
        EXPECT_EQ(link->GetURL(), CString(u"http://"));
    }
    // The rows vary the spelling with leading blanks, mixed case and a tab inside the scheme name.
    // A plain compare with "javascript:" would miss those.
    const char* refused[] = {"javascript:alert(1)", "  JavaScript:alert(1)", "java\tscript:x", "vbscript:msgbox",
                             "data:text/html,<script>x</script>"};
    for (const char* url : refused) {
        // A new box script for each address, so the one message checked below belongs to this row
        // alone.
        ScriptedMessageBoxes boxes;
        WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
        ASSERT_TRUE(dialog.InitDialog());
        auto* page = Selected<WebHyperlinkSetupInternetPage>(dialog, QStringLiteral("Internet Page"));
        // Set as a whole rather than typed, because a tab sent as a key would move the focus
        // instead of entering the text.
        page->GetUrlCombo()->setEditText(QString::fromUtf8(url));
        dialog.accept();
        EXPECT_FALSE(dialog.IsEnded()) << url;
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebHyperlinkSetupInternetPage::IDS_SCRIPT_URL_REFUSED});
    }
}

// The address history keeps the last 20 addresses, the title history the
// last 10, newest first.
TEST(WebHyperlinkSetupPages, HistoriesKeepTwentyAddressesAndTenTitles)
{
    HyperlinkDialogFixture site;
    // 22 rounds go two past the address limit, so addresses 22 down to 3 are left (22 - 20 + 1 =
    // 3), and titles 22 down to 13.
    for (int i = 1; i <= 22; ++i) {
        WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
        dialog.GetBaseControls()->RequireTitle(true);
        ASSERT_TRUE(dialog.InitDialog());
        auto* page = Selected<WebHyperlinkSetupInternetPage>(dialog, QStringLiteral("Internet Page"));
        Type(page->GetUrlCombo(), QStringLiteral("https://site%1.example/").arg(i));
        Type(dialog.GetBaseControls()->GetTitleCombo(), QStringLiteral("Title %1").arg(i));
        std::unique_ptr<Hyperlink> link = Confirm(dialog);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->m_strTitle, CString(QStringLiteral("Title %1").arg(i)));
    }
    // Up to 100 entries are asked for, so the 20 found are the limit kept when saving, not the one
    // given here.
    const std::vector<CString> urls = VUIDlgUtils::LoadHistory(CString(u"Web"), CString(u"UrlHistory%d"), 100);
    ASSERT_EQ(urls.size(), 20u);
    EXPECT_EQ(urls.front(), CString(u"https://site22.example/"));
    EXPECT_EQ(urls.back(), CString(u"https://site3.example/"));
    const std::vector<CString> titles = VUIDlgUtils::LoadHistory(CString(u"Web"), CString(u"LinkTitleHistory%d"), 100);
    ASSERT_EQ(titles.size(), 10u);
    EXPECT_EQ(titles.front(), CString(u"Title 22"));
}

// A title-only link cannot be confirmed without a title, and the empty
// title is refused after the history is saved.
TEST(WebHyperlinkSetupPages, TitleOnlyNeedsATitle)
{
    HyperlinkDialogFixture site;
    ScriptedMessageBoxes boxes;
    WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
    // Added before InitDialog, as its entry has to be in the tree when Selected looks for it.
    dialog.AddTitleOnlyPage();
    ASSERT_TRUE(dialog.InitDialog());
    Selected<WebHyperlinkSetupPage>(dialog, QStringLiteral("Title Only"));
    dialog.accept();
    EXPECT_FALSE(dialog.IsEnded());
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebHyperlinkSetupBaseControls::IDS_TITLE_REQUIRED});
    // The refused dialog is still usable: the title is added and the same dialog confirmed.
    Type(dialog.GetBaseControls()->GetTitleCombo(), QStringLiteral("Just a title"));
    std::unique_ptr<Hyperlink> link = Confirm(dialog);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetType(), Hyperlink::TitleOnly);
    EXPECT_EQ(link->m_strTitle, CString(u"Just a title"));
}

// The page combo takes a selected page, a page name or a page number;
// "0", a word and a number past the last page are refused.
TEST(WebHyperlinkSetupPages, SitePageReadsWhatIsTyped)
{
    HyperlinkDialogFixture site;
    struct Row
    {
        const char* typed;
        int page;
    };
    // Typed numbers count from 1 and link pages from 0, so "3" gives 2. The document has three
    // pages, which puts "4" past the end; -1 marks an entry that must be refused.
    const Row rows[] = {{"3", 2}, {"1", 0}, {"0", -1}, {"four", -1}, {"4", -1}, {"-2", -1}};
    for (const Row& row : rows) {
        ScriptedMessageBoxes boxes;
        WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
        ASSERT_TRUE(dialog.InitDialog());
        auto* page = Selected<WebHyperlinkSetupSitePage>(dialog, QStringLiteral("Site Page"));
        Type(page->GetPageCombo(), QString::fromUtf8(row.typed));
        dialog.accept();
        EXPECT_EQ(dialog.IsEnded(), row.page >= 0) << row.typed;
        if (row.page < 0) {
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebHyperlinkSetupSitePage::IDS_INVALID_PAGE}) << row.typed;
            continue;
        }
        // accept has already run above, so the link is made directly instead of through Confirm,
        // which would accept a second time.
        std::unique_ptr<Hyperlink> link(dialog.CreateHyperlink());
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->GetType(), Hyperlink::SitePage);
        EXPECT_EQ(link->GetLinkPage(), row.page) << row.typed;
    }
    // A name from the list is its page.
    WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
    ASSERT_TRUE(dialog.InitDialog());
    auto* page = Selected<WebHyperlinkSetupSitePage>(dialog, QStringLiteral("Site Page"));
    // Entry 1 is the second in the list; with the site tree unchanged that is page index 1.
    Type(page->GetPageCombo(), page->GetPageCombo()->itemText(1));
    std::unique_ptr<Hyperlink> link = Confirm(dialog);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetLinkPage(), 1);
}

// An anchor that no longer exists opens in the combo's edit field; keeping
// it must be confirmed, and No keeps the dialog open. Every anchor list
// ends with "top"; a fixed record 1 is record index 0 and shows as 1.
TEST(WebHyperlinkSetupPages, AnchorThatVanishedAsksBeforeItIsKept)
{
    HyperlinkDialogFixture site;
    Hyperlink link;
    // Page index 1 has no anchor "gone"; index and name are stored together as "1#gone".
    link.SetAnchor(1, CString(u"gone"));
    link.m_nRecordNum = 0;
    ScriptedMessageBoxes boxes;
    WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
    dialog.SetHyperlink(&link);
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(dialog.GetTree()->currentItem()->text(0), QStringLiteral("Anchor"));
    auto* page = dynamic_cast<WebHyperlinkSetupSitePage*>(dialog.GetSelectedPage());
    ASSERT_NE(page, nullptr);
    QComboBox* anchors = page->GetAnchorCombo();
    ASSERT_GT(anchors->count(), 0);
    EXPECT_EQ(anchors->itemText(anchors->count() - 1), QStringLiteral("top"));
    EXPECT_EQ(anchors->currentText(), QStringLiteral("gone"));
    EXPECT_EQ(page->GetRecordCombo()->currentText(), QStringLiteral("Fixed record index"));
    EXPECT_EQ(page->GetRecordNumberEdit()->text(), QStringLiteral("1"));
    // Without a repeating area only the three general record choices show.
    EXPECT_EQ(page->GetRecordCombo()->count(), 3);
    EXPECT_FALSE(page->GetRecordNumberEdit()->isEnabled());

    // No is queued for the next accept and Yes for the one inside Confirm. The question is asked
    // within accept, so an answer has to be waiting by then.
    boxes.Answer(IDNO);
    dialog.accept();
    EXPECT_FALSE(dialog.IsEnded());
    boxes.Answer(IDYES);
    std::unique_ptr<Hyperlink> made = Confirm(dialog);
    // Two entries show that the question came again at the second accept and was not settled by
    // the first.
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>({WebHyperlinkSetupSitePage::IDS_ANCHOR_MISSING,
                                                      WebHyperlinkSetupSitePage::IDS_ANCHOR_MISSING}));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetType(), Hyperlink::Anchor);
    EXPECT_EQ(made->GetText(), CString(u"1#gone"));
    EXPECT_EQ(made->m_nRecordNum, 0);
}

// Anchor names are checked before they are used.
TEST(WebHyperlinkSetupPages, AnchorNamesAreChecked)
{
    HyperlinkDialogFixture site;
    struct Row
    {
        const char* name;
        UINT message;
    };
    // A message of 0 stands for a name that is accepted. A blank inside the name gives 1127, a "#"
    // or a quote mark 1124; "#" is also what parts page and name in a stored link such as
    // "1#gone".
    const Row rows[] = {{"", WebHyperlinkSetupSitePage::IDS_NEED_ANCHOR},
                        {"two words", 1127},
                        {"a#b", 1124},
                        {"x\"onmouseover=", 1124},
                        {"top", 0}};
    for (const Row& row : rows) {
        ScriptedMessageBoxes boxes;
        WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
        ASSERT_TRUE(dialog.InitDialog());
        auto* page = Selected<WebHyperlinkSetupSitePage>(dialog, QStringLiteral("Anchor"));
        page->GetAnchorCombo()->setEditText(QString::fromUtf8(row.name));
        dialog.accept();
        EXPECT_EQ(dialog.IsEnded(), row.message == 0) << row.name;
        if (row.message) {
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{row.message}) << row.name;
        }
    }
}

// The page combo is the site tree: a page moved under another is listed
// (indented) under it and still links to its own page index; an HTML page of
// the tree makes a type-7 link; typing a listed name finds its page.
TEST(WebHyperlinkSetupPages, SitePageComboFollowsTheSiteTree)
{
    HyperlinkDialogFixture site;
    DornelDoc& document = site.GetDocument();
    WebSiteProperties* properties = document.GetWebSiteProperties();
    // The tree: the first page with the third under it, then the second,
    // then an HTML page.
    std::vector<WebSiteDocPage*> nodes;
    // Collects one tree node for each page. A node already in the tree is taken out and a missing
    // one is made from the page's properties, so the calls below set up the whole order and
    // nothing depends on how the fixture arranged the tree.
    for (int i = 0; i < 3; ++i) {
        WebSiteDocPage* node = document.FindSitePage(document.GetSpreadOfPage(i));
        if (!node) {
            node = new WebSiteDocPage;
            node->SetPageProperties(document.GetSpreadOfPage(i)->GetPageProperties());
        } else {
            properties->RemoveNode(node);
        }
        nodes.push_back(node);
    }
    // A true third argument puts the node under the one named, false puts it beside and after that
    // one. The list that results is pages 0, 2 and 1, then the HTML page.
    properties->AddNode(nodes[0], nullptr, false, true);
    properties->AddNode(nodes[2], nodes[0], true, true);
    properties->AddNode(nodes[1], nodes[0], false, false);
    // 7 is the number a link to this page carries. It lies outside the page indexes 0 to 2, so the
    // two cannot be confused in the checks.
    auto* html = new WebTreeHtmlPage(&document, 7);
    properties->AddNode(html, nodes[1], false, false);

    WebHyperlinkSetup dialog(&document, nullptr, 0);
    ASSERT_TRUE(dialog.InitDialog());
    auto* page = Selected<WebHyperlinkSetupSitePage>(dialog, QStringLiteral("Site Page"));
    WebTreeComboEx* combo = page->GetPageCombo();
    ASSERT_EQ(combo->count(), 4);
    const QString thirdName = static_cast<const ILinkDocument&>(document).GetPageName(2).ToQString();
    // GetPageName gives the name without an indent; the list adds three blanks for one level.
    EXPECT_EQ(combo->itemText(1), QStringLiteral("   ") + thirdName);
    EXPECT_EQ(combo->itemText(3), html->GetTitle().ToQString());
    struct Row
    {
        int entry;
        int type;
        int page;
    };
    // Entry and page index part company here: entry 1 is page 2 and entry 2 is page 1. A link
    // built from the list position would be wrong for both.
    const Row rows[] = {{0, Hyperlink::SitePage, 0}, {1, Hyperlink::SitePage, 2}, {2, Hyperlink::SitePage, 1},
                        {3, Hyperlink::HtmlPageItem, 7}};
    for (const Row& row : rows) {
        // Each row gets a dialog of its own, as Confirm ends it.
        WebHyperlinkSetup again(&document, nullptr, 0);
        ASSERT_TRUE(again.InitDialog());
        auto* sitePage = Selected<WebHyperlinkSetupSitePage>(again, QStringLiteral("Site Page"));
        sitePage->GetPageCombo()->setCurrentIndex(row.entry);
        std::unique_ptr<Hyperlink> link = Confirm(again);
        ASSERT_NE(link, nullptr) << row.entry;
        EXPECT_EQ(link->GetType(), row.type) << row.entry;
        EXPECT_EQ(link->GetLinkPage(), row.page) << row.entry;
    }
    // The name typed without its indent is the moved page.
    WebHyperlinkSetup typed(&document, nullptr, 0);
    ASSERT_TRUE(typed.InitDialog());
    Type(Selected<WebHyperlinkSetupSitePage>(typed, QStringLiteral("Site Page"))->GetPageCombo(), thirdName);
    std::unique_ptr<Hyperlink> link = Confirm(typed);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetLinkPage(), 2);
    // A link to the moved page opens on its entry.
    Hyperlink toThird;
    // The way back: page index 2 has to find entry 1, not entry 2.
    toThird.SetSitePage(2);
    WebHyperlinkSetup reopened(&document, nullptr, 0);
    reopened.SetHyperlink(&toThird);
    ASSERT_TRUE(reopened.InitDialog());
    auto* shown = dynamic_cast<WebHyperlinkSetupSitePage*>(reopened.GetSelectedPage());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetPageCombo()->currentIndex(), 1);
}

// A site-page link to a page that is gone since opens on the last page.
TEST(WebHyperlinkSetupPages, LinkToAPageBeyondTheEndOpensOnTheLast)
{
    HyperlinkDialogFixture site;
    Hyperlink link;
    link.SetSitePage(2);
    WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
    dialog.SetHyperlink(&link);
    ASSERT_TRUE(dialog.InitDialog());
    auto* page = dynamic_cast<WebHyperlinkSetupSitePage*>(dialog.GetSelectedPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetPageCombo()->currentIndex(), 2);
    CString description;
    page->GetLinkDescription(description);
    EXPECT_TRUE(description.ToQString().startsWith(QStringLiteral("Page: "))) << description.ToQString().toStdString();
}

// A missing file is refused; an existing one becomes an embedded resource
// of the document, and the embed choice holds for the next dialog.
TEST(WebHyperlinkSetupPages, FilePageNeedsAFileAndEmbedsIt)
{
    HyperlinkDialogFixture site;
    const QString file = site.MakeFile(QStringLiteral("brochure.pdf"), QByteArray("%PDF-1.4 brochure"));
    {
        ScriptedMessageBoxes boxes;
        WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
        ASSERT_TRUE(dialog.InitDialog());
        auto* page = Selected<WebHyperlinkSetupDiskFile>(dialog, QStringLiteral("File"));
        // The missing file is named in the same folder, so its absence is the one reason for the
        // refusal.
        Type(page->GetPathCombo(), site.File(QStringLiteral("missing.pdf")));
        dialog.accept();
        EXPECT_FALSE(dialog.IsEnded());
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebHyperlinkSetupDiskFile::IDS_NO_SUCH_FILE});
        Type(page->GetPathCombo(), file);
        std::unique_ptr<Hyperlink> link = Confirm(dialog);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->GetType(), Hyperlink::File);
        ASSERT_NE(link->GetLinkFile(), nullptr);
        EXPECT_TRUE(link->GetLinkFile()->IsEmbedded());
        EXPECT_EQ(link->GetLinkFile()->GetFileName(), CString(file));
        // Unticked after the link is made, so it has no part in the link above and shows in the
        // next dialog.
        page->GetEmbedBox()->setChecked(false);
    }
    WebHyperlinkSetup next(&site.GetDocument(), nullptr, 0);
    ASSERT_TRUE(next.InitDialog());
    auto* page = Selected<WebHyperlinkSetupDiskFile>(next, QStringLiteral("File"));
    EXPECT_FALSE(page->GetEmbedBox()->isChecked());
    // EmbedFlag returns a reference to a value shared by the dialogs. It is put back here, or
    // later file tests would start with embedding off.
    WebHyperlinkSetupDiskFile::EmbedFlag() = true;
}

// A linked file whose embedded copy outlives the file on disk can be
// confirmed unchanged.
TEST(WebHyperlinkSetupPages, EmbeddedFileOutlivesTheFileOnDisk)
{
    HyperlinkDialogFixture site;
    const QString file = site.MakeFile(QStringLiteral("notes.txt"));
    // Declared outside the block, so the link stays after the dialog that made it is gone.
    std::unique_ptr<Hyperlink> first;
    {
        WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
        ASSERT_TRUE(dialog.InitDialog());
        auto* page = Selected<WebHyperlinkSetupDiskFile>(dialog, QStringLiteral("File"));
        Type(page->GetPathCombo(), file);
        first = Confirm(dialog);
        ASSERT_NE(first, nullptr);
    }
    // From here on the embedded copy is all that is left of the file.
    ASSERT_TRUE(QFile::remove(file));
    WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
    dialog.SetHyperlink(first.get());
    ASSERT_TRUE(dialog.InitDialog());
    std::unique_ptr<Hyperlink> again = Confirm(dialog);
    ASSERT_NE(again, nullptr);
    // The same resource object, not a second copy: confirming without a change must not embed
    // again.
    EXPECT_EQ(again->GetLinkFile(), first->GetLinkFile());
}

// The e-mail fields reach the link percent-encoded, so what the user typed
// comes back as typed, "#", "%" and line breaks included.
TEST(WebHyperlinkSetupPages, EmailFieldsComeBackAsTyped)
{
    HyperlinkDialogFixture site;
    struct Row
    {
        const char* subject;
        const char* body;
        const char* stored;
    };
    // Encoding "%" itself is what brings typed text back: "%26" is stored as "%2526", and decoding
    // that once gives "%26" again, not "&". A line break is stored as %0D%0A and read back as a
    // single "\n"; the accented letter goes in as its two UTF-8 bytes, %C3%A9.
    const Row rows[] = {
        {"", "", "ann@example.org"},
        {"Q&A? #1", "", "ann@example.org?subject=Q%26A%3F%20%231"},
        {"100% sure %26", "line one\nline two", "ann@example.org?subject=100%25%20sure%20%2526&body=line%20one%0D%0Aline%20two"},
        {"caf\xc3\xa9", "", "ann@example.org?subject=caf%C3%A9"},
    };
    for (const Row& row : rows) {
        // One script serves both openings of the settings: OK while the link is made, Cancel when
        // it is reopened.
        ScriptedDialogs script;
        script.AnswerOK([&](QWidget& window) {
            auto& settings = static_cast<WebEmailDlg&>(window);
            settings.GetFieldEdit(WebEmailDlg::IDC_SUBJECT)->setText(QString::fromUtf8(row.subject));
            settings.GetBodyEdit()->setPlainText(QString::fromUtf8(row.body));
        });
        std::unique_ptr<Hyperlink> link;
        {
            WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
            ASSERT_TRUE(dialog.InitDialog());
            auto* page = Selected<WebHyperlinkSetupInternetEmail>(dialog, QStringLiteral("Internet Email"));
            Type(page->GetAddressCombo(), QStringLiteral("ann@example.org"));
            // The click runs the settings dialog to its end before returning, so its answer must
            // be queued by now, and the fields are on the page when Confirm is called.
            QTest::mouseClick(page->GetSettingsButton(), Qt::LeftButton);
            link = Confirm(dialog);
        }
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->GetEmail(), CString(QString::fromUtf8(row.stored))) << row.subject;
        // Reopened, the settings show the fields as they were typed.
        script.AnswerCancel([&](QWidget& window) {
            auto& settings = static_cast<WebEmailDlg&>(window);
            EXPECT_EQ(settings.GetFieldEdit(WebEmailDlg::IDC_SUBJECT)->text(), QString::fromUtf8(row.subject));
            EXPECT_EQ(settings.GetBodyEdit()->toPlainText(), QString::fromUtf8(row.body));
        });
        WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
        dialog.SetHyperlink(link.get());
        ASSERT_TRUE(dialog.InitDialog());
        auto* page = dynamic_cast<WebHyperlinkSetupInternetEmail*>(dialog.GetSelectedPage());
        ASSERT_NE(page, nullptr);
        QTest::mouseClick(page->GetSettingsButton(), Qt::LeftButton);
        // The checks of the reopened settings sit in the queued action. None left proves that it
        // ran; a dialog that never opened would otherwise pass unnoticed.
        EXPECT_EQ(script.GetRemaining(), 0);
    }
}

// Links stored before fields were encoded still read: "%26" and "%3F"
// were their only escapes.
TEST(WebHyperlinkSetupPages, OldEmailLinksStillRead)
{
    // cc is given before subject, and each lands in its own field. The subject is read through
    // DecodeField, which turns "%26" into "&" and "%3F" into "?".
    const MailtoLink old = MailtoLink::Parse(CString(u"bob@example.org?cc=c@example.org&subject=Tom %26 Jerry%3F"));
    EXPECT_EQ(old.m_strAddress, CString(u"bob@example.org"));
    EXPECT_EQ(old.m_strCc, CString(u"c@example.org"));
    EXPECT_EQ(MailtoLink::DecodeField(old.m_strSubject), CString(u"Tom & Jerry?"));
    // A "%" that starts no escape stays as it is.
    EXPECT_EQ(MailtoLink::DecodeField(CString(u"50% off %zz %4")), CString(u"50% off %zz %4"));
}

// The address list rules of the e-mail page.
TEST(WebHyperlinkSetupPages, EmailAddressesAreCheckedAndCleaned)
{
    HyperlinkDialogFixture site;
    struct Row
    {
        const char* typed;
        std::vector<int> answers;
        std::vector<UINT> messages;
        const char* stored; // null: refused
    };
    // Blanks around an address and empty places between commas are dropped without a question. A
    // host without a dot, or an entry without a host such as "a", is asked about: No refuses it,
    // Yes keeps the text as typed.
    const Row rows[] = {
        {"", {}, {WebEmailDlg::IDS_NEED_ADDRESS}, nullptr},
        {"a@example.org , ,b@example.org", {}, {}, "a@example.org,b@example.org"},
        {"a@example.org,", {}, {}, "a@example.org"},
        {"someone@localhost", {IDNO}, {WebEmailDlg::IDS_ADDRESS_DOUBTFUL}, nullptr},
        {"someone@localhost", {IDYES}, {WebEmailDlg::IDS_ADDRESS_DOUBTFUL}, "someone@localhost"},
        {"a,b@example.org", {IDYES}, {WebEmailDlg::IDS_ADDRESS_DOUBTFUL}, "a,b@example.org"},
    };
    for (const Row& row : rows) {
        ScriptedMessageBoxes boxes;
        // Queued before accept, where the question comes up; a row without answers has no question
        // to answer.
        for (int answer : row.answers)
            boxes.Answer(answer);
        WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
        ASSERT_TRUE(dialog.InitDialog());
        auto* page = Selected<WebHyperlinkSetupInternetEmail>(dialog, QStringLiteral("Internet Email"));
        Type(page->GetAddressCombo(), QString::fromUtf8(row.typed));
        dialog.accept();
        EXPECT_EQ(boxes.GetShownIds(), row.messages) << row.typed;
        EXPECT_EQ(dialog.IsEnded(), row.stored != nullptr) << row.typed;
        // A refused row has no link to look at.
        if (!row.stored)
            continue;
        std::unique_ptr<Hyperlink> link(dialog.CreateHyperlink());
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->GetEmail(), CString(QString::fromUtf8(row.stored))) << row.typed;
    }
}

// Without feeds the RSS page refuses OK unless an external feed is used.
TEST(WebHyperlinkSetupPages, RssWithoutFeedsNeedsAnExternalFeed)
{
    HyperlinkDialogFixture site;
    ScriptedMessageBoxes boxes;
    WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
    ASSERT_TRUE(dialog.InitDialog());
    auto* page = Selected<WebHyperlinkSetupRss>(dialog, QStringLiteral("RSS Feed"));
    // The fixture's document has no feeds, so the combo is empty and switched off, and OK is
    // refused until the external box opens the way for a typed address.
    EXPECT_FALSE(page->GetFeedCombo()->isEnabled());
    EXPECT_EQ(page->GetFeedCombo()->count(), 0);
    dialog.accept();
    EXPECT_FALSE(dialog.IsEnded());
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{WebHyperlinkSetupRss::IDS_NO_FEEDS});
    page->GetExternalBox()->click();
    ASSERT_TRUE(page->GetExternalBox()->isChecked());
    page->GetAddressEdit()->setText(QStringLiteral("https://news.example/feed.xml"));
    std::unique_ptr<Hyperlink> link = Confirm(dialog);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetType(), Hyperlink::HostedFeed);
    EXPECT_EQ(link->GetRSSFeed(), CString(u"https://news.example/feed.xml"));
}

// A feed reference is read up to its first underscore.
TEST(WebHyperlinkSetupPages, FeedReferenceSplitsAtTheFirstUnderscore)
{
    HyperlinkDialogFixture site;
    // The page is used without being shown: ParseReference is all that is called. It is declared
    // after the dialog it is given, so it is destroyed first.
    WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
    WebHyperlinkSetupRss page(&site.GetDocument(), &dialog);
    struct Row
    {
        const char16_t* reference;
        const char16_t* name;
        int reader;
    };
    // A number no reader has stands for the feed's own address, as the
    // published link reads it.
    const Row rows[] = {{u"news_2", u"news", 2}, {u"my_feed_3", u"my", 0}, {u"plain", u"plain", 0}, {u"x_9", u"x", 0},
                        {u"y_-1", u"y", 0}};
    for (const Row& row : rows) {
        // "my_feed_3" splits into "my" and "feed_3"; the rest is no number, so the reader is 0. In
        // "x_9" and "y_-1" the rest is a number, but one that no reader has, and gives 0 too.
        page.ParseReference(CString(row.reference));
        EXPECT_EQ(page.m_strFeed, CString(row.name));
        EXPECT_EQ(page.m_nReader, row.reader);
    }
}

// User data: frames offer only the web details; an e-mail detail switches
// the target off and keeps its fields as a parameter part.
TEST(WebHyperlinkSetupPages, UserDataDetails)
{
    HyperlinkDialogFixture site;
    {
        WebHyperlinkSetup frame(&site.GetDocument(), nullptr, 2);
        ASSERT_TRUE(frame.InitDialog());
        auto* page = Selected<WebHyperlinkSetupUserData>(frame, QStringLiteral("User Data"));
        QStringList offered;
        for (int i = 0; i < page->GetDetailCombo()->count(); ++i)
            offered << page->GetDetailCombo()->itemText(i);
        EXPECT_EQ(offered, QStringList({"Work Web", "Home Web"}));
    }
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& settings = static_cast<WebEmailDlg&>(window);
        // The recipient is the user's own address, so the field for it is hidden.
        EXPECT_TRUE(settings.GetToCombo()->isHidden());
        settings.GetFieldEdit(WebEmailDlg::IDC_SUBJECT)->setText(QStringLiteral("Hello"));
    });
    WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
    ASSERT_TRUE(dialog.InitDialog());
    auto* page = Selected<WebHyperlinkSetupUserData>(dialog, QStringLiteral("User Data"));
    QComboBox* target = dialog.GetBaseControls()->GetTargetTypeCombo();
    EXPECT_TRUE(target->isEnabled());
    // Entries are picked by their shown text. The switch to an e-mail detail acts at once on the
    // panel's target combo, before anything is confirmed.
    page->GetDetailCombo()->setCurrentIndex(page->GetDetailCombo()->findText(QStringLiteral("Home E-mail")));
    EXPECT_FALSE(target->isEnabled());
    EXPECT_TRUE(page->GetEmailSettingsButton()->isEnabled());
    QTest::mouseClick(page->GetEmailSettingsButton(), Qt::LeftButton);
    // Goes to a web detail and back: the target switches on again, and the "Hello" typed earlier
    // must survive the round trip, as the composed text shows below.
    page->GetDetailCombo()->setCurrentIndex(page->GetDetailCombo()->findText(QStringLiteral("Work Web")));
    EXPECT_TRUE(target->isEnabled());
    page->GetDetailCombo()->setCurrentIndex(page->GetDetailCombo()->findText(QStringLiteral("Home E-mail")));
    std::unique_ptr<Hyperlink> link = Confirm(dialog);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetType(), Hyperlink::UserDetails);
    EXPECT_EQ(link->GetUserDataIndex(), WebHyperlinkSetupUserData::HomeEmail);
    // The user has no home e-mail address here, so no parameters are kept.
    EXPECT_TRUE(link->GetText().IsEmpty());
    // The address is set by hand, because ComposeTextLink leaves out the parameters while there is
    // none. The 8 in front is the index of the chosen detail.
    page->m_Link.m_strAddress = CString(u"me@example.org");
    EXPECT_EQ(page->ComposeTextLink(), CString(u"8?subject=Hello"));
    // The reverse: the number before "?" is the index and the rest holds the fields.
    page->ParseTextLink(CString(u"19?subject=Hi"));
    EXPECT_EQ(page->m_nIndex, 19);
    EXPECT_EQ(page->m_Link.m_strSubject, CString(u"Hi"));
}

// A form action always exports its navigation link as an absolute address.
TEST(WebHyperlinkSetupPages, FormActionForcesAbsoluteAddresses)
{
    HyperlinkDialogFixture site;
    WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 6);
    ASSERT_TRUE(dialog.InitDialog());
    for (const QString& kind : {QStringLiteral("Navigation Element"), QStringLiteral("Site Page")}) {
        auto* page = Selected<WebHyperlinkSetupPage>(dialog, kind);
        // Found by object name under the base class, so the same lines check both kinds.
        auto* box = page->findChild<QCheckBox*>(QStringLiteral("24377"));
        ASSERT_NE(box, nullptr) << kind.toStdString();
        EXPECT_TRUE(box->isChecked());
        // Ticked and switched off together: the user sees the choice but cannot undo it.
        EXPECT_FALSE(box->isEnabled());
    }
    // The loop ends on the site page; going back lets the link come from the navigation element.
    Selected<WebHyperlinkSetupPage>(dialog, QStringLiteral("Navigation Element"));
    std::unique_ptr<Hyperlink> link = Confirm(dialog);
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->m_bForceAbsolute);
}

// Choosing the popup opens its settings at once; the settings confirmed
// are where the next dialog starts; mode 7 never offers a popup.
TEST(WebHyperlinkSetupPages, PopupSettingsAreRememberedAndNeverInMode7)
{
    HyperlinkDialogFixture site;
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& settings = static_cast<WebPopupSettingsDlg&>(window);
        EXPECT_TRUE(settings.GetFitBox()->isHidden());
        // Edits 0 and 3 are the width and the top, and feature box 4 the scrollbars, as the flags
        // and the description below show.
        settings.GetValueEdit(0)->setText(QStringLiteral("640"));
        settings.GetValueEdit(3)->setText(QStringLiteral("20"));
        settings.GetFeatureBox(4)->setChecked(true);
    });
    {
        WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
        ASSERT_TRUE(dialog.InitDialog());
        Selected<WebHyperlinkSetupInternetPage>(dialog, QStringLiteral("Internet Page"));
        WebHyperlinkSetupBaseControls* panel = dialog.GetBaseControls();
        // The popup goes with the target type New, so its box is off until the combo is changed.
        EXPECT_FALSE(panel->GetUsePopupBox()->isEnabled());
        QComboBox* type = panel->GetTargetTypeCombo();
        // The entry is found by the enum value stored with it, not by its position or text.
        type->setCurrentIndex(type->findData(int(HyperlinkTarget::New)));
        ASSERT_TRUE(panel->GetUsePopupBox()->isEnabled());
        // The click runs the settings dialog at once and uses up the one queued answer.
        panel->GetUsePopupBox()->click();
        EXPECT_EQ(script.GetRemaining(), 0);
        EXPECT_TRUE(panel->GetPopupSettingsButton()->isEnabled());
        std::unique_ptr<Hyperlink> link = Confirm(dialog);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->GetPopupType(), Hyperlink::PopupFixed);
        ASSERT_NE(link->GetPopupInfo(), nullptr);
        EXPECT_EQ(link->GetPopupInfo()->m_nWidth, 640);
        // Only the values typed get a valid flag; the other measures stay unset, and the
        // description skips them.
        EXPECT_EQ(link->GetPopupInfo()->m_nValidFlags, WebPopupInfo::WidthValid | WebPopupInfo::TopValid);
        EXPECT_EQ(link->m_Target.GetTargetType(), HyperlinkTarget::New);
        EXPECT_EQ(WebHyperlinkSetupBaseControls::DescribePopup(*link->GetPopupInfo()),
                  CString(u"Width : 640\r\nTop : 20\r\nScrollbars"));
    }
    WebHyperlinkSetup next(&site.GetDocument(), nullptr, 0);
    // Read without InitDialog: the panel has the remembered 640 as soon as the dialog is built.
    EXPECT_EQ(next.GetBaseControls()->m_pPopupInfo->m_nWidth, 640);

    WebHyperlinkSetup mode7(&site.GetDocument(), nullptr, 7);
    ASSERT_TRUE(mode7.InitDialog());
    Selected<WebHyperlinkSetupInternetPage>(mode7, QStringLiteral("Internet Page"));
    QComboBox* type = mode7.GetBaseControls()->GetTargetTypeCombo();
    // New allowed the popup in mode 0 above, so its box staying off here is the mode's doing.
    for (const int target : {int(HyperlinkTarget::New), int(HyperlinkTarget::Named)}) {
        type->setCurrentIndex(type->findData(target));
        EXPECT_FALSE(mode7.GetBaseControls()->GetUsePopupBox()->isEnabled()) << target;
    }
    // ProgramPopupDefault returns a reference to a shared value; without this reset later dialogs
    // would start with the 640.
    WebHyperlinkSetupBaseControls::ProgramPopupDefault() = WebPopupInfo();
}

// A named window left blank is a new window.
TEST(WebHyperlinkSetupPages, BlankNamedWindowIsANewWindow)
{
    HyperlinkDialogFixture site;
    WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
    ASSERT_TRUE(dialog.InitDialog());
    Selected<WebHyperlinkSetupInternetPage>(dialog, QStringLiteral("Internet Page"));
    QComboBox* type = dialog.GetBaseControls()->GetTargetTypeCombo();
    // No window name is chosen or typed after this, so the name is still blank at Confirm and the
    // target falls back to New.
    type->setCurrentIndex(type->findData(int(HyperlinkTarget::Named)));
    std::unique_ptr<Hyperlink> link = Confirm(dialog);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->m_Target.GetTargetType(), HyperlinkTarget::New);
}

// A named window is picked from the windows the site's links already open
// in, on any page.
TEST(WebHyperlinkSetupPages, NamedWindowsAreOfferedFromTheSitesLinks)
{
    HyperlinkDialogFixture site;
    DornelDoc& document = site.GetDocument();
    // Two links name a window each, one on object A and one on K, while the dialog below is opened
    // for spread 1. Both names must turn up.
    auto* named = new Hyperlink;
    named->SetURL(CString(u"https://example.org/"));
    named->m_Target = HyperlinkTarget(HyperlinkTarget::Named, u"catalogue");
    site.GetSite().Find(u"A")->SetHyperlink(named);
    auto* form = new Hyperlink;
    form->SetURL(CString(u"https://example.org/b"));
    form->m_Target = HyperlinkTarget(HyperlinkTarget::Named, u"basket");
    site.GetSite().Find(u"K")->SetHyperlink(form);
    {
        WebHyperlinkSetup dialog(&document, document.GetSpread(1), 0);
        ASSERT_TRUE(dialog.InitDialog());
        Selected<WebHyperlinkSetupInternetPage>(dialog, QStringLiteral("Internet Page"));
        WebHyperlinkSetupBaseControls* panel = dialog.GetBaseControls();
        QComboBox* type = panel->GetTargetTypeCombo();
        type->setCurrentIndex(type->findData(int(HyperlinkTarget::Named)));
        QComboBox* names = panel->GetTargetNameCombo();
        // The names come in the order catalogue, basket, and the first is already chosen, so
        // Confirm takes it without a further step.
        ASSERT_EQ(names->count(), 2);
        EXPECT_EQ(names->itemText(0), QStringLiteral("catalogue"));
        EXPECT_EQ(names->itemText(1), QStringLiteral("basket"));
        EXPECT_EQ(names->currentText(), QStringLiteral("catalogue"));
        std::unique_ptr<Hyperlink> link = Confirm(dialog);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->m_Target.GetTargetType(), HyperlinkTarget::Named);
        EXPECT_EQ(link->m_Target.GetTargetName(), CString(u"catalogue"));
    }
}

// The inline frames of the link's page are offered as named windows, and
// one chosen makes an inline-frame target; a link to a page of the site
// opens in the site's own frames and is offered none.
TEST(WebHyperlinkSetupPages, TheLinksPageOffersItsInlineFramesWhereTheKindAllowsThem)
{
    HyperlinkDialogFixture site;
    DornelDoc& document = site.GetDocument();
    auto* frame = new IFrameObject;
    frame->SetObjectID(CString(u"news"));
    // The frame goes on spread 1, which the dialogs below are opened for, so it counts as being on
    // the link's page.
    document.GetSpread(1)->GetNextLayer()->AddObject(frame, true);
    struct Row
    {
        const char* kind;
        bool offered;
        int type;
    };
    // "news" is entered in both rows. Where frames are offered it makes an IFrame target; for a
    // site page the same text makes a plain named window.
    const Row rows[] = {{"Internet Page", true, HyperlinkTarget::IFrame},
                        {"Site Page", false, HyperlinkTarget::Named}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        WebHyperlinkSetup dialog(&document, document.GetSpread(1), 0);
        ASSERT_TRUE(dialog.InitDialog());
        Selected<WebHyperlinkSetupPage>(dialog, QString::fromLatin1(row.kind));
        WebHyperlinkSetupBaseControls* panel = dialog.GetBaseControls();
        QComboBox* type = panel->GetTargetTypeCombo();
        type->setCurrentIndex(type->findData(int(HyperlinkTarget::Named)));
        QComboBox* names = panel->GetTargetNameCombo();
        EXPECT_EQ(names->findText(QStringLiteral("news")) >= 0, row.offered);
        names->setEditText(QStringLiteral("news"));
        std::unique_ptr<Hyperlink> link = Confirm(dialog);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->m_Target.GetTargetType(), row.type);
        EXPECT_EQ(link->m_Target.GetTargetName(), CString(u"news"));
    }
}

// What the site folder chooser was given last, and the name it gives.
struct ChooserScript
{
    QString Proposed;
    QString Allowed;
    QString Prompt;
};
// Leads from a request object that is registered and looked up by class name back to the running
// test. While it is null the chooser answers false. It points at a local of the test, so it must
// be cleared before that goes out of scope.
ChooserScript* g_chooser = nullptr;

// The export options request under the program's name for it: its folder
// chooser names the file as the user would.
class ScriptedExportOptionsRequest : public CObject, public IWebExportOptionsDlg
{
    // Gives the class the runtime record, with creation by it, that the registration below copies.
    DECLARE_DYNCREATE(ScriptedExportOptionsRequest)
public:
    bool EditImageExportOptions(DornelDoc*, WebExportInfo&, const CString&, QWidget*) override { return false; }
    bool EditRolloverState(DornelDoc*, DrawObject*, int, WebExportInfo&, const CString&, QWidget*) override
    {
        return false;
    }
    // Notes what it was asked, then gives a constant name and true, as if the user had picked it.
    bool ChooseOutputFile(DornelDoc*, WebOutputFile& output, const CString& proposed, const CString& allowed,
                          const CString&, const CString& prompt, QWidget*) override
    {
        if (!g_chooser)
            return false;
        *g_chooser = {proposed.ToQString(), allowed.ToQString(), prompt.ToQString()};
        output.SetExplicitName(CString(u"chosen-name"));
        return true;
    }
};
IMPLEMENT_DYNCREATE(ScriptedExportOptionsRequest, CObject)

void RegisterScriptedExportOptions()
{
    // A copy of the class record that differs in name alone, so a lookup of
    // "WebExportOptionsRequest" finds this class. It is static because its address is registered
    // and has to stay valid after the function returns; the lambda runs on the first call only.
    static const CRuntimeClass named = [] {
        CRuntimeClass cls = *RUNTIME_CLASS(ScriptedExportOptionsRequest);
        cls.m_lpszClassName = "WebExportOptionsRequest";
        return cls;
    }();
    CRuntimeClass::Register(&named);
}

// "E&xport Options..." on the File and Picture pages asks the site folder
// chooser, when the program has one, for the name the file is published
// under; the link keeps it and the button's tip shows it.
TEST(WebHyperlinkSetupPages, ExportOptionsNameThePublishedFile)
{
    HyperlinkDialogFixture site;
    const QString file = site.MakeFile(QStringLiteral("Spring Brochure.pdf"), QByteArray("%PDF-1.4"));
    // Nothing here undoes the registration, so the switched-off button can be seen only before it.
    // On a repeated run, or in a program that already has a chooser, this part is skipped.
    if (!CRuntimeClass::FromName("WebExportOptionsRequest")) {
        WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
        ASSERT_TRUE(dialog.InitDialog());
        auto* page = Selected<WebHyperlinkSetupDiskFile>(dialog, QStringLiteral("File"));
        EXPECT_FALSE(page->GetExportOptionsButton()->isEnabled()) << "no chooser, no button";
    }
    RegisterScriptedExportOptions();
    ChooserScript chooser;
    g_chooser = &chooser;
    {
        WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
        ASSERT_TRUE(dialog.InitDialog());
        auto* page = Selected<WebHyperlinkSetupDiskFile>(dialog, QStringLiteral("File"));
        Type(page->GetPathCombo(), file);
        ASSERT_TRUE(page->GetExportOptionsButton()->isEnabled());
        // By now the class is registered and g_chooser set. The click calls ChooseOutputFile
        // before it returns, so the notes can be read straight after it.
        page->GetExportOptionsButton()->click();
        EXPECT_EQ(chooser.Proposed, QStringLiteral("Spring Brochure.pdf"));
        EXPECT_EQ(chooser.Allowed, QString()) << "the file keeps its extension";
        EXPECT_EQ(chooser.Prompt, QStringLiteral("Choose the website name and path of the linked file:"));
        EXPECT_TRUE(page->GetExportOptionsButton()->toolTip().contains(QStringLiteral("chosen-name")));
        std::unique_ptr<Hyperlink> link = Confirm(dialog);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->GetOutputFile().GetName(), CString(u"chosen-name"));
    }
    WebHyperlinkSetup dialog(&site.GetDocument(), nullptr, 0);
    // The test never creates this picture: the page is confirmed with the path alone.
    dialog.AddImagePage(CString(u"/pictures/Shop Front.TIF"));
    ASSERT_TRUE(dialog.InitDialog());
    auto* page = Selected<WebHyperlinkSetupImage>(dialog, QStringLiteral("Picture"));
    ASSERT_TRUE(page->GetExportOptionsButton()->isEnabled());
    page->GetExportOptionsButton()->click();
    // The path is cut to the file name, and ".TIF" keeps its capitals although the allowed list is
    // in lower case.
    EXPECT_EQ(chooser.Proposed, QStringLiteral("Shop Front.TIF"));
    EXPECT_EQ(chooser.Allowed, QStringLiteral("png;gif;jpg;jpeg;tif"));
    std::unique_ptr<Hyperlink> link = Confirm(dialog);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetOutputFile().GetName(), CString(u"chosen-name"));
    // chooser is about to go out of scope, while the class stays registered and would still write
    // through the pointer.
    g_chooser = nullptr;
}

} // namespace
