/*
 * Drives the layout checker window through its own widgets: a CheckerSite is filled with text, a
 * WebLayoutCheckerDlg is opened on page index 1, and its list, page box and buttons are read and
 * clicked directly. KernedText supplies findings that Fix can mend, AddCoveredText one that it
 * cannot, and RowsOf picks the rows of one kind out of a list that may hold other kinds too. A row
 * number holds only until the list changes, so the rows are looked up again after each fix or
 * check. Undo counts and glyph attributes tie what the list shows to what happened in the
 * document.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "../CheckerSite.h"
#include "model/text/frames/Frame.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "web/export/checks/LayoutWarning.h"
#include "web/export/checks/WebLayoutChecker.h"
#include "web/sitecheck/ui/WebLayoutCheckerDlg.h"
#include "web/sitecheck/ui/WebSiteLayoutCheckerListCtrl.h"

namespace {

// The font attributes the text already has are copied and only KernFromSize is laid over them,
// then the same string is set again with the result. Composing comes last, so that the frame is
// laid out with the changed attributes.
Frame* KernedText(CheckerSite& site, int page, const QString& text, int top)
{
    Frame* frame = site.AddText(page, text, CRect(36000, top, 300000, top + 60000));
    Story::CGlyphAttsDelta kerned;
    kerned.Add(Story::GlyphInt::KernFromSize, 12000);
    Story::CStory* story = frame->GetStory(0);
    story->SetText(story->GetParagraph(0)->GetText(), (*story->GetParagraph(0))[0].GetAtts()->ApplyToCopy(kerned));
    frame->Compose();
    return frame;
}

// The rows of one kind. The tests' faces are no web-safe ones, so their
// text is also listed for its font.
std::vector<int> RowsOf(const WebSiteLayoutCheckerListCtrl& list, int kind)
{
    // Rows are gathered from the top down, so element 0 is the topmost row of the kind; an empty
    // result means the list has none.
    std::vector<int> rows;
    for (int row = 0; row < list.GetRowCount(); ++row)
        if (list.GetRowWarning(row)->GetKind() == kind)
            rows.push_back(row);
    return rows;
}

} // namespace

// The window opened on a page lists that page's layout problems, one row
// each with its page, status, text and whether Fix mends it; Fix mends the
// chosen one as one undo step and its row goes; Undo brings it back on the
// next check.
TEST(WebLayoutCheckerDlg, ListsThePagesProblemsAndFixClearsThem)
{
    CheckerSite site;
    Frame* first = KernedText(site, 1, QStringLiteral("Kerned one"), 36000);
    KernedText(site, 1, QStringLiteral("Kerned two"), 200000);
    KernedText(site, 2, QStringLiteral("Elsewhere"), 36000);
    WebLayoutCheckerDlg dialog(&site.GetDocument(), 1);
    dialog.OnInitDialog();
    WebSiteLayoutCheckerListCtrl& list = *dialog.GetList();
    EXPECT_EQ(dialog.GetPages()->currentText().toStdString(),
              site.GetDocument().GetPageName(1).ToQString().toStdString());
    std::vector<int> kerned = RowsOf(list, WebLayoutChecker::Kerning);
    ASSERT_EQ(kerned.size(), 2u);
    // Counts every kind of finding, so each fix below has to take away exactly one row and leave
    // the font findings alone.
    const int all = list.GetRowCount();
    QTreeWidgetItem* row = list.topLevelItem(kerned[0]);
    EXPECT_EQ(row->text(WebSiteLayoutCheckerListCtrl::PageColumn), site.GetDocument().GetPageName(1).ToQString());
    EXPECT_EQ(row->text(WebSiteLayoutCheckerListCtrl::StatusColumn), QStringLiteral("Not fixed"));
    EXPECT_FALSE(row->text(WebSiteLayoutCheckerListCtrl::ProblemColumn).isEmpty());
    EXPECT_EQ(row->text(WebSiteLayoutCheckerListCtrl::FixColumn), QStringLiteral("Yes"));
    EXPECT_EQ(dialog.GetSummary()->text(), QStringLiteral("%1 problems were found.").arg(all));

    // Ties the chosen row to the first text, whose attributes are examined after the fix.
    ASSERT_EQ(list.GetRowWarning(kerned[0])->GetObject(), first);
    const int steps = site.UndoCount();
    list.setCurrentItem(row);
    EXPECT_TRUE(dialog.GetFixButton()->isEnabled());
    dialog.GetFixButton()->click();
    EXPECT_EQ(site.UndoCount(), steps + 1);
    kerned = RowsOf(list, WebLayoutChecker::Kerning);
    ASSERT_EQ(kerned.size(), 1u);
    EXPECT_EQ(list.GetRowCount(), all - 1);
    EXPECT_NE(list.GetRowWarning(kerned[0])->GetObject(), first);
    EXPECT_EQ((*first->GetStory(0)->GetParagraph(0))[1].GetAtts()->Get(Story::GlyphInt::KernFromSize), 0);
    list.setCurrentItem(list.topLevelItem(kerned[0]));
    dialog.GetFixButton()->click();
    EXPECT_TRUE(RowsOf(list, WebLayoutChecker::Kerning).empty());
    EXPECT_EQ(list.GetRowCount(), all - 2);

    // Takes back only the second fix, so the next check finds one kerned text on this page, not
    // two.
    site.Undo();
    dialog.GetCheckButton()->click();
    EXPECT_EQ(RowsOf(list, WebLayoutChecker::Kerning).size(), 1u);
    // Every page: the third page's text joins.
    dialog.GetPages()->setCurrentIndex(0);
    // One finding is back on page index 1 and page index 2 adds its own, which makes two; the
    // first text stays mended.
    dialog.GetCheckButton()->click();
    EXPECT_EQ(RowsOf(list, WebLayoutChecker::Kerning).size(), 2u);
}

// A finding without an automatic fix is listed with Fix off.
TEST(WebLayoutCheckerDlg, AProblemWithoutAFixCannotBeFixed)
{
    CheckerSite site;
    site.AddCoveredText(1);
    WebLayoutCheckerDlg dialog(&site.GetDocument(), 1);
    dialog.OnInitDialog();
    WebSiteLayoutCheckerListCtrl& list = *dialog.GetList();
    const std::vector<int> covered = RowsOf(list, WebLayoutChecker::Overlapped);
    ASSERT_EQ(covered.size(), 1u);
    const int all = list.GetRowCount();
    list.setCurrentItem(list.topLevelItem(covered[0]));
    EXPECT_EQ(list.topLevelItem(covered[0])->text(WebSiteLayoutCheckerListCtrl::FixColumn), QStringLiteral("No"));
    EXPECT_FALSE(dialog.GetFixButton()->isEnabled());
    const int steps = site.UndoCount();
    // Asks the list itself, past the disabled button: it has to refuse as well, adding no undo
    // step and keeping the row.
    EXPECT_FALSE(list.FixRow(covered[0]));
    EXPECT_EQ(site.UndoCount(), steps);
    EXPECT_EQ(list.GetRowCount(), all);
}
