// The Hyperlink page: the kind filters and their columns, widths kept per
// filter, in-place edits applied as one step, Delete, ticks kept over a
// refill; and the find-and-replace boxes of the link and text lists.
#include <gtest/gtest.h>

#include <QApplication>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "SiteManagerSite.h"
#include "dialogs/WebTreeComboEx.h"
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "dialogs/hyperlink/WebHyperlinkSetupInternetPage.h"
#include "document/text/StoryRoot.h"
#include "model/Hyperlink.h"
#include "model/docmodel/DocModel.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/shapes/HotSpot.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/visitors/ActiveIFrameVisitor.h"
#include "model/webinfo/WebPopupInfo.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"
#include "settings/AppAttributesMgr.h"
#include "support/TempDir.h"
#include "web/objects/IFrameObject.h"
#include "web/sitemanager/ui/LinkTypeComboEx.h"
#include "web/sitemanager/ui/WebHyperlinkManagerSearchReplaceDlg.h"
#include "web/sitemanager/ui/WebSiteManager.h"
#include "web/sitemanager/ui/WebSiteManagerHyperlink.h"
#include "web/sitemanager/ui/WebSiteManagerHyperlinkListCtrl.h"
#include "web/sitemanager/ui/WebSiteManagerSearchReplaceResultsDlg.h"
#include "web/sitemanager/ui/WebTextManagerSearchReplaceDlg.h"
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsHeaderCtrl.h"
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

namespace {

using Links = WebSiteManagerHyperlinkListCtrl;

// One provider serves all the frames of the run. A frame receives only a pointer to it, so the
// provider must not be a local of the test or of AddFrame.
Story::FixedMetricsFontProvider& Fonts()
{
    static Story::FixedMetricsFontProvider fonts;
    return fonts;
}

// Builds a text frame with its own story on the given spread and composes it at once, so a caller
// can go straight to GetStory(0). The returned pointer is for reading and editing: the frame now
// sits in a layer, and no test here deletes it.
Frame* AddFrame(DornelDoc& document, int spread, const char16_t* text)
{
    auto* frame = new Frame;
    frame->SetSize(CSize(200000, 100000));
    frame->SetTransform(V2DLtTranslate(50000, 100000));
    document.GetSpread(spread)->GetNextLayer()->AddObject(frame, true);
    frame->AttachStoryLayout(&document.GetTextRoot(), nullptr);
    frame->SetColumnCount(1);
    // The provider goes in before the text is set and composed, so the measuring rests on fixed
    // metrics and not on the fonts installed on the machine.
    frame->GetFrameLayout()->SetFontProvider(&Fonts());
    frame->SetText(CString(text));
    frame->Compose();
    return frame;
}

// The characters from..to of the frame's text link to the address.
void LinkText(Frame* frame, int from, int to, int type, const char16_t* target)
{
    // The end of the range is exclusive: in "read more here", from 5 to 9 covers exactly "more".
    // The command is run directly on a selection here, not handed to the document's command stack;
    // tests that count undo steps still clear the stack after this set-up.
    Kernel::CPtr<HyperLinkAttProxy> link(new HyperLinkAttProxy(type));
    link->SetString(CString(target));
    Story::CGlyphAttsDelta delta;
    // The delta takes a counted pointer to the same attribute that link holds, so nothing has to
    // be deleted by hand.
    delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(link.get()));
    Story::CStory* story = frame->GetStory(0);
    // from and to are plain text indexes; the story turns them into its own logical positions,
    // which is what a selection is made of.
    Story::CSelection selection(story->ToLogPos(from), story->ToLogPos(to));
    Story::CCmdApplyGlyphDelta command(&delta);
    command.Do(&selection);
    // The attribute was changed underneath an already composed frame, so the layout is thrown away
    // and built again.
    frame->Uncompose();
    frame->Compose();
}

// Gives the link attribute in force at a text index, or null when there is none, since the cast
// passes null through. Callers pass an index inside the linked range, such as 6 for a link over 5
// to 9, and ask again after each edit or Undo, because the story may by then hold another
// attribute object.
const Story::CHyperLinkAtt* TextLinkAt(Frame* frame, int at)
{
    Story::CStory* story = frame->GetStory(0);
    return dynamic_cast<const Story::CHyperLinkAtt*>(
        story->GetState(at).GetAtts()->Get(Story::GlyphAtt::HyperLink));
}

// The frame is left as constructed, without an ID and not switched to active. A test that wants it
// offered as a link target has to call SetActive and SetObjectID itself.
IFrameObject* AddIFrame(DornelDoc& document, int spread)
{
    auto* frame = new IFrameObject;
    frame->SetSize(CSize(100000, 100000));
    document.GetSpread(spread)->GetNextLayer()->AddObject(frame, true);
    return frame;
}

// Only Email is told apart: a call with another type value still ends in SetURL. Give each link of
// a test its own address, because rows are later found by their Linked To text.
HotSpot* AddSpot(DornelDoc& document, int spread, const char16_t* url, int type = Hyperlink::InternetPage)
{
    auto* spot = new HotSpot;
    document.GetSpread(spread)->GetNextLayer()->AddObject(spot, true);
    auto* link = new Hyperlink;
    if (type == Hyperlink::Email)
        link->SetEmail(CString(url));
    else
        link->SetURL(CString(url));
    spot->SetHyperlink(link);
    return spot;
}

// The site tree's first off-site link.
WebTreeExternalLink* FirstOffsiteLink(DornelDoc& document)
{
    WebTreeExternalLink* offsite = nullptr;
    // Depth-first walk over siblings and their children. It is a std::function because the lambda
    // has to call itself by name. A failed cast stores null again, which does no harm, as the loop
    // only runs while nothing has been found; after a hit the call for the children returns at
    // once.
    std::function<void(Tree*)> find = [&](Tree* node) {
        for (; node && !offsite; node = node->GetNextSibling()) {
            offsite = dynamic_cast<WebTreeExternalLink*>(node);
            find(node->GetFirstChild());
        }
    };
    // The result stays null for a tree without such a link, so callers assert on it before use.
    find(document.GetFirstSiteNode());
    return offsite;
}

// Opens the Site Manager on a test site and holds it open for the life of the object. Tests drive
// it through Kind, EditCell and Leave, then read the rows through list and the outcome from the
// document.
struct OpenPage
{
    explicit OpenPage(SiteManagerSite& site) : document(site.GetDocument()), dialog(&document, nullptr, 0, 14)
    {
        // The dialog is set up, given a generous size and shown before anything is read: EditCell
        // clicks on real cell rectangles, and an editor counts as open only when it is visible.
        dialog.InitDialog();
        dialog.resize(1900, 700);
        dialog.show();
        QApplication::processEvents();
        // If the dialog comes up on another page the cast gives null, and list is then null too.
        // That is why many tests assert on page or list before they call a helper.
        page = dynamic_cast<WebSiteManagerHyperlink*>(dialog.GetCurrentPage());
        list = page ? page->GetHyperlinkList() : nullptr;
    }
    // Goes through the combo as a user would, which relies on the combo's entries standing in the
    // order of the kind constants. Pending events are run so that the rows and columns read next
    // belong to the new filter.
    void Kind(int kind)
    {
        page->GetKindCombo()->setCurrentIndex(kind);
        QApplication::processEvents();
    }
    // Walks the list's current column count, so comparing the result with an expected list checks
    // the number of columns as well as their names and order.
    QStringList Headings() const
    {
        QStringList headings;
        for (int column = 0; column < list->GetColumnCount(); ++column)
            headings << list->GetHeader()->GetHeadingText(column).ToQString();
        return headings;
    }
    int RowOf(const QString& linkedTo) const
    {
        // Passing false counts the real rows only; the blank filler rows at the end are left out.
        for (int row = 0; row < list->GetRowCount(false); ++row)
            if (list->GetItemText(row, Links::LinkedToColumn).ToQString() == linkedTo)
                return row;
        return -1;
    }
    // Showing another page is what makes the Hyperlink page hand its pending edits to the
    // document. The dialog itself stays open, so a test can come back with SelectPageById.
    void Leave() { dialog.SelectPageById(20657); }
    // Types into the cell's in-place edit, as the user does.
    void EditCell(int row, int column, const QString& text)
    {
        // The cell is found by its rectangle in the list's viewport and clicked in the middle. Row
        // and column are therefore positions under the current filter.
        const QRect cell = list->GetCellRect(row, column);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QApplication::processEvents();
        // A cell that opens no editor is passed over silently; the test notices it only because
        // the expected value does not appear.
        if (QLineEdit* edit = list->GetInPlaceEdit(); edit && edit->isVisible())
            edit->setText(text);
        // Text put into the editor is not yet in the row. Committing runs the list's own checks,
        // such as the one-character rule for access keys, and stores the value if it passes.
        list->CommitEditors();
    }
    // Must stay declared before dialog: members are initialised in the order of declaration, and
    // the dialog's constructor is given the address of this reference's target.
    DornelDoc& document;
    WebSiteManager dialog;
    // Both pointers are only borrowed from the dialog and end with it.
    WebSiteManagerHyperlink* page = nullptr;
    Links* list = nullptr;
};

// Puts remembered, process-wide dialog state into a known condition. Declare it first in a test:
// it then runs before a dialog reads that state, and its destructor runs after the dialogs
// declared later are gone.
struct Reset
{
    Reset()
    {
        WebSiteManager::ResetRemembered();
        WebSiteManagerHyperlink::ResetRemembered();
        // These accessors return references to the stored values, hence the assignments. The
        // results box is off during a test and on again afterwards; Look in and whole word are set
        // only here, so a test that changes them leaves that to the next Reset.
        WebSiteManagerSearchReplaceResultsDlg::AlwaysShow() = false;
        WebHyperlinkManagerSearchReplaceDlg::StoredLookIn() = 0;
        WebHyperlinkManagerSearchReplaceDlg::StoredWholeWord() = true;
    }
    ~Reset()
    {
        WebSiteManagerHyperlink::ResetRemembered();
        WebSiteManagerSearchReplaceResultsDlg::AlwaysShow() = true;
    }
};

} // namespace

// Each kind filter shows its rows and its own columns after the common
// three; a width dragged in one filter comes back with that filter.
TEST(WebSiteManagerHyperlinkTest, KindFiltersShowTheirRowsAndColumns)
{
    Reset reset;
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    // The site already brings one off-site link in its tree. With this object link and the text
    // link below, All Links must show 1 + 1 + 1 = 3 rows.
    AddSpot(document, 1, u"http://www.example.org/");
    Frame* frame = AddFrame(document, 2, u"read more here");
    LinkText(frame, 5, 9, Story::GlyphHyperLink::Url, u"http://example.net/");
    OpenPage open(site);
    ASSERT_NE(open.list, nullptr);
    EXPECT_EQ(open.dialog.GetCurrentPage()->GetID(), WebSiteManagerHyperlink::kTemplateId);

    struct Row
    {
        int kind;
        int rows;
        QStringList headings;
    };
    const QStringList common = {"Page", "Hyperlink", "Linked To"};
    const QStringList targets = {"Target Type", "Target Name",    "Active Frame",
                                 "Use Popup",   "Popup Settings", "Access Key"};
    const Row rows[] = {
        {Links::AllLinks, 3, common},
        {Links::ObjectLinks, 1, common + targets},
        {Links::TextLinks, 1, common + targets + QStringList{"Title", "Standard Colors", "Underlined"}},
        {Links::DocumentFrames, 0, common + QStringList{"Active Document", "Show Border", "Scroll Bars"}},
        {Links::NavigationTree, 1,
         common + QStringList{"Target Type", "Target Name", "Active Frame Name", "Navigation"}},
    };
    // The filters are switched within one open dialog, so each pass also shows that the columns of
    // the filter before are gone and not merely added to.
    for (const Row& row : rows) {
        open.Kind(row.kind);
        EXPECT_EQ(open.list->GetKind(), row.kind);
        EXPECT_EQ(open.Headings(), row.headings) << row.kind;
        EXPECT_EQ(open.list->GetRowCount(false), row.rows) << row.kind;
    }
    open.Kind(Links::TextLinks);
    ASSERT_EQ(open.list->GetRowCount(false), 1);
    EXPECT_EQ(open.list->GetItemText(0, Links::HyperlinkColumn).ToQString(), QStringLiteral("Text \"more\""));
    EXPECT_EQ(open.list->GetItemText(0, Links::LinkedToColumn).ToQString(),
              QStringLiteral("URL: http://example.net/"));
    open.Kind(Links::NavigationTree);
    EXPECT_EQ(open.list->GetItemText(0, Links::PageColumn).ToQString(), QStringLiteral("Elsewhere"));

    // Widths are remembered per filter.
    open.Kind(Links::ObjectLinks);
    // 222 is simply a width other than the 150 that the same column has under Text Links. Reading
    // 150 there and 222 after going back shows that the two filters do not share a width.
    open.list->setColumnWidth(Links::TargetTypeColumn, 222);
    open.Kind(Links::TextLinks);
    EXPECT_EQ(open.list->columnWidth(Links::TargetTypeColumn), 150);
    open.Kind(Links::ObjectLinks);
    EXPECT_EQ(open.list->columnWidth(Links::TargetTypeColumn), 222);
}

// A link on a master page is listed under the master page's name, the one
// the other lists show, and sorts before the site's pages.
TEST(WebSiteManagerHyperlinkTest, AMasterPagesLinkNamesItsMasterPage)
{
    Reset reset;
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    // Built by hand because AddSpot reaches only the site's page spreads, while a master is
    // fetched with GetMasterSpread.
    auto* spot = new HotSpot;
    document.GetMasterSpread(0)->GetNextLayer()->AddObject(spot, true);
    auto* link = new Hyperlink;
    link->SetURL(CString(u"http://master.example.org/"));
    spot->SetHyperlink(link);
    AddSpot(document, 1, u"http://www.example.org/");
    OpenPage open(site);
    ASSERT_NE(open.list, nullptr);
    open.Kind(Links::ObjectLinks);
    const int row = open.RowOf(QStringLiteral("URL: http://master.example.org/"));
    ASSERT_GE(row, 0);
    const QString expected = document.GetDocModel()->GetMasterPageName(0, true).ToQString();
    // Without this check an empty name would match an empty cell and the comparison below would
    // prove nothing.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(open.list->GetItemText(row, Links::PageColumn).ToQString(), expected);
}

// A spread of two pages puts the page indexes behind the spread indexes:
// each link is still listed under the name of the page it lies on.
TEST(WebSiteManagerHyperlinkTest, LinksAfterASpreadOfTwoPagesNameTheirOwnPage)
{
    Reset reset;
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Spread* about = site.SpreadNamed(QStringLiteral("About"));
    ASSERT_NE(about, nullptr);
    // The second page is laid directly against the right edge of the first with the same width and
    // height, so the spread becomes a proper pair.
    const CRect first = about->GetPage(0)->GetRect();
    about->InsertPage(new Page(CRect(first.right, first.top, first.right + first.Width(), first.bottom)), nullptr,
                      -1);
    ASSERT_EQ(about->GetPageCount(), 2);
    // Each address carries its spread's index. From the spread after About onwards the page index
    // runs ahead: if About were spread 1 and the others had one page each, it would hold pages 1
    // and 2, and spread 2 would start at page 3. A list that mixed the two kinds of index would
    // show a neighbour's name.
    for (int spread = 0; spread < document.GetSpreadCount(); ++spread)
        AddSpot(document, spread, CString(QStringLiteral("http://example.org/%1").arg(spread)).GetString());
    OpenPage open(site);
    ASSERT_NE(open.list, nullptr);
    open.Kind(Links::ObjectLinks);
    for (int spread = 0; spread < document.GetSpreadCount(); ++spread) {
        const int row = open.RowOf(QStringLiteral("URL: http://example.org/%1").arg(spread));
        ASSERT_GE(row, 0) << spread;
        EXPECT_EQ(open.list->GetItemText(row, Links::PageColumn).ToQString(),
                  document.GetSpread(spread)->GetPageProperties()->GetPageName().ToQString())
            << spread;
    }
}

// The page filter names an unnamed page and an unnamed master as the lists
// do, never with an empty entry.
TEST(WebSiteManagerHyperlinkTest, ThePageFilterNamesUnnamedPagesAsTheListsDo)
{
    Reset reset;
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Spread* team = site.SpreadNamed(QStringLiteral("Team"));
    ASSERT_NE(team, nullptr);
    // The names are cleared before the dialog opens, as the filter takes its entries from the
    // document while the page is being set up.
    team->GetPageProperties()->SetPageName(CString());
    document.GetMasterSpread(0)->SetMasterSpreadName(CString());
    OpenPage open(site);
    ASSERT_NE(open.page, nullptr);
    QStringList entries;
    // Entries are trimmed, so leading spaces do not spoil the comparison and a name made of blanks
    // counts as empty.
    for (int i = 0; i < open.page->GetPageCombo()->count(); ++i)
        entries << open.page->GetPageCombo()->itemText(i).trimmed();
    EXPECT_FALSE(entries.contains(QString())) << entries.join(u'|').toStdString();
    EXPECT_TRUE(entries.contains(document.GetDocModel()->GetMasterPageName(0, true).ToQString()));
    // GetPageName wants a page index, so the spread is converted first. Taking the expected text
    // from the document ties the filter to the same substitute name that is used elsewhere for an
    // unnamed page.
    EXPECT_TRUE(entries.contains(document.GetPageName(document.GetDocModel()->GetFirstPageIndex(team)).ToQString()));
}

// Under "Web UI Show Pages As Filenames" the filter names the pages by
// their output files, as the lists do.
TEST(WebSiteManagerHyperlinkTest, ThePageFilterShowsFileNamesUnderTheSetting)
{
    Reset reset;
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    // This is an application setting, not one of the site, so it would carry over into later
    // tests. It is set before the page opens because the entries are built then.
    GetAppAttributes()->Set(CString(u"Web UI Show Pages As Filenames"), true);
    QStringList entries;
    {
        // The entries are copied out inside the block, so the dialog is gone before the setting is
        // switched back.
        OpenPage open(site);
        ASSERT_NE(open.page, nullptr);
        for (int i = 0; i < open.page->GetPageCombo()->count(); ++i)
            entries << open.page->GetPageCombo()->itemText(i).trimmed();
    }
    // Switched back ahead of the checks below, so that a failure among them does not leave it on
    // for other tests.
    GetAppAttributes()->Set(CString(u"Web UI Show Pages As Filenames"), false);
    const QString about = site.SpreadNamed(QStringLiteral("About"))->GetPageProperties()->GetOutputPath().ToQString();
    ASSERT_FALSE(about.isEmpty());
    EXPECT_TRUE(entries.contains(about)) << entries.join(u'|').toStdString();
    // The file name has to replace the page's name, not stand next to it.
    EXPECT_FALSE(entries.contains(u"About"_qs));
}

// A site without document frames: every Active Frame cell is disabled. An
// e-mail link has no target cells.
TEST(WebSiteManagerHyperlinkTest, CellEnablesFollowTheLink)
{
    Reset reset;
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    AddSpot(document, 1, u"http://example.org/");
    AddSpot(document, 1, u"someone@example.org", Hyperlink::Email);
    OpenPage open(site);
    open.Kind(Links::ObjectLinks);
    ASSERT_EQ(open.list->GetRowCount(false), 2);
    EXPECT_EQ(open.list->GetActiveFrameCount(), 0);
    const int url = open.RowOf(QStringLiteral("URL: http://example.org/"));
    const int mail = open.RowOf(QStringLiteral("Mail: someone@example.org"));
    ASSERT_GE(url, 0);
    ASSERT_GE(mail, 0);
    // A row's cells come as an array indexed by the column constants, one CellState for each
    // column.
    const CellState* urlCells = open.list->GetRowCells(url);
    const CellState* mailCells = open.list->GetRowCells(mail);
    EXPECT_EQ(urlCells[Links::ActiveFrameColumn].enabled, 0);
    EXPECT_EQ(urlCells[Links::TargetTypeColumn].enabled, 1);
    EXPECT_EQ(urlCells[Links::TargetNameColumn].enabled, 0) << "same window has no name";
    // The target columns lie side by side from Target Type to Popup Settings, so one loop covers
    // them. Access Key comes after the range and is not claimed to be disabled for mail links.
    for (int column = Links::TargetTypeColumn; column <= Links::PopupSettingsColumn; ++column)
        EXPECT_EQ(mailCells[column].enabled, 0) << column;
    EXPECT_EQ(open.list->GetItemText(url, Links::AccessKeyColumn).ToQString(),
              QStringLiteral("No Access Key"));
}

// An active document frame on another page is offered in a link's Active
// Frame cell, never on the frame's own page; the choice reaches the link
// when the page is left, and Undo takes it back.
TEST(WebSiteManagerHyperlinkTest, ActiveFramesOfOtherPagesAreOffered)
{
    Reset reset;
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    // The active frame lies on spread 2. The link on spread 1 may therefore target it, while the
    // link placed on spread 2 itself may not.
    IFrameObject* frame = AddIFrame(document, 2);
    frame->SetActive(true);
    frame->SetObjectID(CString(u"news"));
    // An inactive frame is no target.
    AddIFrame(document, 1)->SetObjectID(CString(u"still"));
    HotSpot* away = AddSpot(document, 1, u"http://example.org/");
    AddSpot(document, 2, u"http://example.net/");
    // Drops what the set-up left on the stack, so that the count of 1 after leaving can only be
    // the page's own step.
    document.GetCmdStack()->Clear();
    OpenPage open(site);
    open.Kind(Links::ObjectLinks);
    ASSERT_EQ(open.list->GetActiveFrameCount(), 1);
    const int awayRow = open.RowOf(QStringLiteral("URL: http://example.org/"));
    const int ownRow = open.RowOf(QStringLiteral("URL: http://example.net/"));
    ASSERT_GE(awayRow, 0);
    ASSERT_GE(ownRow, 0);
    EXPECT_EQ(open.list->GetRowCells(awayRow)[Links::ActiveFrameColumn].enabled, 1);

    const QString pageName = document.GetSpread(2)->GetPageProperties()->GetPageName().ToQString();
    struct Case
    {
        int row;
        QStringList offered;
    };
    // "None" comes first for both rows; frames follow as page name, " : " and object ID. The row
    // on the frame's own page is left with "None" alone.
    const Case cases[] = {{awayRow, {QStringLiteral("None"), pageName + QStringLiteral(" : news")}},
                          {ownRow, {QStringLiteral("None")}}};
    for (const Case& c : cases) {
        // The cell combos are shared by all rows, so a combo has to be filled for the row in
        // question before its entries mean anything.
        open.list->PrepareCombo(c.row, Links::ActiveFrameColumn);
        QStringList offered;
        for (int i = 0; i < open.list->GetCombo(1)->count(); ++i)
            offered << open.list->GetCombo(1)->itemText(i);
        EXPECT_EQ(offered, c.offered) << c.row;
    }

    // Filled again for the first row, because the last pass of the loop left the combo with the
    // other row's entries. Selection 1 below is then the entry after "None", the news frame.
    open.list->PrepareCombo(awayRow, Links::ActiveFrameColumn);
    CellState* cells = open.list->GetRowCells(awayRow);
    cells[Links::ActiveFrameColumn].comboSelection = 1;
    // Despite its name this call is also what takes the selection over into the row's link.
    // Setting comboSelection by itself only changes the cell.
    ASSERT_TRUE(open.list->CanApplyComboChange(awayRow, Links::ActiveFrameColumn, cells, false, nullptr));
    EXPECT_TRUE(away->GetHyperlink()->GetWindowTarget().GetActiveFrame().IsEmpty())
        << "nothing reaches the document before leaving";
    open.Leave();
    ASSERT_EQ(site.UndoCount(), 1);
    EXPECT_EQ(away->GetHyperlink()->GetWindowTarget().GetActiveFrame().ToQString(), QStringLiteral("news"));
    // The link stores the frame's ID and, apart from it, the spread number of the page the frame
    // lies on; both have to arrive.
    EXPECT_EQ(away->GetHyperlink()->GetWindowTarget().GetActiveFramePage(), document.GetSpread(2)->GetSpreadNumber());
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_TRUE(away->GetHyperlink()->GetWindowTarget().GetActiveFrame().IsEmpty());
}

// In-place edits stay in the rows until the page is left, then go to the
// document as one step; an access key must be one character.
TEST(WebSiteManagerHyperlinkTest, EditsAreOneStepWhenThePageIsLeft)
{
    Reset reset;
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    HotSpot* spot = AddSpot(document, 1, u"http://example.org/");
    Frame* frame = AddFrame(document, 2, u"read more here");
    LinkText(frame, 5, 9, Story::GlyphHyperLink::Url, u"http://example.net/");
    document.GetCmdStack()->Clear();
    OpenPage open(site);
    open.Kind(Links::ObjectLinks);
    // The row works on its own copy of the link, reached through data->Link(). The document's link
    // is checked separately through spot.
    Links::HyperlinkData* data = open.list->GetLinkData(0);
    ASSERT_NE(data, nullptr);

    struct Key
    {
        const char* typed;
        char16_t stored;
    };
    // The cases build on each other in one cell. "ab" is too long and is refused, two blanks trim
    // to nothing, " k " trims to one letter and is stored as a capital K, and "xy" is refused so
    // that K stays. Changing the order changes the expected values.
    const Key keys[] = {{"ab", 0}, {"  ", 0}, {" k ", u'K'}, {"xy", u'K'}};
    for (const Key& key : keys) {
        open.EditCell(0, Links::AccessKeyColumn, QString::fromLatin1(key.typed));
        EXPECT_EQ(data->Link()->m_cAccessKey, key.stored) << key.typed;
    }
    EXPECT_EQ(open.list->GetItemText(0, Links::AccessKeyColumn).ToQString(), QStringLiteral("K"));
    // Target type "New Window" from the cell combo.
    CellState* cells = open.list->GetRowCells(0);
    cells[Links::TargetTypeColumn].comboSelection = 1;
    ASSERT_TRUE(open.list->CanApplyComboChange(0, Links::TargetTypeColumn, cells, false, nullptr));
    EXPECT_EQ(open.list->GetRowCells(0)[Links::UsePopupColumn].enabled, 1) << "a new window may be a popup";
    EXPECT_EQ(spot->GetHyperlink()->m_cAccessKey, 0) << "nothing reaches the document before leaving";

    // The filter is switched while the access key and target edits are still pending. They must
    // outlive the refill, as the single undo step below has to hold the edits of both filters.
    open.Kind(Links::TextLinks);
    ASSERT_EQ(open.list->GetRowCount(false), 1);
    // The blanks around the title are there to be trimmed: "More" is what reaches the text link.
    open.EditCell(0, Links::TitleColumn, QStringLiteral("  More  "));
    cells = open.list->GetRowCells(0);
    // The fourth argument is the new tick value, here 0 for not underlined. The call stands in for
    // a click on the check box.
    open.list->OnCheckChanged(0, Links::UnderlinedColumn, cells, 0, false, true);
    EXPECT_EQ(TextLinkAt(frame, 6)->IsUnderlined(), true)
        << "the story's attribute is never changed in place";

    open.Leave();
    ASSERT_EQ(site.UndoCount(), 1);
    EXPECT_EQ(document.GetCmdStack()->GetUndoDescription(0, 200).ToQString(),
              QStringLiteral("Set Site Manager - Hyperlink"));
    EXPECT_EQ(spot->GetHyperlink()->m_cAccessKey, u'K');
    EXPECT_EQ(spot->GetHyperlink()->GetWindowTarget().GetTargetType(), HyperlinkTarget::New);
    // The title is read from the proxy type, so the plain attribute pointer has to be cast. A null
    // here would mean that the range lost its link or got another kind of attribute.
    const auto* text = dynamic_cast<const HyperLinkAttProxy*>(TextLinkAt(frame, 6));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_strTitle.ToQString(), QStringLiteral("More"));
    EXPECT_FALSE(text->IsUnderlined());
    // Changing the title and the underline replaces the attribute, so the address has to be
    // carried over into the new one.
    EXPECT_EQ(text->GetString().ToQString(), QStringLiteral("http://example.net/"));
    // A single Undo must take back the object's link and the text link together.
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_EQ(spot->GetHyperlink()->m_cAccessKey, 0);
    EXPECT_EQ(spot->GetHyperlink()->GetWindowTarget().GetTargetType(), HyperlinkTarget::Self);
    EXPECT_TRUE(TextLinkAt(frame, 6)->IsUnderlined());
}

// Close on the Hyperlink page applies the pending edits and ends the Site
// Manager.
TEST(WebSiteManagerHyperlinkTest, CloseAppliesAndEnds)
{
    Reset reset;
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Frame* frame = AddFrame(document, 2, u"read more here");
    // This link goes to a page index and not to an address, so the test also shows that the
    // underline cell is open for links within the site.
    LinkText(frame, 5, 9, Story::GlyphHyperLink::PageIndex, u"1");
    document.GetCmdStack()->Clear();
    OpenPage open(site);
    open.Kind(Links::TextLinks);
    ASSERT_EQ(open.list->GetRowCount(false), 1);
    CellState* cells = open.list->GetRowCells(0);
    ASSERT_EQ(cells[Links::UnderlinedColumn].enabled, 1);
    // Sets the cell and then reports the change, in the order a click on the box would have it.
    cells[Links::UnderlinedColumn].value = 0;
    open.list->OnCheckChanged(0, Links::UnderlinedColumn, cells, 0, false, true);
    // A click on the real button, with no Leave before it: closing has to apply the pending edit
    // by itself.
    open.dialog.GetCloseButton()->click();
    QApplication::processEvents();
    EXPECT_FALSE(open.dialog.isVisible()) << "Close ends the Site Manager";
    EXPECT_EQ(site.UndoCount(), 1);
    EXPECT_FALSE(TextLinkAt(frame, 6)->IsUnderlined());
}

// Delete takes the row out at once; leaving the page removes the link and
// Undo brings it back. Ticks survive leaving and a new link.
TEST(WebSiteManagerHyperlinkTest, DeleteAndTicksOverARefill)
{
    Reset reset;
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    HotSpot* first = AddSpot(document, 1, u"http://one.example/");
    AddSpot(document, 1, u"http://two.example/");
    document.GetCmdStack()->Clear();
    {
        OpenPage open(site);
        open.Kind(Links::ObjectLinks);
        ASSERT_EQ(open.list->GetRowCount(false), 2);
        // Takes the row index, so the address is looked up at the moment of the call. Only the row
        // goes; the object's link is still there until the page is left.
        open.list->DeleteLink(open.RowOf(QStringLiteral("URL: http://one.example/")));
        EXPECT_EQ(open.list->GetRowCount(false), 1);
        EXPECT_EQ(open.RowOf(QStringLiteral("URL: http://one.example/")), -1);
        EXPECT_NE(first->GetHyperlink(), nullptr);
        open.Leave();
        EXPECT_EQ(first->GetHyperlink(), nullptr);
        ASSERT_TRUE(document.GetCmdStack()->Undo());
        ASSERT_NE(first->GetHyperlink(), nullptr);
        EXPECT_EQ(first->GetHyperlink()->GetURL().ToQString(), QStringLiteral("http://one.example/"));
    }
    // A second dialog on the same site, after Undo has put the deleted link back, so the list
    // starts with both links again.
    OpenPage open(site);
    open.Kind(Links::ObjectLinks);
    const int two = open.RowOf(QStringLiteral("URL: http://two.example/"));
    ASSERT_GE(two, 0);
    // A row's tick is kept as the value of its Page cell.
    open.list->GetRowCells(two)[Links::PageColumn].value = 1;
    open.Leave();
    // Added while another page is showing, so the return has to rebuild the rows. Ticks that were
    // kept by row number could now land on another link.
    AddSpot(document, 1, u"http://three.example/");
    open.dialog.SelectPageById(WebSiteManagerHyperlink::kTemplateId);
    QApplication::processEvents();
    ASSERT_EQ(open.list->GetRowCount(false), 3);
    // Checks both directions: the row of "two" is ticked again, and neither the old neighbour nor
    // the newly added link is.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(open.list->IsRowTicked(row),
                  open.list->GetItemText(row, Links::LinkedToColumn).ToQString() ==
                      QStringLiteral("URL: http://two.example/"))
            << row;
}

namespace {

// Chooses the kind in the hyperlink dialog's tree.
void PickKind(QWidget& window, const QString& kind)
{
    // The cast is to a reference, so it throws if the scripted window is not the hyperlink dialog,
    // instead of going on with the wrong one.
    auto& dialog = dynamic_cast<WebHyperlinkSetup&>(window);
    // The kinds are the children of the tree's first top-level item. A text that matches none of
    // them leaves the current item as it was.
    QTreeWidgetItem* root = dialog.GetTree()->topLevelItem(0);
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->text(0) == kind)
            dialog.GetTree()->setCurrentItem(root->child(i));
}

} // namespace

// Modify opens the hyperlink dialog on the row's link through the dialog
// service: OK takes the new link into the row, applied when the page is
// left; "No Hyperlink" takes the row out as Delete does. Deleting an
// off-site link's row leaves the node in the site tree with its target
// cleared.
TEST(WebSiteManagerHyperlinkTest, ModifyThroughTheDialogAndOffsiteDelete)
{
    Reset reset;
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    HotSpot* spot = AddSpot(document, 1, u"http://old.example/");
    document.GetCmdStack()->Clear();
    OpenPage open(site);
    open.Kind(Links::ObjectLinks);
    ASSERT_EQ(open.list->GetRowCount(false), 1);
    {
        // The answer is queued before ModifyLink opens the dialog, and the block limits the script
        // to this one call.
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([](QWidget& window) {
            // The kind must be picked first, because GetSelectedPage returns the page of whatever
            // is current in the tree.
            PickKind(window, QStringLiteral("Internet Page"));
            auto* page = dynamic_cast<WebHyperlinkSetupInternetPage*>(
                dynamic_cast<WebHyperlinkSetup&>(window).GetSelectedPage());
            // Inside the lambda a failed ASSERT returns from the lambda only; the test itself
            // carries on after ModifyLink.
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->GetUrlCombo()->currentText(), QStringLiteral("http://old.example/"))
                << "the row's link";
            page->GetUrlCombo()->setEditText(QStringLiteral("http://new.example/"));
        });
        open.list->ModifyLink(0);
        // Nothing left in the queue proves that the dialog really was opened and answered.
        EXPECT_EQ(dialogs.GetRemaining(), 0);
    }
    EXPECT_EQ(open.list->GetItemText(0, Links::LinkedToColumn).ToQString(),
              QStringLiteral("URL: http://new.example/"));
    // The row already shows the new address while the document keeps the old one, since the page
    // has not been left.
    EXPECT_EQ(spot->GetHyperlink()->GetURL().ToQString(), QStringLiteral("http://old.example/"));
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel();
        open.list->ModifyLink(0);
    }
    EXPECT_EQ(open.list->GetItemText(0, Links::LinkedToColumn).ToQString(),
              QStringLiteral("URL: http://new.example/"))
        << "Cancel changes nothing";

    open.Kind(Links::NavigationTree);
    ASSERT_EQ(open.list->GetRowCount(false), 1);
    // The object link's change is still waiting at this point, so the step made on leaving holds a
    // changed link and a cleared tree node at once.
    open.list->DeleteLink(0);
    EXPECT_EQ(open.list->GetRowCount(false), 0);
    open.Leave();
    EXPECT_EQ(site.UndoCount(), 1);
    EXPECT_EQ(spot->GetHyperlink()->GetURL().ToQString(), QStringLiteral("http://new.example/"));
    WebTreeExternalLink* offsite = FirstOffsiteLink(document);
    ASSERT_NE(offsite, nullptr) << "the node stays in the tree";
    ASSERT_NE(offsite->GetHyperlink(), nullptr);
    // A tree node keeps a Hyperlink object whose type is NoLink. An object on a page loses its
    // link altogether, which is why the last check of this test expects null.
    EXPECT_EQ(offsite->GetHyperlink()->GetType(), Hyperlink::NoLink);
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_EQ(spot->GetHyperlink()->GetURL().ToQString(), QStringLiteral("http://old.example/"));
    EXPECT_EQ(offsite->GetHyperlink()->GetURL().ToQString(), QStringLiteral("http://example.com/"));

    // "No Hyperlink" in the dialog removes the row.
    open.dialog.SelectPageById(WebSiteManagerHyperlink::kTemplateId);
    // After the Undo the list is taken afresh from the document, so the object's row is back with
    // its old address.
    open.Kind(Links::ObjectLinks);
    ASSERT_EQ(open.list->GetRowCount(false), 1);
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([](QWidget& window) { PickKind(window, QStringLiteral("No Hyperlink")); });
        open.list->ModifyLink(0);
    }
    EXPECT_EQ(open.list->GetRowCount(false), 0);
    open.Leave();
    EXPECT_EQ(spot->GetHyperlink(), nullptr);
}

// A document frame's options are edited on a copy and go to the frame as
// one edit of the object when the page is left.
TEST(WebSiteManagerHyperlinkTest, DocumentFrameOptionsEditACopy)
{
    Reset reset;
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    IFrameObject* frame = AddIFrame(document, 1);
    auto* link = new Hyperlink;
    link->SetSitePage(2);
    frame->SetHyperlink(link);
    // Both options get known starting values that differ from the ones chosen below, so that the
    // edit and its Undo can each be seen.
    frame->SetBorder(true);
    frame->SetScrollingType(0);
    document.GetCmdStack()->Clear();
    OpenPage open(site);
    open.Kind(Links::DocumentFrames);
    ASSERT_EQ(open.list->GetRowCount(false), 1);
    CellState* cells = open.list->GetRowCells(0);
    EXPECT_EQ(cells[Links::ShowBorderColumn].value, 1);
    EXPECT_EQ(open.list->GetItemText(0, Links::ScrollBarsColumn).ToQString(), QStringLiteral("Auto"));
    cells[Links::ShowBorderColumn].value = 0;
    open.list->OnCheckChanged(0, Links::ShowBorderColumn, cells, 0, false, true);
    // For this column the position in the combo is the scrolling type itself: entry 0 reads "Auto"
    // and entry 2 ends up as type 2.
    cells[Links::ScrollBarsColumn].comboSelection = 2;
    ASSERT_TRUE(open.list->CanApplyComboChange(0, Links::ScrollBarsColumn, cells, false, nullptr));
    EXPECT_TRUE(frame->GetBorder()) << "the frame waits for the page to be left";
    open.Leave();
    EXPECT_EQ(site.UndoCount(), 1);
    EXPECT_FALSE(frame->GetBorder());
    EXPECT_EQ(frame->GetScrollingType(), 2);
    ASSERT_NE(frame->GetHyperlink(), nullptr);
    // The edit covers the whole object, so the frame's link to page 2 has to come through
    // unchanged although only the options were edited.
    EXPECT_EQ(frame->GetHyperlink()->GetLinkPage(), 2);
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_TRUE(frame->GetBorder());
    EXPECT_EQ(frame->GetScrollingType(), 0);
}

// Replace over the ticked rows: whole-word matching drops "http://" and
// "www."; a pasted "Mail: " prefix is dropped; kinds other than the Look in
// one are skipped; a file name that gives no resource is not counted, its
// link stays and the user is told which file.
TEST(WebSiteManagerHyperlinkTest, FindAndReplaceOverTheRows)
{
    Reset reset;
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    TempDir dir;
    const QString existing = dir.File(QStringLiteral("new.pdf"));
    {
        // The block closes the file, so its content is on disk before the replacement asks for it.
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("data");
    }
    const QString old = dir.File(QStringLiteral("old.pdf"));
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    AddSpot(document, 1, u"http://www.example.org/");
    AddSpot(document, 1, u"old@example.org", Hyperlink::Email);
    auto* fileSpot = new HotSpot;
    document.GetSpread(1)->GetNextLayer()->AddObject(fileSpot, true);
    {
        auto* link = new Hyperlink;
        // A file link points to a resource and not to a bare path, so the old file is imported
        // first. The counted pointer keeps the resource alive until the link has been set.
        Kernel::CPtr<VorelGDI::DocResource> resource = document.GetResourceManager()->FindOrImportResource(
            CString(old), false, RUNTIME_CLASS(FileResource));
        ASSERT_TRUE(resource);
        link->SetFile(resource.get(), CString());
        fileSpot->SetHyperlink(link);
    }
    OpenPage open(site);
    open.Kind(Links::ObjectLinks);
    ASSERT_EQ(open.list->GetRowCount(false), 3);

    struct Row
    {
        int lookIn;
        bool wholeWord;
        QString find;
        QString replace;
        int count;
        QString expected; // the Linked To text of the changed row
        UINT message;     // the box shown, 0 for none
    };
    // Only the path is made; the file is never written, so turning it into a resource has to fail.
    const QString missing = dir.File(QStringLiteral("missing.pdf"));
    const Row rows[] = {
        {WebHyperlinkManagerSearchReplaceDlg::UrlLinks, true, "example.org/", "http://example.com/", 1,
         "URL: http://example.com/", 0},
        {WebHyperlinkManagerSearchReplaceDlg::UrlLinks, false, "old", "new", 0, "Mail: old@example.org", 0},
        {WebHyperlinkManagerSearchReplaceDlg::MailLinks, false, "Mail: old", "Mail: new", 1,
         "Mail: new@example.org", 0},
        {WebHyperlinkManagerSearchReplaceDlg::FileLinks, false, "old.pdf", "missing.pdf", 0, "File: " + old,
         WebHyperlinkManagerSearchReplaceDlg::IDS_LOAD_FAILED},
        {WebHyperlinkManagerSearchReplaceDlg::FileLinks, false, "old.pdf", "new.pdf", 1, "File: " + existing,
         0},
    };
    for (const Row& row : rows) {
        ScriptedMessageBoxes boxes;
        // A new dialog for each case, so that HasChanged speaks of this replacement alone.
        WebHyperlinkManagerSearchReplaceDlg dialog(&document, open.list);
        for (int r = 0; r < open.list->GetRowCount(false); ++r)
            dialog.AddRow(open.list->GetLinkData(r));
        dialog.InitDialog();
        // Look in is chosen before whole word is set, because changing the kind can itself tick or
        // lock the whole-word box.
        dialog.GetLookInCombo()->setCurrentIndex(row.lookIn);
        dialog.GetWholeWordBox()->setChecked(row.wholeWord);
        dialog.GetFindCombo()->setEditText(row.find);
        dialog.GetReplaceCombo()->setEditText(row.replace);
        dialog.OnReplace();
        EXPECT_EQ(dialog.HasChanged(), row.count > 0) << row.find.toStdString();
        // This is also checked when the count is 0: the expected text is then the old one, which
        // shows that the row was not touched.
        EXPECT_GE(open.RowOf(row.expected), 0) << row.expected.toStdString();
        // Compares the full list of boxes shown, so an unexpected extra message fails as well as a
        // missing one.
        EXPECT_EQ(boxes.GetShownIds(), row.message ? std::vector<UINT>{row.message} : std::vector<UINT>{})
            << row.find.toStdString();
        if (row.message)
            EXPECT_TRUE(boxes.GetShown().front().text.ToQString().contains(missing)) << "names the file";
    }
    (void)missing;
}

// Anchor Links always match whole and ask before using an anchor the
// document lacks; No leaves everything as it was. Empty texts are refused.
TEST(WebHyperlinkManagerSearchReplaceDlgTest, AnchorsAndEmptyTexts)
{
    Reset reset;
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    auto* spot = new HotSpot;
    document.GetSpread(1)->GetNextLayer()->AddObject(spot, true);
    auto* link = new Hyperlink;
    // The link stores the page counted from zero, so its text is "0#top", while the user sees
    // "Page 1#top".
    link->SetAnchor(0, CString(u"top"));
    spot->SetHyperlink(link);
    OpenPage open(site);
    open.Kind(Links::ObjectLinks);
    ASSERT_EQ(open.list->GetRowCount(false), 1);
    Links::HyperlinkData* data = open.list->GetLinkData(0);

    WebHyperlinkManagerSearchReplaceDlg dialog(&document, open.list);
    dialog.AddRow(data);
    dialog.InitDialog();
    // Going to Anchor Links, away and back shows that whole word is forced and locked only for
    // that kind and is released for the others.
    dialog.GetLookInCombo()->setCurrentIndex(WebHyperlinkManagerSearchReplaceDlg::AnchorLinks);
    EXPECT_FALSE(dialog.GetWholeWordBox()->isEnabled());
    EXPECT_TRUE(dialog.GetWholeWordBox()->isChecked());
    dialog.GetLookInCombo()->setCurrentIndex(WebHyperlinkManagerSearchReplaceDlg::UrlLinks);
    EXPECT_TRUE(dialog.GetWholeWordBox()->isEnabled());
    dialog.GetLookInCombo()->setCurrentIndex(WebHyperlinkManagerSearchReplaceDlg::AnchorLinks);
    {
        ScriptedMessageBoxes boxes;
        // Typed as the list shows it. The "Anchor: " prefix is dropped and page 1 becomes index 0,
        // giving "0#top", which is the text the link holds.
        dialog.GetFindCombo()->setEditText(QStringLiteral("Anchor: Page 1#top"));
        dialog.GetReplaceCombo()->setEditText(QStringLiteral("Page 1#nowhere"));
        // The answer has to be queued before OnReplace, as the question is asked in the middle of
        // that call.
        boxes.Answer(IDNO);
        dialog.OnReplace();
        EXPECT_EQ(boxes.GetShownIds(),
                  std::vector<UINT>{WebHyperlinkManagerSearchReplaceDlg::IDS_ANCHOR_MISSING});
        EXPECT_EQ(data->Link()->GetText().ToQString(), QStringLiteral("0#top"));
        EXPECT_FALSE(dialog.HasChanged());
    }
    {
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDYES);
        // The find and replace texts are still in the boxes from the first try, so only the answer
        // differs this time.
        dialog.OnReplace();
        EXPECT_EQ(data->Link()->GetText().ToQString(), QStringLiteral("0#nowhere"));
        EXPECT_TRUE(dialog.HasChanged());
    }
    // Users count pages from 1 and links from 0: "Page 3#news" becomes "2#news".
    EXPECT_EQ(WebHyperlinkManagerSearchReplaceDlg::NormaliseAnchor(CString(u"Page 3#news")).ToQString(),
              QStringLiteral("2#news"));
    EXPECT_EQ(WebHyperlinkManagerSearchReplaceDlg::CleanText(CString(u"  File: a.pdf ")).ToQString(),
              QStringLiteral("a.pdf"));
    // Each side is left empty in turn and has its own message, so the user learns which box to
    // fill.
    const struct
    {
        const char* find;
        const char* replace;
        UINT message;
    } empties[] = {{"", "x", WebSiteManagerSearchReplaceDlg::IDS_NEED_FIND},
                   {"x", "", WebSiteManagerSearchReplaceDlg::IDS_NEED_REPLACE}};
    for (const auto& empty : empties) {
        ScriptedMessageBoxes boxes;
        dialog.GetFindCombo()->setEditText(QString::fromLatin1(empty.find));
        dialog.GetReplaceCombo()->setEditText(QString::fromLatin1(empty.replace));
        dialog.OnReplace();
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{empty.message});
    }
}

// The two histories keep the last ten entries under their own names.
TEST(WebHyperlinkManagerSearchReplaceDlgTest, HistoriesKeepTen)
{
    Reset reset;
    SiteManagerSite site;
    OpenPage open(site);
    WebHyperlinkManagerSearchReplaceDlg dialog(&site.GetDocument(), open.list);
    dialog.InitDialog();
    // Twelve pairs go in, numbered 0 to 11. Ten are kept with the newest first, so the lists run
    // from 11 down to 2, and 0 and 1 drop out.
    for (int i = 0; i < 12; ++i)
        dialog.SaveHistories(CString(QStringLiteral("find %1").arg(i)),
                             CString(QStringLiteral("with %1").arg(i)));
    // The %d in the name is the place for the entry's number; the find and replace histories
    // differ only in that name pattern.
    const std::vector<CString> finds =
        VUIDlgUtils::LoadHistory(CString(u"Web"), CString(u"WebSearchTextHyperlink%d"));
    const std::vector<CString> withs =
        VUIDlgUtils::LoadHistory(CString(u"Web"), CString(u"WebReplaceHyperlinkParam%d"));
    ASSERT_EQ(finds.size(), 10u);
    ASSERT_EQ(withs.size(), 10u);
    EXPECT_EQ(finds.front().ToQString(), QStringLiteral("find 11"));
    EXPECT_EQ(withs.back().ToQString(), QStringLiteral("with 2"));
}

// Text replacement counts occurrences, not stories; a story without the
// text takes no step; one Replace is one "Replace Text" step.
TEST(WebTextManagerSearchReplaceDlgTest, ReplacesOccurrencesInOneStep)
{
    Reset reset;
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Frame* one = AddFrame(document, 1, u"cat and cat");
    Frame* two = AddFrame(document, 2, u"dog");
    // In "cat and cat" the second "cat" covers 8 to 11, so the link lies exactly on a word that is
    // about to be replaced.
    LinkText(one, 8, 11, Story::GlyphHyperLink::Url, u"http://example.org/");
    document.GetCmdStack()->Clear();
    WebTextManagerSearchReplaceDlg dialog(&document);
    dialog.AddStory(one->GetStory(0));
    dialog.AddStory(two->GetStory(0));
    dialog.InitDialog();
    // Both matches are in the first story. The result 2 therefore counts occurrences; counting
    // changed stories would give 1.
    EXPECT_EQ(dialog.ReplaceInStories(CString(u"cat"), CString(u"bird")), 2);
    EXPECT_EQ(one->GetStory(0)->GetText().ToQString(), QStringLiteral("bird and bird"));
    EXPECT_EQ(two->GetStory(0)->GetText().ToQString(), QStringLiteral("dog"));
    // In "bird and bird" the second word covers 9 to 13, so index 10 lies inside the replaced
    // text: the new word has taken over the link of the old one.
    EXPECT_NE(TextLinkAt(one, 10), nullptr) << "the rest of the story keeps its formatting";
    EXPECT_EQ(site.UndoCount(), 1);
    EXPECT_EQ(document.GetCmdStack()->GetUndoDescription(0, 200).ToQString(), QStringLiteral("Replace Text"));
    // Run while the earlier step is still on the stack, so an empty step would show up as a count
    // of 2.
    EXPECT_EQ(dialog.ReplaceInStories(CString(u"fish"), CString(u"bird")), 0);
    EXPECT_EQ(site.UndoCount(), 1) << "nothing found, no step";
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_EQ(one->GetStory(0)->GetText().ToQString(), QStringLiteral("cat and cat"));
}

// The results box: a count, or what was not found by kind.
TEST(WebSiteManagerSearchReplaceResultsDlgTest, SaysWhatHappened)
{
    // With a count above zero the label gives the number and the text stays empty. With none, the
    // kind selects the word in the label and the searched text is shown; kind -1 stands for plain
    // text.
    const struct
    {
        int count;
        int kind;
        const char* label;
        const char* text;
    } rows[] = {{3, 0, "3 occurrence(s) replaced", ""},
                {0, 1, "The following Email was not found:", "abc"},
                {0, 3, "The following Anchor was not found:", "abc"},
                {0, -1, "The following text was not found:", "abc"}};
    for (const auto& row : rows) {
        WebSiteManagerSearchReplaceResultsDlg box(CString(u"abc"), row.count, row.kind);
        EXPECT_EQ(box.GetLabel()->text(), QString::fromLatin1(row.label));
        EXPECT_EQ(box.GetText()->text(), QString::fromLatin1(row.text));
    }
    WebSiteManagerSearchReplaceResultsDlg::AlwaysShow() = true;
    WebSiteManagerSearchReplaceResultsDlg box(CString(u"abc"), 0, 0);
    // Unticking alone is not claimed to store anything; the stored choice is checked after accept.
    box.GetAlwaysBox()->setChecked(false);
    box.accept();
    EXPECT_FALSE(WebSiteManagerSearchReplaceResultsDlg::AlwaysShow());
    WebSiteManagerSearchReplaceResultsDlg::AlwaysShow() = true;
}

// Sorting by a text column orders the rows by their texts both ways, each
// row keeping its own page and the blank rows staying last; sorting by the
// page puts them back in page order.
TEST(WebSiteManagerHyperlinkTest, SortingByTheLinkedToTextOrdersTheRows)
{
    Reset reset;
    SiteManagerSite site(1);
    DornelDoc& document = site.GetDocument();
    // The addresses run c, a, b over spreads 1, 2, 3, so page order, ascending order and
    // descending order are three different results.
    AddSpot(document, 1, u"http://c.example/");
    AddSpot(document, 2, u"http://a.example/");
    AddSpot(document, 3, u"http://b.example/");
    OpenPage open(site);
    ASSERT_NE(open.list, nullptr);
    open.Kind(Links::ObjectLinks);
    ASSERT_EQ(open.list->GetRowCount(false), 3);
    // Reads one column over the real rows from top to bottom, so that whole orders can be compared
    // at once.
    const auto column = [&](int which) {
        QStringList texts;
        for (int row = 0; row < open.list->GetRowCount(false); ++row)
            texts << open.list->GetItemText(row, which).ToQString();
        return texts;
    };
    const QStringList pages = column(Links::PageColumn);
    const QStringList byPage = column(Links::LinkedToColumn);
    EXPECT_EQ(byPage, (QStringList{"URL: http://c.example/", "URL: http://a.example/", "URL: http://b.example/"}));

    open.list->SortByColumn(Links::LinkedToColumn, true);
    EXPECT_EQ(column(Links::LinkedToColumn),
              (QStringList{"URL: http://a.example/", "URL: http://b.example/", "URL: http://c.example/"}));
    // In page order the texts are c, a, b. Sorted they are a, b, c, which were rows 1, 2 and 0, so
    // the page names must appear in that order too.
    EXPECT_EQ(column(Links::PageColumn), (QStringList{pages[1], pages[2], pages[0]}));
    EXPECT_EQ(open.list->GetRowCount(true), 3 + WebToolsListCtrl::BlankRowCount);
    // Real rows take 0 to 2, so 3 is the first blank one. Descending order must not bring the
    // blanks to the top either.
    ASSERT_TRUE(open.list->GetRowData(3));
    EXPECT_TRUE(open.list->GetRowData(3)->IsBlank());
    open.list->SortByColumn(Links::LinkedToColumn, false);
    EXPECT_EQ(column(Links::LinkedToColumn),
              (QStringList{"URL: http://c.example/", "URL: http://b.example/", "URL: http://a.example/"}));
    ASSERT_TRUE(open.list->GetRowData(4));
    EXPECT_TRUE(open.list->GetRowData(4)->IsBlank()) << "still last";
    open.list->SortByColumn(Links::PageColumn, true);
    EXPECT_EQ(column(Links::LinkedToColumn), byPage);
}

// Each row's Target Type cell starts on its link's own target in the combo
// (a frame target on Named), object rows and off-site rows alike; the
// off-site combo offers Default first.
TEST(WebSiteManagerHyperlinkTest, EachRowsTargetTypeCellStartsOnItsOwnTarget)
{
    Reset reset;
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    struct Case
    {
        int target;
        int shown;
    };
    const Case objectCases[] = {
        {HyperlinkTarget::Self, HyperlinkTarget::Self},     {HyperlinkTarget::New, HyperlinkTarget::New},
        {HyperlinkTarget::Top, HyperlinkTarget::Top},       {HyperlinkTarget::Parent, HyperlinkTarget::Parent},
        {HyperlinkTarget::Named, HyperlinkTarget::Named},   {HyperlinkTarget::IFrame, HyperlinkTarget::Named},
    };
    // The target's number is made part of the address, so each row can be found again and matched
    // to its case.
    for (const Case& c : objectCases) {
        auto* spot = new HotSpot;
        document.GetSpread(1)->GetNextLayer()->AddObject(spot, true);
        auto* link = new Hyperlink;
        link->SetURL(CString(QStringLiteral("http://example.org/%1").arg(c.target)));
        link->m_Target.SetTargetType(c.target);
        spot->SetHyperlink(link);
    }
    WebTreeExternalLink* offsite = FirstOffsiteLink(document);
    ASSERT_NE(offsite, nullptr);

    // comboSelection is only a position, and positions shift between filters because the off-site
    // combo has Default in front. The entry's item data gives the target itself, which can be
    // compared under both filters.
    const auto shownTarget = [](OpenPage& open, int row) {
        const int selection = open.list->GetRowCells(row)[Links::TargetTypeColumn].comboSelection;
        return open.list->GetCombo(0)->itemData(selection).toInt();
    };
    // The target is changed in the document before a new page is opened, as the cells take their
    // starting selection when the rows are filled. Two values are tried so that a cell stuck on
    // one entry cannot pass.
    for (const int offsiteTarget : {int(HyperlinkTarget::Self), int(HyperlinkTarget::Default)}) {
        offsite->GetHyperlink()->m_Target.SetTargetType(offsiteTarget);
        OpenPage open(site);
        ASSERT_NE(open.list, nullptr);
        open.Kind(Links::ObjectLinks);
        for (const Case& c : objectCases) {
            const int row = open.RowOf(QStringLiteral("URL: http://example.org/%1").arg(c.target));
            ASSERT_GE(row, 0) << c.target;
            EXPECT_EQ(shownTarget(open, row), c.shown) << c.target;
        }
        open.Kind(Links::NavigationTree);
        ASSERT_EQ(open.list->GetRowCount(false), 1);
        // The combo is the same one that the object rows used a moment ago, so this also shows
        // that it was filled anew for the tree.
        EXPECT_EQ(open.list->GetCombo(0)->itemData(0).toInt(), int(HyperlinkTarget::Default));
        EXPECT_EQ(shownTarget(open, 0), offsiteTarget);
    }
}

// The site's active frames are found again each time the page is shown: a
// frame added while the page was away, on a page or on the master all
// pages use, is offered in the cells and the footer, as often as a walk of
// the frames finds it.
TEST(WebSiteManagerHyperlinkTest, FramesAddedWhileThePageWasAwayAreOffered)
{
    // Each pass has a site of its own, so the frame of the first pass cannot be counted in the
    // second.
    for (const bool onMaster : {false, true}) {
        Reset reset;
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        AddSpot(document, 1, u"http://example.org/");
        document.GetCmdStack()->Clear();
        OpenPage open(site);
        open.Kind(Links::ObjectLinks);
        // Starts from no frames and a disabled cell, so the later values can only come from a new
        // search.
        ASSERT_EQ(open.list->GetActiveFrameCount(), 0) << onMaster;
        int row = open.RowOf(QStringLiteral("URL: http://example.org/"));
        ASSERT_GE(row, 0);
        EXPECT_EQ(open.list->GetRowCells(row)[Links::ActiveFrameColumn].enabled, 0) << onMaster;
        open.Leave();

        auto* frame = new IFrameObject;
        frame->SetSize(CSize(100000, 100000));
        Spread* holder = onMaster ? document.GetMasterSpread(0) : document.GetSpread(2);
        ASSERT_NE(holder, nullptr);
        holder->GetNextLayer()->AddObject(frame, true);
        frame->SetActive(true);
        frame->SetObjectID(CString(u"news"));
        // A frame on a master may be met more than once, so the expected number comes from the
        // same kind of walk and is not fixed at 1.
        ActiveIFrameVisitor walk(0, 0);
        walk.VisitDocument(&document);
        ASSERT_FALSE(walk.GetFrames().empty()) << onMaster;

        open.dialog.SelectPageById(WebSiteManagerHyperlink::kTemplateId);
        QApplication::processEvents();
        // The filter is not chosen again on the way back: the page has to return to Object Links
        // by itself.
        ASSERT_EQ(open.list->GetKind(), Links::ObjectLinks);
        EXPECT_EQ(open.list->GetActiveFrameCount(), static_cast<int>(walk.GetFrames().size())) << onMaster;
        row = open.RowOf(QStringLiteral("URL: http://example.org/"));
        ASSERT_GE(row, 0);
        EXPECT_EQ(open.list->GetRowCells(row)[Links::ActiveFrameColumn].enabled, 1) << onMaster;
        // The footer holds its own control for each column, separate from the cell combos, so it
        // has to be refilled as well.
        auto* footer = dynamic_cast<QComboBox*>(open.list->GetFooter()->GetColumnControl(Links::ActiveFrameColumn));
        ASSERT_NE(footer, nullptr);
        // One entry stands ahead of the frames, so the count is one higher than the walk's and the
        // first frame is at index 1.
        EXPECT_EQ(footer->count(), static_cast<int>(walk.GetFrames().size()) + 1) << onMaster;
        EXPECT_EQ(footer->itemText(1), walk.GetFrames().front().Label()) << onMaster;
    }
}

// Use Popup switched off and on again gives the link back its own popup
// settings; switched on for a link without any it takes default ones.
// Nothing reaches the document before the page is left.
TEST(WebSiteManagerHyperlinkTest, UsePopupOffAndOnKeepsTheLinksSettings)
{
    Reset reset;
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    HotSpot* sized = AddSpot(document, 1, u"http://sized.example/");
    HotSpot* plain = AddSpot(document, 1, u"http://plain.example/");
    WebPopupInfo settings;
    settings.m_nWidth = 321;
    // Only the width is marked as set. Both the number 321 and this flag must come back after the
    // box has been off and on.
    settings.m_nValidFlags = WebPopupInfo::WidthValid;
    sized->GetHyperlink()->SetPopup(Hyperlink::PopupFixed, &settings);
    // A popup needs a new window as its target; otherwise the Use Popup cell would be disabled and
    // could not be ticked.
    for (HotSpot* spot : {sized, plain})
        spot->GetHyperlink()->m_Target.SetTargetType(HyperlinkTarget::New);
    document.GetCmdStack()->Clear();
    OpenPage open(site);
    open.Kind(Links::ObjectLinks);

    struct Case
    {
        const char* linkedTo;
        std::vector<int> ticks;
    };
    // The sized link is switched off and on again. The plain one, which has no settings to return
    // to, is only switched on.
    const Case cases[] = {{"URL: http://sized.example/", {0, 1}}, {"URL: http://plain.example/", {1}}};
    for (const Case& c : cases) {
        const int row = open.RowOf(QString::fromLatin1(c.linkedTo));
        ASSERT_GE(row, 0) << c.linkedTo;
        for (const int value : c.ticks) {
            // The cells are fetched again on each pass, so that the check reads the row as the
            // last change left it.
            CellState* cells = open.list->GetRowCells(row);
            ASSERT_EQ(cells[Links::UsePopupColumn].enabled, 1) << c.linkedTo;
            cells[Links::UsePopupColumn].value = value;
            open.list->OnCheckChanged(row, Links::UsePopupColumn, cells, value, false, true);
            // Popup Settings can be opened just when Use Popup is on, so its enabled flag equals
            // the tick value.
            EXPECT_EQ(open.list->GetRowCells(row)[Links::PopupSettingsColumn].enabled, value) << c.linkedTo;
        }
    }
    EXPECT_EQ(plain->GetHyperlink()->GetPopupType(), Hyperlink::PopupNoSize)
        << "nothing reaches the document before leaving";
    open.Leave();
    ASSERT_EQ(site.UndoCount(), 1);
    for (HotSpot* spot : {sized, plain}) {
        EXPECT_EQ(spot->GetHyperlink()->GetPopupType(), Hyperlink::PopupFixed);
        ASSERT_NE(spot->GetHyperlink()->GetPopupInfo(), nullptr);
    }
    EXPECT_EQ(sized->GetHyperlink()->GetPopupInfo()->m_nWidth, 321);
    EXPECT_EQ(sized->GetHyperlink()->GetPopupInfo()->m_nValidFlags, int(WebPopupInfo::WidthValid));
    // The plain link now has a popup info, but no field in it is marked as set; the sized link's
    // values did not leak over.
    EXPECT_EQ(plain->GetHyperlink()->GetPopupInfo()->m_nValidFlags, 0);
}

// Each link is listed under the place it lies on, with that place's
// picture: the master page, the home page, another page, the pasteboard;
// two links a place, the second placed as the first.
TEST(WebSiteManagerHyperlinkTest, EachLinkShowsThePlaceItLiesOn)
{
    Reset reset;
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    const int home = document.GetHomePageIndex();
    // Takes spread 1 unless that is the home page, and then 2, so the case really is an ordinary
    // page.
    const int other = home == 1 ? 2 : 1;
    // The pasteboard is neither a page nor a master, so it is reached as a special spread and
    // listed under a fixed name.
    Spread* pasteboard = document.GetSpecialSpread(0);
    ASSERT_NE(pasteboard, nullptr);
    const auto pageName = [&document](int spread) {
        return document.GetSpread(spread)->GetPageProperties()->GetPageName().ToQString();
    };
    struct Case
    {
        Spread* spread;
        QString url;
        QString name;
        int image;
    };
    const Case cases[] = {
        {document.GetMasterSpread(0), QStringLiteral("http://master.example/"),
         document.GetDocModel()->GetMasterPageName(0, true).ToQString(), Links::ImageMasterPage},
        {document.GetSpread(home), QStringLiteral("http://home.example/"), pageName(home), Links::ImageHomePage},
        {document.GetSpread(other), QStringLiteral("http://other.example/"), pageName(other), Links::ImagePage},
        {pasteboard, QStringLiteral("http://pasteboard.example/"), QStringLiteral("Pasteboard"),
         Links::ImagePasteboard},
    };
    for (const Case& c : cases)
        for (int i = 0; i < 2; ++i) {
            auto* spot = new HotSpot;
            c.spread->GetNextLayer()->AddObject(spot, true);
            auto* link = new Hyperlink;
            link->SetURL(CString(c.url + QString::number(i)));
            spot->SetHyperlink(link);
        }
    OpenPage open(site);
    ASSERT_NE(open.list, nullptr);
    open.Kind(Links::ObjectLinks);
    for (const Case& c : cases)
        for (int i = 0; i < 2; ++i) {
            const int row = open.RowOf(QStringLiteral("URL: ") + c.url + QString::number(i));
            ASSERT_GE(row, 0) << c.url.toStdString() << i;
            EXPECT_EQ(open.list->GetItemText(row, Links::PageColumn).ToQString(), c.name) << c.url.toStdString();
            EXPECT_EQ(open.list->GetItemImage(row), c.image) << c.url.toStdString();
        }
}

// A site whose only text is a table cell's lists that cell's text link, as
// a site whose text is in a frame lists the frame's.
TEST(WebSiteManagerHyperlinkTest, TextLinksOfASiteWhoseOnlyTextIsATableAreListed)
{
    Reset reset;
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    auto* table = new TableObject;
    table->SetSize(CSize(200000, 100000));
    table->InitTable(&document, 1, 1, false);
    document.GetSpread(1)->GetNextLayer()->AddObject(table, true);
    // The text goes into the cell after the table has been set up with one row and one column;
    // cell (0, 0) does not exist before.
    table->GetTable()->GetCell(0, 0)->SetText(CString(u"see the cell"));
    Kernel::CPtr<HyperLinkAttProxy> link(new HyperLinkAttProxy(Story::GlyphHyperLink::Url));
    link->SetString(CString(u"http://cell.example/"));
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(link.get()));
    Story::CStory* story = table->GetTable()->GetCell(0, 0)->GetStory();
    // In "see the cell" the range 4 to 8 covers "the" and the blank after it, which is why the row
    // reads Text "the " with a trailing space.
    Story::CSelection selection(story->ToLogPos(4), story->ToLogPos(8));
    Story::CCmdApplyGlyphDelta(&delta).Do(&selection);
    // The link was put on a story inside the table, so it is the table that has to be laid out
    // again.
    table->Recompose();
    AddSpot(document, 1, u"http://spot.example/");
    document.GetCmdStack()->Clear();
    OpenPage open(site);
    ASSERT_NE(open.list, nullptr);
    open.Kind(Links::TextLinks);
    ASSERT_EQ(open.list->GetRowCount(false), 1);
    EXPECT_EQ(open.list->GetItemText(0, Links::HyperlinkColumn).ToQString(), QStringLiteral("Text \"the \""));
    // The object links must still be listed next to a table that is the only holder of text.
    open.Kind(Links::ObjectLinks);
    EXPECT_GE(open.RowOf(QStringLiteral("URL: http://spot.example/")), 0);
}

// Ticks of a list of five thousand rows come back over a refill, each on
// the row of the same link (text ranges, objects' links, the off-site
// link), and the link added meanwhile is not ticked.
TEST(WebSiteManagerHyperlinkTest, TicksOfFiveThousandRowsSurviveARefill)
{
    Reset reset;
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    // 50 text links and 4950 object links make the five thousand; the off-site link of the site
    // comes on top.
    constexpr int kTextLinks = 50;
    constexpr int kObjectLinks = 4950;
    QString words;
    // Each word is a "w", two digits padded with zero and a blank, four characters in all. Word i
    // therefore starts at 4 * i; "w07" covers 28 to 31. More than 100 words would break the fixed
    // width.
    for (int i = 0; i < kTextLinks; ++i)
        words += QStringLiteral("w%1 ").arg(i, 2, 10, QLatin1Char('0'));
    Frame* frame = AddFrame(document, 1, reinterpret_cast<const char16_t*>(words.utf16()));
    // The address is a temporary string whose characters live until the end of the call, which is
    // long enough because LinkText makes a CString of them.
    for (int i = 0; i < kTextLinks; ++i)
        LinkText(frame, 4 * i, 4 * i + 3, Hyperlink::InternetPage,
                 reinterpret_cast<const char16_t*>(QStringLiteral("http://text.example/%1").arg(i).utf16()));
    // Even numbers go to spread 1 and odd ones to spread 2, so links made one after the other are
    // not neighbours in a list ordered by page.
    for (int i = 0; i < kObjectLinks; ++i)
        AddSpot(document, 1 + i % 2,
                reinterpret_cast<const char16_t*>(QStringLiteral("http://spot.example/%1").arg(i).utf16()));
    document.GetCmdStack()->Clear();

    OpenPage open(site);
    open.Kind(Links::AllLinks);
    const int rows = open.list->GetRowCount(false);
    ASSERT_GE(rows, kTextLinks + kObjectLinks);
    QSet<QString> ticked;
    // Ticks rows 0, 3, 6 and so on, and remembers them by address, because the added link may
    // shift the row numbers.
    for (int row = 0; row < rows; row += 3) {
        open.list->GetRowCells(row)[Links::PageColumn].value = 1;
        ticked.insert(open.list->GetItemText(row, Links::LinkedToColumn).ToQString());
    }
    // Rounded up: 5001 rows give (5001 + 2) / 3 = 1667 ticks. A set drops duplicates, so two
    // ticked rows with one address would make it smaller and spoil the comparison below.
    ASSERT_EQ(ticked.size(), (rows + 2) / 3) << "every row links somewhere of its own";
    open.Leave();
    AddSpot(document, 2, u"http://added.example/");
    open.dialog.SelectPageById(WebSiteManagerHyperlink::kTemplateId);
    QApplication::processEvents();
    // Exactly one row more: the new link is in, and none of the old ones was lost or listed twice.
    ASSERT_EQ(open.list->GetRowCount(false), rows + 1);
    int restored = 0;
    for (int row = 0; row < rows + 1; ++row) {
        const QString linkedTo = open.list->GetItemText(row, Links::LinkedToColumn).ToQString();
        EXPECT_EQ(open.list->IsRowTicked(row), ticked.contains(linkedTo)) << linkedTo.toStdString();
        restored += open.list->IsRowTicked(row) ? 1 : 0;
    }
    // Together with the check of each row this makes sure that no remembered address has vanished
    // from the list.
    EXPECT_EQ(restored, ticked.size());
}
