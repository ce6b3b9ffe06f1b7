// A site edited in the Site Manager and then published: what the lists
// changed is where the published pages stand and where their links lead.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>

#include "SiteManagerSite.h"
#include "document/text/StoryRoot.h"
#include "import/DNFilterManager.h"
#include "model/ModelServices.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/settings/WebBackgroundInfo.h"
#include "platform/gdi/DocResource.h"
#include "platform/ui/services/FileDialogService.h"
#include "model/Hyperlink.h"
#include "model/text/WebGlyphAnchor.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/webinfo/AnchorInfo.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/ui/services/DialogService.h"
#include "support/TempDir.h"
#include "support/web/HtmlValidation.h"
#include "support/web/SitePublish.h"
#include "web/publish/ui/WebFileTreeCtrl.h"
#include "web/publish/ui/WebNewFolderDlg.h"
#include "web/sitemanager/ui/WebHyperlinkManagerSearchReplaceDlg.h"
#include "web/sitemanager/ui/WebMultiplePageBrowserDlg.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerNaming.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerNamingListCtrl.h"
#include "web/sitemanager/ui/WebSinglePageBrowserDlg.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerBackground.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerBackgroundListCtrl.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerGeneral.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerGeneralListCtrl.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSound.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerSoundListCtrl.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/WebSiteManagerAnchor.h"
#include "web/sitemanager/ui/WebSiteManagerAnchorListCtrl.h"
#include "web/sitemanager/ui/WebSiteManagerAnchorRenameDlg.h"
#include "web/sitemanager/ui/WebSiteManagerHyperlink.h"
#include "web/sitemanager/ui/WebSiteManagerHyperlinkListCtrl.h"
#include "web/sitemanager/ui/WebSiteManagerSearchReplaceResultsDlg.h"
#include "web/sitemanager/ui/LinkTypeComboEx.h"

namespace {

using Naming = WebPageManagerNamingListCtrl;
using Background = WebBaseManagerBackgroundListCtrl;

// A shape on the page that links to the other page, or with the setter
// to where it says.
void LinkShape(DornelDoc& document, Spread* from, Spread* to, int top,
               const std::function<void(Hyperlink&)>& set = {})
{
    // The target page is read only when no setter is given, so callers that link to an address may
    // pass null for it.
    auto* shape = new QuickShape;
    shape->SetSize(CSize(30000, 15000));
    auto* link = new Hyperlink;
    if (set)
        set(*link);
    else
        link->SetSitePage(document.GetSpreadIndex(to, false));
    shape->SetHyperlink(link);
    // Shapes are 15000 high, so two on one page at 20000 and 60000 do not overlap: the first ends
    // at 35000.
    shape->SetTransform(V2DLtGeneral(V2DLtTranslate(20000, top)));
    from->GetNextLayer()->AddObject(shape, true);
}

// The fixture's "Home", "About" and "Team".
std::array<Spread*, 3> FixturePages(SiteManagerSite& site)
{
    // A page that is not found comes back as null, which the callers assert against before using
    // any of the three.
    return {site.SpreadNamed(QStringLiteral("Home")), site.SpreadNamed(QStringLiteral("About")),
            site.SpreadNamed(QStringLiteral("Team"))};
}

// Every page of the site, published into a fresh folder below the given
// one, each valid HTML 4.01; the folder.
QString PublishValid(DornelDoc& document, TempDir& dir, const QString& name)
{
    const QString folder = dir.File(name);
    // These are EXPECT and not ASSERT because a fatal assertion needs a function that returns
    // void.
    EXPECT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(PublishSiteOnAllCores(document, folder));
    std::vector<CString> names;
    std::vector<CString> folders;
    // The two vectors run in parallel and are indexed by page. The folder part carries its own
    // trailing slash, so "company/" and "about-us.html" join by plain concatenation.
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
    // The dialog's remembered state is static and outlives a test, so it is cleared before the
    // first dialog opens.
    WebSiteManager::ResetRemembered();
    SiteManagerSite site(1);
    DornelDoc& document = site.GetDocument();
    ASSERT_EQ(document.GetNumPages(), 5);
    const auto [home, about, team] = FixturePages(site);
    ASSERT_TRUE(home && about && team);
    LinkShape(document, home, about, 20000);
    LinkShape(document, home, team, 60000);
    LinkShape(document, team, home, 20000);
    // The indices identify the pages from here on. The test changes names and folders but not the
    // page order, so they hold through the edits and the Undo.
    const int aboutIndex = document.GetSpreadIndex(about, false);
    const int teamIndex = document.GetSpreadIndex(team, false);
    const CString aboutBefore = document.GetPageFileName(aboutIndex);
    const CString teamBefore = document.GetPageFileName(teamIndex);
    // Taken after the links are placed, so the later counts cover just what the dialog adds.
    const int steps = site.UndoCount();
    {
        WebSiteManager dialog(&document, nullptr, 0, 1);
        dialog.InitDialog();
        dialog.show();
        QApplication::processEvents();
        // The cast relies on the dialog having opened on the Naming page, which the last
        // constructor argument selects.
        Naming& list = *static_cast<WebPageManagerNaming*>(dialog.GetCurrentPage())->GetNamingList();
        // Rows need not stand in page order, so a page is looked up through its spread each time.
        // -1 means that no row shows it.
        const auto rowOf = [&](int page) {
            for (int row = 0; row < list.GetRowCount(false); ++row)
                if (document.GetSpreadIndex(list.GetRowSpread(row), false) == page)
                    return row;
            return -1;
        };
        // The fatal assertions inside leave this lambda and not the test; the file name checks
        // further down would then report the failed rename.
        const auto rename = [&](int page, const QString& name) {
            const int row = rowOf(page);
            ASSERT_GE(row, 0);
            // The click starts in-place editing in that row, and the button message sent below
            // acts on the row being edited.
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetCellRect(row, Naming::FileColumn).center());
            ASSERT_EQ(list.GetEditRow(), row);
            // The answer has to be queued before the message is sent, because the chooser opens
            // and is answered inside that call.
            ScriptedDialogs script;
            script.AnswerOK([&](QWidget& window) {
                dynamic_cast<WebSinglePageBrowserDlg&>(window).GetNameEdit()->setText(name);
            });
            list.OnDialogChangeMsg(WebToolsListCtrl::InPlaceButtonId, nullptr);
            // Nothing left in the script proves that the chooser really opened.
            EXPECT_EQ(script.GetRemaining(), 0);
        };
        rename(aboutIndex, QStringLiteral("about-us.html"));
        rename(teamIndex, QStringLiteral("our-team.html"));

        // All ticks are cleared first, so whatever the list began with, About and Team are the two
        // rows the footer acts on.
        for (int row = 0; row < list.GetRowCount(false); ++row)
            list.GetRowCells(row)[Naming::TickColumn].value = 0;
        for (int page : {aboutIndex, teamIndex})
            list.GetRowCells(rowOf(page))[Naming::TickColumn].value = 1;
        // The two answers nest. The chooser takes the first, and its New Folder click opens the
        // second dialog, which takes the next answer. The folder therefore exists when click()
        // returns, and the chooser's callback can go on to select it.
        ScriptedDialogs script;
        script.AnswerOK([&](QWidget& window) {
            auto& chooser = dynamic_cast<WebMultiplePageBrowserDlg&>(window);
            // The root is selected first so that the new folder is made directly below it.
            chooser.GetTree()->setCurrentItem(chooser.GetTree()->FindFolderItem(document.GetWebRootDir()));
            chooser.GetNewFolderButton()->click();
            WebSiteDirectory* made = document.GetWebRootDir()->FindChild(CString(u"company"));
            ASSERT_TRUE(made) << "New Folder makes the folder at once";
            // The folder that is current when the chooser is accepted is where the ticked pages
            // go.
            chooser.GetTree()->setCurrentItem(chooser.GetTree()->FindFolderItem(made));
        });
        script.AnswerOK([](QWidget& window) {
            dynamic_cast<WebNewFolderDlg&>(window).GetNameEdit()->setText(QStringLiteral("company"));
        });
        // The column number serves as the id of the footer control, so this is the footer's button
        // of the file column.
        list.OnDialogChangeMsg(Naming::FileColumn, nullptr);
        EXPECT_EQ(script.GetRemaining(), 0);
        EXPECT_EQ(site.UndoCount(), steps + 1) << "only the folder so far; the names wait for the page to be left";
        // Closing leaves the Naming page, and that is when the pending names and the move are
        // written to the document.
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
    // The published paths and links below are spelled out with this folder, so a different path
    // stops the test here.
    ASSERT_EQ(companyPath, u"company/");
    const QByteArray aboutPage = ReadAll(QDir(out).filePath(QStringLiteral("company/about-us.html")));
    const QByteArray teamPage = ReadAll(QDir(out).filePath(QStringLiteral("company/our-team.html")));
    ASSERT_FALSE(aboutPage.isEmpty()) << "About stands in the folder under its new name";
    ASSERT_FALSE(teamPage.isEmpty());
    // Page 0 is taken to be Home, the page that was given the links to About and Team.
    const QByteArray homePage = ReadAll(QDir(out).filePath(document.GetPageFileName(0).ToQString()));
    EXPECT_TRUE(homePage.contains("href=\"company/about-us.html\"")) << homePage.toStdString();
    EXPECT_TRUE(homePage.contains("href=\"company/our-team.html\""));
    // Team now stands one level down, so a relative link to a page in the root has to start with
    // "../".
    EXPECT_TRUE(teamPage.contains("href=\"../" + document.GetPageFileName(0).ToQString().toUtf8() + "\""))
        << "Team's link leads back out of the folder";

    // One Undo takes back the names and the move together. The folder's own step stays done, so
    // the folder is still in the document but holds neither page.
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_EQ(document.GetPageFileName(aboutIndex), aboutBefore);
    EXPECT_EQ(document.GetPageFileName(teamIndex), teamBefore);
    // A second output folder is used, so files left from the first publishing cannot satisfy or
    // spoil the checks below.
    const QString undone = PublishValid(document, dir, QStringLiteral("undone"));
    EXPECT_TRUE(QFile::exists(QDir(undone).filePath(aboutBefore.ToQString())));
    EXPECT_FALSE(QFile::exists(QDir(undone).filePath(QStringLiteral("company/about-us.html"))));
    EXPECT_TRUE(ReadAll(QDir(undone).filePath(document.GetPageFileName(0).ToQString()))
                    .contains("href=\"" + aboutBefore.ToQString().toUtf8() + "\""));
}

namespace {

// Frames are given the provider's address, so it is static and outlives every document that uses
// it.
Story::FixedMetricsFontProvider& Fonts()
{
    static Story::FixedMetricsFontProvider fonts;
    return fonts;
}

// A frame of text on the page that starts with the text anchor.
void AddAnchoredText(DornelDoc& document, Spread* spread, const char16_t* anchor)
{
    auto* frame = new Frame;
    frame->SetSize(CSize(200000, 60000));
    frame->SetTransform(V2DLtGeneral(V2DLtTranslate(50000, 100000)));
    spread->GetNextLayer()->AddObject(frame, true);
    frame->AttachStoryLayout(&document.GetTextRoot(), nullptr);
    frame->SetColumnCount(1);
    frame->GetFrameLayout()->SetFontProvider(&Fonts());
    // The text has to be in place before the anchor goes in, because the anchor glyph borrows the
    // attributes of the character at offset 0.
    frame->SetText(CString(u"Welcome to the page"));
    Story::CStory* story = frame->GetStory(0);
    // The anchor is a glyph of the story itself, so it moves with the text. Inserted at 0, it
    // stands before the "W".
    story->Insert(0, {Story::CLogGlyphState(
                         Kernel::CPtr<const Story::CGlyph>(new WebGlyphAnchor(anchor, AnchorInfo())),
                         Kernel::CPtr<const Story::CGlyphAtts>(story->GetState(0).GetAtts()))});
}

} // namespace

// Six pages. On the Anchor page the user renames the anchor two pages link
// to; on the Hyperlink page a link target is replaced in the ticked rows;
// then Close. Each page's edits are one step. Published, the anchor and the
// links to it carry the new name, the ticked links the new address and the
// unticked one the old, every page valid; Undo takes each page's edits back.
TEST(SiteManagerEndToEnd, AnAnchorRenamedAndALinkTargetReplacedArePublished)
{
    WebSiteManager::ResetRemembered();
    WebSiteManagerHyperlink::ResetRemembered();
    // This hands out a reference to a shared setting. It is off here because no scripted answer
    // waits for a results window when the replacement runs; the end of the test turns it on again.
    WebSiteManagerSearchReplaceResultsDlg::AlwaysShow() = false;
    SiteManagerSite site(2);
    DornelDoc& document = site.GetDocument();
    ASSERT_EQ(document.GetNumPages(), 6);
    const auto [home, about, team] = FixturePages(site);
    ASSERT_TRUE(home && about && team);
    const int aboutIndex = document.GetSpreadIndex(about, false);
    AddAnchoredText(document, about, u"intro");
    // Two pages link to the anchor, so the rename has to reach links on more than one page.
    for (Spread* from : {home, team})
        LinkShape(document, from, about, 20000,
                  [&](Hyperlink& link) { link.SetAnchor(aboutIndex, CString(u"intro")); });
    // Three pages carry the same address. About's link is the control: it is left out of the
    // replacement and must come through unchanged.
    for (Spread* from : {home, team, about})
        LinkShape(document, from, nullptr, 60000,
                  [](Hyperlink& link) { link.SetURL(CString(u"http://old.example.org/news")); });
    const int steps = site.UndoCount();
    {
        WebSiteManager dialog(&document, nullptr, 0, 19);
        dialog.InitDialog();
        dialog.show();
        QApplication::processEvents();
        auto* anchors = static_cast<WebSiteManagerAnchor*>(dialog.GetCurrentPage())->GetAnchorList();
        // The loop below clears every tick and finds the anchor's row in one pass. -1 stays if no
        // row has the name, and the assertion after it stops the test.
        int intro = -1;
        for (int row = 0; row < anchors->GetRowCount(false); ++row) {
            anchors->GetRowCells(row)[WebSiteManagerAnchorListCtrl::PageColumn].value = 0;
            if (anchors->GetItemText(row, WebSiteManagerAnchorListCtrl::AnchorColumn) == CString(u"intro"))
                intro = row;
        }
        ASSERT_GE(intro, 0);
        // The rename works on the ticked rows, so this one tick limits it to the anchor under
        // test.
        anchors->GetRowCells(intro)[WebSiteManagerAnchorListCtrl::PageColumn].value = 1;
        {
            ScriptedDialogs script;
            script.AnswerOK([](QWidget& window) {
                auto& rename = static_cast<WebSiteManagerAnchorRenameDlg&>(window);
                rename.GetNameEdit()->setText(QStringLiteral("welcome"));
            });
            anchors->RenameCheckedAnchors();
        }
        // Switching pages leaves the Anchor page, which writes its edits; the step can be counted
        // only after this call.
        dialog.SelectPageById(WebSiteManagerHyperlink::kTemplateId);
        EXPECT_EQ(site.UndoCount(), steps + 1) << "the anchor page's step";
        auto* page = dynamic_cast<WebSiteManagerHyperlink*>(dialog.GetCurrentPage());
        ASSERT_TRUE(page);
        // The links of this test sit on shapes, not in text, so the list is switched to object
        // links. The events are run before the rows are read.
        page->GetKindCombo()->setCurrentIndex(WebSiteManagerHyperlinkListCtrl::ObjectLinks);
        QApplication::processEvents();
        WebSiteManagerHyperlinkListCtrl* links = page->GetHyperlinkList();
        // The address links of Home and Team ticked; About's is left.
        WebHyperlinkManagerSearchReplaceDlg replace(&document, links);
        // Rows are handed to the dialog directly, in place of ticking them in the list, and before
        // InitDialog is called.
        int ticked = 0;
        for (int row = 0; row < links->GetRowCount(false); ++row) {
            WebSiteManagerHyperlinkListCtrl::HyperlinkData* data = links->GetLinkData(row);
            // A row may have no data or no link, so both are checked before the type. The type
            // test leaves out the anchor links, which are on shapes as well.
            const bool address = data && data->Link() && data->Link()->GetType() == Hyperlink::InternetPage;
            if (address && data->spread != about) {
                replace.AddRow(data);
                ++ticked;
            }
        }
        // One link each from Home and Team; any other count would make the publishing checks below
        // meaningless.
        ASSERT_EQ(ticked, 2);
        replace.InitDialog();
        replace.GetLookInCombo()->setCurrentIndex(WebHyperlinkManagerSearchReplaceDlg::UrlLinks);
        replace.GetWholeWordBox()->setChecked(false);
        replace.GetFindCombo()->setEditText(QStringLiteral("old.example.org"));
        replace.GetReplaceCombo()->setEditText(QStringLiteral("new.example.org"));
        // The replacement is called directly; this dialog is never shown.
        replace.OnReplace();
        EXPECT_TRUE(replace.HasChanged());
        QTest::mouseClick(dialog.GetCloseButton(), Qt::LeftButton);
    }
    EXPECT_EQ(site.UndoCount(), steps + 2) << "then the hyperlink page's step";

    TempDir dir;
    const QString out = PublishValid(document, dir, QStringLiteral("edited"));
    std::vector<CString> names;
    std::vector<CString> folders;
    // Collected after the edits and used again after the Undo. This test changes anchors and
    // addresses but no file names, so the same entries fit both publishings.
    document.GetPageFileNames(names, &folders);
    const auto page = [&](Spread* spread) {
        const int index = document.GetSpreadIndex(spread, false);
        return ReadAll(QDir(out).filePath((folders[size_t(index)] + names[size_t(index)]).ToQString()));
    };
    EXPECT_TRUE(page(about).contains("<a name=\"welcome\"></a>")) << page(about).toStdString();
    // Looks for the bare word, so the old name may not survive anywhere in the page, neither as an
    // anchor nor in a link.
    EXPECT_FALSE(page(about).contains("intro"));
    for (Spread* from : {home, team}) {
        const QByteArray written = page(from);
        // The closing quote is part of the search, so a longer name that merely begins with
        // "welcome" would not pass.
        EXPECT_TRUE(written.contains("#welcome\"")) << written.toStdString();
        EXPECT_FALSE(written.contains("#intro"));
        EXPECT_TRUE(written.contains("http://new.example.org/news"));
        EXPECT_FALSE(written.contains("old.example.org"));
    }
    EXPECT_TRUE(page(about).contains("http://old.example.org/news")) << "an unticked row keeps its address";

    // Steps come back in reverse order: the first Undo restores the addresses, the second the
    // anchor's name and the links to it.
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    const QString undone = PublishValid(document, dir, QStringLiteral("undone"));
    const QByteArray homeUndone = ReadAll(QDir(undone).filePath((folders[0] + names[0]).ToQString()));
    EXPECT_TRUE(homeUndone.contains("#intro\""));
    EXPECT_TRUE(homeUndone.contains("http://old.example.org/news"));
    // Both settings are shared by the whole process, so they are put back for the tests that
    // follow.
    WebSiteManagerHyperlink::ResetRemembered();
    WebSiteManagerSearchReplaceResultsDlg::AlwaysShow() = true;
}

// Six pages. On the Page Properties page the user takes Home, About and
// Team off their master page; on the Background page Home, About and Team leave the
// scheme and take one picture from the footer; on the Sound page the same
// three take a sound; then Close. Each page's edits are one step.
// Published, the three pages show the picture and play the sound, the
// others neither, every page valid; Undo takes the sounds, then the
// pictures back.
TEST(SiteManagerEndToEnd, ABackgroundAndASoundSetForThreePagesArePublished)
{
    WebSiteManager::ResetRemembered();
    SiteManagerSite site(2);
    DornelDoc& document = site.GetDocument();
    ASSERT_EQ(document.GetNumPages(), 6);
    DNFilterManager filters;
    // The service is given the address of a local object, so the end of the test sets it back to
    // null before that object goes out of scope.
    ModelServices::SetFilterManager(&filters);
    // Lives in the scope of the whole test, so the source files are still on disk when the site is
    // published.
    TempDir files;
    const QString png = files.File(QStringLiteral("paper.png"));
    QImage tile(8, 8, QImage::Format_RGB32);
    // One flat colour lets a single pixel identify the picture later, and PNG is lossless, so the
    // exact value can be compared.
    tile.fill(qRgb(0xC0, 0x90, 0x30));
    ASSERT_TRUE(tile.save(png));
    const QString wav = files.File(QStringLiteral("chime.wav"));
    {
        QFile file(wav);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The contents need not be a playable sound; the test compares these bytes with the
        // published copy.
        file.write("RIFF....WAVEfmt chime");
    }
    const auto [home, about, team] = FixturePages(site);
    ASSERT_TRUE(home && about && team);
    const std::array<Spread*, 3> chosen{home, about, team};
    // Pages are compared by pointer, which does not depend on the order of the rows in each list.
    const auto isChosen = [&](Spread* spread) { return std::find(chosen.begin(), chosen.end(), spread) != chosen.end(); };
    const int steps = site.UndoCount();
    {
        WebSiteManager dialog(&document, nullptr, 0, 0);
        dialog.InitDialog();
        dialog.show();
        QApplication::processEvents();
        auto& general = *static_cast<WebPageManagerGeneral*>(dialog.GetCurrentPage())->GetGeneralList();
        for (int row = 0; row < general.GetRowCount(false); ++row) {
            if (!isChosen(general.GetRowSpread(row)))
                continue;
            CellState& master = general.GetRowCells(row)[WebPageManagerGeneralListCtrl::MasterColumn];
            // Entry 0 of the combo takes the page off its master page.
            master.comboSelection = 0;
            // The cell is written directly and not through the combo, so the mark that it was
            // edited has to be set by hand as well.
            master.modified = 1;
        }

        // Leaving the Page Properties page writes the master changes, so the Background page
        // starts from pages that are already off their master.
        dialog.SelectPageById(WebPageManagerBackground::kTemplateId);
        EXPECT_EQ(site.UndoCount(), steps + 1) << "the page properties' step";
        auto& backgrounds = *static_cast<WebPageManagerBackground*>(dialog.GetCurrentPage())->GetPageBackgroundList();
        // The assignment covers all rows, so it also clears ticks on pages that were not chosen.
        for (int row = 0; row < backgrounds.GetRowCount(false); ++row)
            backgrounds.GetRowCells(row)[Background::PageColumn].value = isChosen(backgrounds.GetRowSpread(row));
        // Sent as a change of the footer's box, so it applies to the ticked rows. The scheme is
        // turned off before the picture is turned on.
        backgrounds.OnCheckChangeMsg(Background::SchemeColumn, 0);
        {
            ScriptedFileDialogs chooser;
            // Turning the picture on asks for a file inside the call, so the path has to be queued
            // beforehand.
            chooser.AnswerPath(CString(png));
            backgrounds.OnCheckChangeMsg(Background::UsePictureColumn, 1);
            EXPECT_EQ(chooser.GetAsked().size(), 1u) << "asked once for the three rows";
        }
        // Compares two truth values per row: a chosen row must show the path, and any other row
        // must not.
        for (int row = 0; row < backgrounds.GetRowCount(false); ++row)
            EXPECT_EQ(backgrounds.GetItemText(row, Background::PictureFileColumn).ToQString() == png,
                      isChosen(backgrounds.GetRowSpread(row)))
                << row;

        dialog.SelectPageById(WebPageManagerSound::kTemplateId);
        EXPECT_EQ(site.UndoCount(), steps + 2) << "the background page's step";
        auto& sounds = *static_cast<WebPageManagerSound*>(dialog.GetCurrentPage())->GetSoundList();
        for (int row = 0; row < sounds.GetRowCount(false); ++row) {
            if (!isChosen(sounds.GetRowSpread(row)))
                continue;
            // The sound is switched on row by row, so ticks play no part on this page. As with the
            // master cell, the edit mark is set by hand.
            sounds.SwitchSound(row, true, CString(wav));
            sounds.GetRowCells(row)[WebPageManagerSoundListCtrl::SoundFileColumn].modified = 1;
        }
        // Closing writes the edits of the page that is still open, here the sounds.
        QTest::mouseClick(dialog.GetCloseButton(), Qt::LeftButton);
    }
    EXPECT_EQ(site.UndoCount(), steps + 3) << "then the sound page's step";

    TempDir dir;
    const QString out = PublishValid(document, dir, QStringLiteral("edited"));
    std::vector<CString> names;
    std::vector<CString> folders;
    document.GetPageFileNames(names, &folders);
    // Captures what stands between the parentheses: url(a/b.png) gives a/b.png.
    const QRegularExpression picture(QStringLiteral("background-image:url\\(([^)]+)\\)"));
    // Accepts any folder before the file name but no quote, so the match stays inside one
    // attribute.
    const QRegularExpression sound(QStringLiteral("src=\"([^\"]*chime\\.wav)\""));
    // Goes through all six pages, because the test also has to show that the three others have
    // neither picture nor sound.
    for (int index = 0; index < document.GetNumPages(); ++index) {
        Spread* spread = document.GetSpreadOfPage(index);
        const QString path = QDir(out).filePath((folders[size_t(index)] + names[size_t(index)]).ToQString());
        const QString written = QString::fromUtf8(ReadAll(path));
        // Adds the page's path to any failure reported in this round of the loop.
        SCOPED_TRACE(path.toStdString());
        const QRegularExpressionMatch shown = picture.match(written);
        const QRegularExpressionMatch played = sound.match(written);
        // Fatal on purpose: the captures read below exist only when the patterns matched.
        ASSERT_EQ(shown.hasMatch(), isChosen(spread)) << written.toStdString();
        ASSERT_EQ(played.hasMatch(), isChosen(spread));
        if (!isChosen(spread))
            continue;
        // Both lead to the copies published beside the pages.
        const QImage published(QDir(QFileInfo(path).path()).filePath(QUrl::fromPercentEncoding(shown.captured(1).toUtf8())));
        // The address in the style is resolved against the page's own folder after
        // percent-decoding, so a%20b.png is opened as "a b.png". A path that leads nowhere gives a
        // null image and fails here.
        ASSERT_FALSE(published.isNull()) << shown.captured(1).toStdString();
        EXPECT_EQ(published.pixel(4, 4), qRgb(0xC0, 0x90, 0x30));
        // Compared byte for byte, so the published sound must be an unchanged copy of the source
        // file.
        EXPECT_EQ(ReadAll(QDir(QFileInfo(path).path()).filePath(played.captured(1))),
                  QByteArray("RIFF....WAVEfmt chime"));
    }

    // The Sound page was written last, so its step is the first to come back.
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    for (Spread* spread : chosen)
        EXPECT_FALSE(spread->GetPageProperties()->GetSound().GetResource());
    // The second Undo takes back the Background page's step. The master change from the first page
    // stays done.
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    for (Spread* spread : chosen) {
        // A page without background information counts as having no picture, so null is accepted
        // here.
        const WebBackgroundInfo* background = spread->GetPageProperties()->GetBackgroundInfo();
        EXPECT_FALSE(background && background->GetImage());
    }
    // Has to happen while the local filter manager still exists, so the service does not keep its
    // address after the test.
    ModelServices::SetFilterManager(nullptr);
    WebSiteManager::ResetRemembered();
}
