// The site tree view on its own: its rows, expanding and collapsing, moves
// by dragging, by keys and by the move operations (each one undoable step),
// refused drops, master pages dropped on rows, and the label texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <functional>
#include <vector>

#include "SiteManagerSite.h"
#include "document/HintObjectNotify.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/VCCmdStack.h"
#include "web/sitemanager/ui/WebImageTreeView.h"

namespace {

// What the tree asks for its document.
class DocumentSource : public HintObjectNotify
{
public:
    // The base gets null for both of its arguments, and the document pointer is only borrowed, so
    // the site that owns the document has to outlive this object.
    explicit DocumentSource(DornelDoc* document) : HintObjectNotify(nullptr, nullptr), m_pDocument(document) {}
    DornelDoc* GetDocument() override { return m_pDocument; }
    CView* GetView() override { return nullptr; }
    // Hints that arrive here are dropped. The tests call Rebuild() themselves after they change or
    // undo the site without going through the tree.
    void OnHint(int, CObject*) override {}

private:
    DornelDoc* m_pDocument;
};

// The fixture's site: Home; About with Team and the HTML page below it; the
// offsite link "Elsewhere" under the HTML page, and Deep under the link.
class SiteTree : public ::testing::Test
{
protected:
    // Brings each test to the same start: a tree of known size that is shown, so mouse and key
    // events reach it, with the site as its root and nothing to undo.
    void SetUp() override
    {
        m_tree.resize(320, 400);
        m_tree.show();
        m_tree.SetRoot(Document().GetFirstSiteNode());
        // Clearing last lets the tests compare UndoSize() with plain 0 or 1, whatever building the
        // site left on the stack.
        Document().GetCmdStack()->Clear();
    }

    DornelDoc& Document() { return m_site.GetDocument(); }
    // The rows as shown: each title after one dot per level.
    QStringList Rows() const
    {
        QStringList rows;
        // A row at depth 0 gets no dots and one at depth 2 gets two, so "..Elsewhere" states both
        // the order and the level in one string.
        for (int row = 0; row < m_tree.GetRowCount(); ++row)
            rows << QString(m_tree.GetRow(row)->depth, u'.') + Title(m_tree.GetRow(row)->node);
        return rows;
    }
    // An HTML page node gets the fixed text "Html" whatever its own title is, so the expected
    // lists and RowNamed() can refer to it.
    static QString Title(const WebTree* node)
    {
        if (dynamic_cast<const WebTreeHtmlPage*>(node))
            return QStringLiteral("Html");
        return node->GetTitle().ToQString();
    }
    // The whole site tree, whatever is shown.
    QStringList Site()
    {
        QStringList nodes;
        // Siblings are taken by the loop and children by recursion. A null first child ends the
        // inner loop at once, so a leaf needs no test of its own. The lambda is held in a
        // std::function because it has to call itself by name.
        const std::function<void(Tree*, int)> walk = [&](Tree* node, int depth) {
            for (; node; node = node->GetNextSibling()) {
                nodes << QString(depth, u'.') + Title(static_cast<WebTree*>(node));
                walk(node->GetFirstChild(), depth + 1);
            }
        };
        walk(Document().GetFirstSiteNode(), 0);
        return nodes;
    }
    // Finds the first shown row with this title, or -1 when the node is absent or hidden under a
    // collapsed row. Most callers pass the result straight on as a row number, so the title they
    // ask for must be showing at that moment.
    int RowNamed(const QString& title) const
    {
        for (int row = 0; row < m_tree.GetRowCount(); ++row)
            if (Title(m_tree.GetRow(row)->node) == title)
                return row;
        return -1;
    }
    // A point 6 pixels below the label's top edge, which counts as the upper half: a page dropped
    // here becomes the row's last child. It lies 70 pixels in from the label's left edge.
    QPoint Upper(int row) const
    {
        const QRect label = m_tree.GetLabelRect(row);
        return QPoint(label.left() + 70, label.top() + 6);
    }
    // The counterpart 6 pixels above the label's bottom edge, where a dropped page follows the row
    // instead of going into it.
    QPoint Lower(int row) const
    {
        const QRect label = m_tree.GetLabelRect(row);
        return QPoint(label.left() + 70, label.bottom() - 6);
    }
    // Plays a whole gesture with the left button, starting on the upper half of the row. Both
    // positions are worked out from the rows as they stand before the press.
    void Drag(int from, const QPoint& to)
    {
        const QPoint start = Upper(from);
        QTest::mousePress(&m_tree, Qt::LeftButton, {}, start);
        // A short move comes first so that the pointer really leaves the pressed point. When Team
        // is dropped on itself, the target equals the start, and this step of (3, 3) is the only
        // movement away from it.
        QTest::mouseMove(&m_tree, start + QPoint(3, 3));
        QTest::mouseMove(&m_tree, to);
        QTest::mouseRelease(&m_tree, Qt::LeftButton, {}, to);
    }
    VCCmdStack& Stack() { return *Document().GetCmdStack(); }
    // Takes back the document change alone; a test that goes on reading rows calls Rebuild()
    // afterwards.
    void Undo() { Stack().Undo(); }

    // The order of these three members matters: the source takes the document from the site, and
    // the tree takes the source. Destruction runs the other way, so the tree goes first and never
    // outlives what it points to.
    SiteManagerSite m_site;
    DocumentSource m_source{&m_site.GetDocument()};
    WebImageTreeView m_tree{&m_source};
};

// The site as built, fully expanded. Row numbers written out in the tests follow from it: Home 0,
// About 1, Team 2, Html 3, Elsewhere 4, Deep 5.
const QStringList kFirst = {"Home", "About", ".Team", ".Html", "..Elsewhere", "...Deep"};

TEST_F(SiteTree, ShowsEveryNodeWithItsDepthAndKind)
{
    EXPECT_EQ(Rows(), kFirst);
    EXPECT_EQ(m_tree.GetRow(0)->type, WebImageTreeView::PageRow);
    EXPECT_EQ(m_tree.GetRow(3)->type, WebImageTreeView::HtmlPageRow);
    EXPECT_EQ(m_tree.GetRow(4)->type, WebImageTreeView::ExternalLinkRow);
    // A page row carries its spread, while the row of an offsite link has none; dropping a master
    // page depends on that difference.
    EXPECT_NE(m_tree.GetRow(1)->spread, nullptr);
    EXPECT_EQ(m_tree.GetRow(4)->spread, nullptr);
    // This counts levels, not the largest depth value: Deep has depth 3, which makes four levels
    // from 0 to 3.
    EXPECT_EQ(m_tree.GetDeepestDepth(), 4);
    // A page left out of navigation, and everything below it, is drawn as
    // such.
    m_site.NodeNamed(QStringLiteral("About"))->SetInNavigation(false);
    // The flag was set on the node directly, so the row types are read again after a rebuild.
    m_tree.Rebuild();
    EXPECT_EQ(m_tree.GetRow(1)->type, WebImageTreeView::NotInNavigation);
    // Deep's own flag was not touched. It takes the state from About, three levels up, while Home
    // beside About stays an ordinary page row.
    EXPECT_EQ(m_tree.GetRow(5)->type, WebImageTreeView::NotInNavigation);
    EXPECT_EQ(m_tree.GetRow(0)->type, WebImageTreeView::PageRow);
}

TEST_F(SiteTree, CollapsingKeepsTheSelectionOnItsNodeAndTheNodeRemembers)
{
    m_tree.SelectRow(RowNamed(QStringLiteral("Deep")));
    // Collapsing the link hides Deep: the selection goes to the link.
    const int link = RowNamed(QStringLiteral("Elsewhere"));
    // The click goes to the expand box and not to the label, so this covers the mouse path; the
    // later steps call CollapseRow() and ExpandRow() directly.
    QTest::mouseClick(&m_tree, Qt::LeftButton, {}, m_tree.GetExpandBoxRect(link).center());
    EXPECT_EQ(Rows(), (QStringList{"Home", "About", ".Team", ".Html", "..Elsewhere"}));
    // The link's number, 4, still holds after the collapse because the row that vanished lay below
    // it.
    EXPECT_EQ(m_tree.GetCurrentRow(), link);
    // Collapsing About with Home selected keeps Home.
    m_tree.SelectRow(0);
    m_tree.CollapseRow(1);
    EXPECT_EQ(Rows(), (QStringList{"Home", "About"}));
    EXPECT_EQ(m_tree.GetSelectedNode()->GetTitle().ToQString(), QStringLiteral("Home"));
    // The open or closed state is stored in the site node, not in the view. That is why a second
    // tree over the same nodes starts out the same way.
    EXPECT_FALSE(m_site.NodeNamed(QStringLiteral("About"))->IsExpanded());
    // Expanding About again opens the link collapsed, as it was left.
    m_tree.ExpandRow(1);
    EXPECT_EQ(Rows(), (QStringList{"Home", "About", ".Team", ".Html", "..Elsewhere"}));
    // A new tree of the same site opens as the nodes say.
    WebImageTreeView other(&m_source);
    other.SetRoot(Document().GetFirstSiteNode());
    // Five rows are the six nodes less Deep, which is hidden under the collapsed link.
    EXPECT_EQ(other.GetRowCount(), 5);
}

// Each drop is one step; dropped on a label's upper half the page becomes
// that row's last child, on its lower half it follows the row.
TEST_F(SiteTree, DraggingMovesThePageInOneUndoableStep)
{
    struct Case
    {
        const char* what;
        QString from;
        QString to;
        bool upper;
        // The expected tree after the drop. A case that lists kFirst here is one the tree must
        // refuse, and the loop branches on that.
        QStringList site;
    };
    // A drop on the lower half puts the page behind the target's whole subtree, not on the next
    // line: Deep dropped after About ends up last, at depth 0. About after Deep and Html into Deep
    // are refused because the target lies inside the subtree being moved.
    const std::vector<Case> cases = {
        {"Team under Home", "Team", "Home", true, {"Home", ".Team", "About", ".Html", "..Elsewhere", "...Deep"}},
        {"Deep after About", "Deep", "About", false,
         {"Home", "About", ".Team", ".Html", "..Elsewhere", "Deep"}},
        {"About after Deep (its own subtree)", "About", "Deep", false, kFirst},
        {"Team on itself", "Team", "Team", true, kFirst},
        {"Html into Deep (below it)", "Html", "Deep", true, kFirst},
    };
    for (const Case& c : cases) {
        // Taken anew for each case, since the stack is not cleared between them.
        const int before = Stack().UndoSize();
        Drag(RowNamed(c.from), c.upper ? Upper(RowNamed(c.to)) : Lower(RowNamed(c.to)));
        EXPECT_EQ(Site(), c.site) << c.what;
        // Comparing the shown rows with the same list also requires the new parent to be open:
        // Team has to be visible under Home straight after the drop.
        EXPECT_EQ(Rows(), c.site) << c.what;
        EXPECT_FALSE(m_tree.IsDragging()) << c.what;
        if (c.site == kFirst) {
            EXPECT_EQ(Stack().UndoSize(), before) << c.what << ": a refused drop runs nothing";
            continue;
        }
        // This has to stop the test on failure, because the Undo() below would otherwise take back
        // something other than this drop.
        ASSERT_EQ(Stack().UndoSize(), before + 1) << c.what;
        EXPECT_EQ(Title(m_tree.GetSelectedNode()), c.from) << c.what << ": the moved page is selected";
        Undo();
        // The next case looks its rows up by name in the tree, so the tree must first follow the
        // undone document.
        m_tree.Rebuild();
        EXPECT_EQ(Site(), kFirst) << c.what;
    }
}

TEST_F(SiteTree, EscapeCancelsADragAndAMovePressIsNoDrag)
{
    // Row 2 is Team, and row 0, the target further down, is Home.
    const QPoint start = Upper(2);
    QTest::mousePress(&m_tree, Qt::LeftButton, {}, start);
    QTest::mouseMove(&m_tree, start + QPoint(1, 0));
    EXPECT_FALSE(m_tree.IsDragging()) << "one pixel is below the drag distance";
    // Dropping Team on Home's upper half is a valid move, so the unchanged site at the end shows
    // that Escape stopped it and not a refused target.
    QTest::mouseMove(&m_tree, Upper(0));
    EXPECT_TRUE(m_tree.IsDragging());
    QTest::keyClick(&m_tree, Qt::Key_Escape);
    EXPECT_FALSE(m_tree.IsDragging());
    // The button is still down after Escape. Letting it go over the valid target must not carry
    // out the cancelled move.
    QTest::mouseRelease(&m_tree, Qt::LeftButton, {}, Upper(0));
    EXPECT_EQ(Site(), kFirst);
    EXPECT_EQ(Stack().UndoSize(), 0);
}

TEST_F(SiteTree, TheHomePageIsNotDraggedAwayFromAnOffsiteLinkAfterIt)
{
    // An offsite link right after Home would become the home page.
    auto* link = static_cast<WebTree*>(Document().GetFirstSiteNode()->GetNextSibling()->GetFirstChild()
                                           ->GetNextSibling()->GetFirstChild());
    // The chain above walks from Home to About, to its first child Team, on to Html and down to
    // Elsewhere. It depends on the fixture's order, so the node's kind is checked before it is
    // moved.
    ASSERT_NE(dynamic_cast<WebTreeExternalLink*>(link), nullptr);
    // The link is taken out of its old place before it goes in behind Home. Both calls work on the
    // nodes directly and leave no undo step, so the stack can be compared with 0 at the end.
    link->Unlink();
    Document().GetFirstSiteNode()->InsertAfter(link);
    m_tree.Rebuild();
    ASSERT_EQ(Rows().mid(0, 2), (QStringList{"Home", "Elsewhere"}));
    // About is an ordinary page to drop after. The move is refused for what it would leave behind:
    // with Home gone, the site would begin with Elsewhere.
    EXPECT_FALSE(m_tree.DropRow(0, RowNamed(QStringLiteral("About")), false));
    EXPECT_EQ(Stack().UndoSize(), 0);
}

TEST_F(SiteTree, MoveOperationsFollowTheirReferences)
{
    struct Case
    {
        const char* what;
        QString row;
        // Holds a pointer to a member function, so calling it with the tree and a row number runs
        // that operation on the tree.
        std::function<void(WebImageTreeView&, int)> move;
        QStringList site;
    };
    // Each move takes the whole subtree along. Moving Html in under Team turns the depths 1, 2 and
    // 3 of Html, Elsewhere and Deep into 2, 3 and 4. About moved up takes the first place in the
    // site, and Home then follows all of About's subtree.
    const std::vector<Case> cases = {
        {"Down: after the next sibling", "Team", &WebImageTreeView::MovePageDown,
         {"Home", "About", ".Html", "..Elsewhere", "...Deep", ".Team"}},
        {"Up: after the sibling two before", "About", &WebImageTreeView::MovePageUp,
         {"About", ".Team", ".Html", "..Elsewhere", "...Deep", "Home"}},
        {"Up with no sibling two before: the parent's first child", "Html", &WebImageTreeView::MovePageUp,
         {"Home", "About", ".Html", "..Elsewhere", "...Deep", ".Team"}},
        {"In: the previous sibling's last child", "Html", &WebImageTreeView::MovePageIn,
         {"Home", "About", ".Team", "..Html", "...Elsewhere", "....Deep"}},
        {"Out: after the parent", "Team", &WebImageTreeView::MovePageOut,
         {"Home", "About", ".Html", "..Elsewhere", "...Deep", "Team"}},
    };
    for (const Case& c : cases) {
        c.move(m_tree, RowNamed(c.row));
        EXPECT_EQ(Site(), c.site) << c.what;
        // The count is exactly 1 because every round begins with an empty stack.
        ASSERT_EQ(Stack().UndoSize(), 1) << c.what;
        EXPECT_EQ(Title(m_tree.GetSelectedNode()), c.row) << c.what;
        Undo();
        Stack().Clear();
        m_tree.Rebuild();
        // Each expected list assumes the original site, so a failed undo must end the test here
        // instead of spoiling the cases that follow.
        ASSERT_EQ(Site(), kFirst) << c.what;
    }
    // Without the neighbour needed nothing runs.
    m_tree.MovePageUp(0);
    // Home is at the top level with nothing before it, so it has no parent to move out of and no
    // previous sibling to go above or into. Html is About's last child, so nothing follows it to
    // move down past.
    m_tree.MovePageOut(0);
    m_tree.MovePageIn(0);
    m_tree.MovePageDown(RowNamed(QStringLiteral("Html")));
    EXPECT_EQ(Stack().UndoSize(), 0);
}

TEST_F(SiteTree, KeysMoveTheSelectionAndOpenAndCloseRows)
{
    m_tree.SelectRow(0);
    QTest::keyClick(&m_tree, Qt::Key_Down);
    EXPECT_EQ(m_tree.GetCurrentRow(), 1);
    // Left on the open row About closes it and hides its four descendants. Right then brings all
    // six rows back, because the link further down was never collapsed.
    QTest::keyClick(&m_tree, Qt::Key_Left);
    EXPECT_EQ(Rows(), (QStringList{"Home", "About"}));
    QTest::keyClick(&m_tree, Qt::Key_Right);
    EXPECT_EQ(Rows(), kFirst);
    QTest::keyClick(&m_tree, Qt::Key_End);
    EXPECT_EQ(m_tree.GetCurrentRow(), 5);
    // Down on the last row stays there; the selection does not wrap round to Home.
    QTest::keyClick(&m_tree, Qt::Key_Down);
    EXPECT_EQ(m_tree.GetCurrentRow(), 5);
}

TEST_F(SiteTree, AMasterDroppedOnAPageRowBecomesItsMaster)
{
    // The index passed is the current count, so the new master is appended and its number is the
    // count less one afterwards, as the next line works out.
    Document().GetDocModel()->InsertMasterSpread(Document().GetMasterSpreadCount(), CString(u"Second"), false);
    const int second = Document().GetMasterSpreadCount() - 1;
    Spread* about = m_site.SpreadNamed(QStringLiteral("About"));
    Layer* layer = about->GetNextLayer();
    Spread* before = layer->GetMasterSpread(0);
    // If About already used the second master, the drop would change nothing and the checks below
    // would prove nothing.
    ASSERT_NE(before, Document().GetMasterSpread(second));

    const int row = RowNamed(QStringLiteral("About"));
    const QPoint on = Upper(row);
    EXPECT_TRUE(m_tree.DropMasterPage(on, second));
    EXPECT_EQ(layer->GetMasterSpread(0), Document().GetMasterSpread(second));
    EXPECT_EQ(m_tree.GetMasterMark(row).ToQString(), Document().GetMasterSpread(second)->GetMasterSpreadName().ToQString());
    // Adding the master directly to the model left no undo step, so the single step counted here
    // is the drop.
    ASSERT_EQ(Stack().UndoSize(), 1);
    EXPECT_EQ(Stack().GetUndoDescription(0, 100).ToQString(), QStringLiteral("Change Master Page"));
    Undo();
    EXPECT_EQ(layer->GetMasterSpread(0), before);

    // Off every label, and on a row without a page, nothing happens.
    EXPECT_FALSE(m_tree.DropMasterPage(QPoint(2, on.y()), second));
    // The position is on a label, but the row is an offsite link and has no spread that could take
    // a master.
    EXPECT_FALSE(m_tree.DropMasterPage(Upper(RowNamed(QStringLiteral("Elsewhere"))), second));
    // Five pixels below the last row: with six rows that is 6 * kRowHeight + 5, at an x that would
    // hit a label further up.
    EXPECT_FALSE(m_tree.DropMasterPage(QPoint(on.x(), m_tree.GetRowCount() * WebImageTreeView::kRowHeight + 5), second));
    EXPECT_EQ(Stack().UndoSize(), 0);
}

TEST_F(SiteTree, LabelsShowTitlesOrFileNamesAndTheMasterMark)
{
    const int home = 0;
    const int link = RowNamed(QStringLiteral("Elsewhere"));
    EXPECT_EQ(m_tree.GetRowText(home).ToQString(), QStringLiteral("Home"));
    m_tree.SetShowFileNames(true);
    // Kept for the tooltip check below, which expects this same name after the label has gone back
    // to titles.
    const QString file = m_tree.GetRowText(home).ToQString();
    EXPECT_TRUE(file.endsWith(QStringLiteral(".html")) || file.endsWith(QStringLiteral(".htm"))) << file.toStdString();
    EXPECT_FALSE(file.contains(u'/'));
    EXPECT_EQ(m_tree.GetRowText(link).ToQString(), QStringLiteral("example.com"))
        << "an offsite link shows its address without its folders";
    m_tree.SetShowFileNames(false);
    EXPECT_EQ(m_tree.GetRowTooltip(link).ToQString(), QStringLiteral("Elsewhere (http://example.com/)"));
    // The tooltip gives the title with the file name in brackets even while the labels are showing
    // titles.
    EXPECT_EQ(m_tree.GetRowTooltip(home).ToQString(), QStringLiteral("Home (") + file + u')');

    // One master: its name; none: "-"; two on two layers: "+".
    Spread* about = m_site.SpreadNamed(QStringLiteral("About"));
    const QString masterName = Document().GetMasterSpread(0)->GetMasterSpreadName().ToQString();
    EXPECT_EQ(m_tree.GetMasterMark(RowNamed(QStringLiteral("About"))).ToQString(), masterName);
    Layer* layer = about->GetNextLayer();
    // The layer is changed directly and the tree is not rebuilt, so the mark has to be worked out
    // from the layer when it is asked for.
    layer->SetMasterSpread(0, nullptr);
    EXPECT_EQ(m_tree.GetMasterMark(RowNamed(QStringLiteral("About"))).ToQString(), QStringLiteral("-"));
}

// Every shown row is drawn as a framed label; below the last row stays
// the background.
TEST_F(SiteTree, PaintsALabelForEveryRow)
{
    // A new QImage of this kind holds undefined pixels, so the empty area below the rows has to be
    // painted by the render as well.
    QImage picture(m_tree.size(), QImage::Format_ARGB32);
    m_tree.render(&picture);
    const QColor background = m_tree.palette().color(QPalette::Base);
    // Counts the pixels that differ from the plain background. The loops include the last line and
    // column, because QRect's bottom() and right() still lie inside the rectangle.
    const auto inked = [&](const QRect& area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (picture.pixelColor(x, y) != background)
                    ++count;
        return count;
    };
    // A label may run past the edge of the widget, so its rectangle is cut to the picture before
    // any pixel is read.
    for (int row = 0; row < m_tree.GetRowCount(); ++row)
        EXPECT_GT(inked(m_tree.GetLabelRect(row).intersected(picture.rect())), 200) << row;
    // Begins two pixels under the last row. The strip is 20 pixels high and must still fit into
    // the 400 pixels that SetUp() gives the tree.
    const int below = m_tree.GetRowCount() * WebImageTreeView::kRowHeight + 2;
    EXPECT_EQ(inked(QRect(0, below, 200, 20)), 0);
}

} // namespace
