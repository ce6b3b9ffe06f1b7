// The site structure dialog: the buttons' moves and their enabling, the
// home page's image, drops, deletion and the file-name toggle, each move
// one step of its own.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>

#include "../SiteManagerSite.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "web/sitemanager/sheets/WebSiteDragDropTreeCtrl.h"
#include "web/sitemanager/sheets/WebSiteStructureDlg.h"

namespace {

using Dlg = WebSiteStructureDlg;

// Writes the tree as one line so a whole structure can be compared as a string: siblings are
// separated by a space, and children follow their parent's title in parentheses. Home followed by
// About with the children Team and X gives "Home About(Team X)". A move that changes order or
// depth therefore changes the string.
QString Titles(DornelDoc& document)
{
    QString text;
    // A std::function with a name, because the lambda has to call itself for the children; it
    // captures itself and the text by reference.
    const std::function<void(Tree*)> walk = [&](Tree* node) {
        // A null node ends the loop at once, so a site without pages gives an empty string.
        for (; node; node = node->GetNextSibling()) {
            text += static_cast<WebTree*>(node)->GetTitle().ToQString();
            if (node->GetFirstChild()) {
                text += QLatin1Char('(');
                walk(node->GetFirstChild());
                text += QLatin1Char(')');
            }
            if (node->GetNextSibling())
                text += QLatin1Char(' ');
        }
    };
    walk(document.GetWebSiteProperties()->GetFirstNode());
    return text;
}

} // namespace

TEST(WebSiteStructureDlgTest, TheButtonsMoveTheSelectedPageOneStepEach)
{
    // Home, About(Team, the HTML page(Elsewhere(Deep))): each case selects
    // a node, presses a button and reads the tree.
    struct Case
    {
        const char* what;
        const char* selected;
        UINT button;
        const char* tree;
    };
    // This site is only read: it supplies the HTML page's title and the starting structure that
    // each undo must bring back.
    SiteManagerSite probe;
    const QString html =
        static_cast<WebTree*>(probe.NodeNamed(QStringLiteral("Team"))->GetNextSibling())->GetTitle().ToQString();
    const QString before = Titles(probe.GetDocument());
    // H stands for the HTML page, whose title is read at run time and put in before the
    // comparison.
    const Case cases[] = {
        {"home page down", "Home", Dlg::IDC_MOVE_DOWN, "About(Team H(Elsewhere(Deep))) Home"},
        {"second top-level up becomes the home page", "About", Dlg::IDC_MOVE_UP, "About(Team H(Elsewhere(Deep))) Home"},
        {"second child up becomes the first child", "H", Dlg::IDC_MOVE_UP, "Home About(H(Elsewhere(Deep)) Team)"},
        {"make child of the previous sibling", "About", Dlg::IDC_MAKE_CHILD, "Home(About(Team H(Elsewhere(Deep))))"},
        {"make parent: after the former parent", "Team", Dlg::IDC_MAKE_PARENT, "Home About(H(Elsewhere(Deep))) Team"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A fresh site for each case keeps one move from changing the next case's starting tree,
        // and lets the undo count below be exactly 1.
        SiteManagerSite site;
        DornelDoc& document = site.GetDocument();
        Dlg dialog(&document, nullptr);
        ASSERT_TRUE(dialog.InitDialog());
        QString name = QString::fromLatin1(test.selected);
        // The HTML page is found by its place, right after Team, instead of by a fixed title.
        WebTree* node = name == QLatin1String("H")
                            ? static_cast<WebTree*>(site.NodeNamed(QStringLiteral("Team"))->GetNextSibling())
                            : site.NodeNamed(name);
        ASSERT_TRUE(dialog.SelectNode(node));
        // Checked before the click because Qt ignores click() on a disabled button; without this
        // the failure would show up only as an unchanged tree.
        ASSERT_TRUE(dialog.GetButton(test.button)->isEnabled());
        dialog.GetButton(test.button)->click();
        QString expected = QString::fromLatin1(test.tree);
        // The search includes the parenthesis, so the H in "Home" is left alone. It finds the page
        // in each row because the page keeps its child Elsewhere through all of these moves.
        expected.replace(QStringLiteral("H("), html + QLatin1Char('('));
        EXPECT_EQ(Titles(document), expected);
        EXPECT_EQ(dialog.GetSelectedNode(), node) << "the moved page stays selected";
        // Exactly one step has to be on the stack, since the single Undo below must restore the
        // whole starting tree.
        ASSERT_EQ(site.UndoCount(), 1);
        document.GetCmdStack()->Undo();
        EXPECT_EQ(Titles(document), before);
    }
}

TEST(WebSiteStructureDlgTest, ButtonsFollowTheSelectionAndTheHomePageHasItsImage)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Dlg dialog(&document, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    // The dialog opens with the site itself selected, not a page, which is why the page buttons
    // below are all disabled.
    EXPECT_EQ(dialog.GetTree()->currentItem(), dialog.GetRootItem());
    for (UINT id : {Dlg::IDC_MOVE_DOWN, Dlg::IDC_MOVE_UP, Dlg::IDC_MAKE_CHILD, Dlg::IDC_MAKE_PARENT,
                    Dlg::IDC_INSERT_PAGE, Dlg::IDC_DELETE, Dlg::IDC_VIEW_PAGE})
        EXPECT_FALSE(dialog.GetButton(id)->isEnabled()) << id;
    EXPECT_FALSE(dialog.GetAsChildBox()->isEnabled());
    dialog.SelectNode(site.NodeNamed(QStringLiteral("About")));
    EXPECT_TRUE(dialog.GetButton(Dlg::IDC_MOVE_UP)->isEnabled());
    EXPECT_FALSE(dialog.GetButton(Dlg::IDC_MAKE_PARENT)->isEnabled()) << "a top-level page has no parent to leave";
    EXPECT_TRUE(dialog.GetButton(Dlg::IDC_VIEW_PAGE)->isEnabled());
    // The home image goes with the first top-level position, not with a title: once Home moves
    // down, About has to take the image over and Home has to show the ordinary page image.
    EXPECT_EQ(dialog.FindItem(site.NodeNamed(QStringLiteral("Home")))->data(0, Dlg::kImageRole).toInt(),
              int(Dlg::HomeImage));
    dialog.SelectNode(site.NodeNamed(QStringLiteral("Home")));
    dialog.GetButton(Dlg::IDC_MOVE_DOWN)->click();
    EXPECT_EQ(dialog.FindItem(site.NodeNamed(QStringLiteral("About")))->data(0, Dlg::kImageRole).toInt(),
              int(Dlg::HomeImage));
    EXPECT_EQ(dialog.FindItem(site.NodeNamed(QStringLiteral("Home")))->data(0, Dlg::kImageRole).toInt(),
              int(Dlg::PageImage));
}

TEST(WebSiteStructureDlgTest, DropsOnTheSiteAndIntoTheOwnSubtree)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Dlg dialog(&document, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    WebTree* team = site.NodeNamed(QStringLiteral("Team"));
    // As child of the site: the last top-level page.
    ASSERT_TRUE(dialog.GetTree()->TransferItem(dialog.FindItem(team), dialog.GetRootItem(), true, false));
    // Home and About stay in front, so two sibling steps from the first node reach Team.
    EXPECT_EQ(document.GetWebSiteProperties()->GetFirstNode()->GetNextSibling()->GetNextSibling(), team);
    // Onto the site, not as child: the home page.
    ASSERT_TRUE(dialog.GetTree()->TransferItem(dialog.FindItem(team), dialog.GetRootItem(), false, false));
    EXPECT_EQ(document.GetWebSiteProperties()->GetFirstNode(), team);
    // One undo step for each of the two drops.
    EXPECT_EQ(site.UndoCount(), 2);
    // The only top-level page cannot go after itself.
    SiteManagerSite single;
    WebSiteProperties* tree = single.GetDocument().GetWebSiteProperties();
    WebTree* home = tree->GetFirstNode();
    WebTree* next = static_cast<WebTree*>(home->GetNextSibling());
    // Moves About under Home directly in the model, before the dialog is created, so that Home is
    // the only top-level page when the dialog opens.
    tree->RemoveNode(next);
    tree->AddNode(next, home, true, true);
    Dlg lone(&single.GetDocument(), nullptr);
    ASSERT_TRUE(lone.InitDialog());
    EXPECT_FALSE(lone.GetTree()->TransferItem(lone.FindItem(home), lone.GetRootItem(), true, false));
    // Zero covers both the refused drop and the direct edits above, neither of which may leave an
    // undo step.
    EXPECT_EQ(single.UndoCount(), 0);
}

TEST(WebSiteStructureDlgTest, DeletingAnOffsiteLinkAsksAndNoChangesNothing)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    Dlg dialog(&document, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    std::vector<WebTreeExternalLink*> links;
    document.GetWebSiteProperties()->GetExternalLinkNodes(links);
    // Stops the test here, because front() on an empty vector is undefined.
    ASSERT_FALSE(links.empty());
    dialog.SelectNode(links.front());
    const QString before = Titles(document);
    {
        // The inner scope ends this script of answers before the IDYES one is set up, so each
        // deletion has its own.
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDNO);
        dialog.GetButton(Dlg::IDC_DELETE)->click();
        // Comparing the whole list also proves that the question was asked only once.
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{Dlg::IDS_DELETE_OFFSITE_LINK});
        EXPECT_EQ(boxes.GetShown().front().text, CString(u"Are you sure you want to delete the offsite link 'Elsewhere'?"));
    }
    EXPECT_EQ(Titles(document), before);
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDYES);
    // Selects the link again, so the second attempt doesn't depend on what the refused one left
    // selected.
    dialog.SelectNode(links.front());
    dialog.GetButton(Dlg::IDC_DELETE)->click();
    EXPECT_FALSE(Titles(document).contains(QStringLiteral("Elsewhere")));
    // Two attempts but one step: the refused deletion adds nothing to the undo stack.
    EXPECT_EQ(site.UndoCount(), 1);
}

TEST(WebSiteStructureDlgTest, TheFileNameToggleShowsOutputPathsButKeepsLinkTitles)
{
    SiteManagerSite site;
    DornelDoc& document = site.GetDocument();
    // The setting belongs to the application, not the site, so it is set before the dialog is
    // created; otherwise the titles expected first would depend on a value left from elsewhere.
    GetAppAttributes()->Set(CString(u"Web UI Show Pages As Filenames"), false);
    Dlg dialog(&document, nullptr);
    ASSERT_TRUE(dialog.InitDialog());
    std::vector<WebTreeExternalLink*> links;
    document.GetWebSiteProperties()->GetExternalLinkNodes(links);
    WebTree* about = site.NodeNamed(QStringLiteral("About"));
    EXPECT_EQ(dialog.FindItem(about)->text(0), QStringLiteral("About"));
    dialog.GetButton(Dlg::IDC_SHOW_FILENAMES)->click();
    // Starts as false, so the check fails if the click stored nothing.
    bool shown = false;
    GetAppAttributes()->Get(CString(u"Web UI Show Pages As Filenames"), shown);
    EXPECT_TRUE(shown);
    EXPECT_NE(dialog.FindItem(about)->text(0), QStringLiteral("About"));
    EXPECT_TRUE(dialog.FindItem(about)->text(0).endsWith(QStringLiteral(".html")));
    // An offsite link keeps its title in file-name mode, while the page About changes to its
    // output path.
    EXPECT_EQ(dialog.FindItem(links.front())->text(0), QStringLiteral("Elsewhere"));
    // A second click switches the application-wide setting back, so file-name mode doesn't carry
    // over into later tests.
    dialog.GetButton(Dlg::IDC_SHOW_FILENAMES)->click();
}
