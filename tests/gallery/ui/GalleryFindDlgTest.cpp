// The caption search: the four matchers, where Find Next starts, Replace
// Next with an equal text, the status of the whole-list commands, the
// histories, and replacing in a list sorted by another column.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <memory>

#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/ui/dialogs/CFindCaseFullWord.h"
#include "gallery/ui/dialogs/CFindCasePartWord.h"
#include "gallery/ui/dialogs/CFindNoCaseFullWord.h"
#include "gallery/ui/dialogs/CFindNoCasePartWord.h"
#include "gallery/ui/dialogs/CGalleryFindDlg.h"
#include "gallery/ui/dialogs/CGalleryFindListCtrl.h"
#include "gallery/ui/dialogs/CGalleryListCtrl.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/VUIDlgUtils.h"

namespace {

// Runs a table of caption, search text and replacement through the four matchers. Matches is
// checked for every row, Replace only for rows that carry an expected result, so a row that must
// not match leaves that field null.
TEST(CaptionMatchers, MatchAndReplaceByTheirRules)
{
    struct Case
    {
        const CBaseFind* matcher;
        const char16_t* caption;
        const char16_t* text;
        const char16_t* replacement;
        bool matches;
        const char16_t* replaced;
    };
    // The table rows hold the addresses of these four objects, so they have to be declared before
    // the loop and outlive it.
    const CFindCaseFullWord caseFull;
    const CFindCasePartWord casePart;
    const CFindNoCaseFullWord noCaseFull;
    const CFindNoCasePartWord noCasePart;
    for (const Case& c : {
             // Ignoring case, both words of "Cat and cat" are replaced; respecting case, the
             // capitalised one stays. The "a" to "aa" rows have a replacement that contains the
             // search text: each original hit is replaced once, giving "aa aa", so the scan has to
             // go on behind the inserted text. The full-word matchers compare the whole caption,
             // which is why "Sea view" does not match "Sea" even with equal case.
             Case{&noCasePart, u"Cat and cat", u"cat", u"Dog", true, u"Dog and Dog"},
             Case{&casePart, u"Cat and cat", u"cat", u"Dog", true, u"Cat and Dog"},
             Case{&noCasePart, u"a a", u"a", u"aa", true, u"aa aa"},
             Case{&casePart, u"a a", u"a", u"aa", true, u"aa aa"},
             Case{&noCaseFull, u"Sea", u"sea", u"Ocean", true, u"Ocean"},
             Case{&caseFull, u"Sea", u"sea", u"Ocean", false, nullptr},
             Case{&noCaseFull, u"Sea view", u"sea", u"x", false, nullptr},
             Case{&caseFull, u"Sea view", u"Sea", u"x", false, nullptr},
             Case{&caseFull, u"Sea", u"Sea", u"Ocean", true, u"Ocean"},
             Case{&noCasePart, u"Sea view", u"SEA", u"Lake", true, u"Lake view"},
         }) {
        const std::string label =
            QString::fromUtf16(c.caption).toStdString() + " / " + QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(c.matcher->Matches(CString(c.caption), CString(c.text)), c.matches) << label;
        if (c.replaced) {
            // Replace edits the string it is given, so it works on a copy of the caption made for
            // this row.
            CString caption(c.caption);
            c.matcher->Replace(caption, CString(c.text), CString(c.replacement));
            EXPECT_EQ(caption.ToQString(), QString::fromUtf16(c.replaced)) << label;
        }
    }
    // IsSame compares two whole texts under the matcher's own case rule, so the same pair is equal
    // for one matcher and different for the other.
    EXPECT_TRUE(noCasePart.IsSame(u"Cat", u"cAT"));
    EXPECT_FALSE(casePart.IsSame(u"Cat", u"cAT"));
}

// Four captioned images at positions 1 to 4, shown in a list with the find dialog on top of it.
// Searching "sea" without case hits rows 0 and 2, and "h" hits rows 1 and 3; the row numbers in
// the tests rest on these captions and their order.
class GalleryFindDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The options are static and outlive a dialog, so they are cleared before the dialog is
        // built. Otherwise a search direction or case setting left by another test would change
        // where the search goes.
        CGalleryFindDlg::RunOptions() = {};
        const char16_t* captions[] = {u"Sea view", u"Harbour", u"sea", u"Hill"};
        for (int position = 1; position <= 4; ++position) {
            auto image = std::make_unique<CGalleryImage>(
                nullptr, CString(QStringLiteral("/photos/%1.jpg").arg(position)), position, position - 1);
            image->SetCaption(captions[position - 1]);
            // A cache id other than kNotCached makes the image count as loaded. Without it the
            // whole-list commands would report StatusNotAllLoaded instead of the status under
            // test.
            image->SetCacheId(std::uint32_t(position));
            gallery.InsertImage(std::move(image));
        }
        auto* layout = new QVBoxLayout(&page);
        list = new CGalleryListCtrl(&gallery, nullptr, nullptr, &page);
        layout->addWidget(list);
        list->InitList();
        page.resize(800, 500);
        page.show();
        dialog = std::make_unique<CGalleryFindDlg>(&gallery, list);
        dialog->InitDialog();
    }
    void TearDown() override { CGalleryFindDlg::RunOptions() = {}; }
    // Fills both boxes without starting a search. Leaving out the replacement empties the replace
    // box, and setEditText changes the edit text without adding an entry to the drop-down list.
    void Search(const QString& text, const QString& replacement = QString())
    {
        dialog->GetFindBox()->setEditText(text);
        dialog->GetReplaceBox()->setEditText(replacement);
    }

    // Members are destroyed in reverse order: first the dialog, which was given the list and the
    // gallery, then the page together with its child list, and the gallery last.
    CGalleryObject gallery;
    QWidget page;
    CGalleryListCtrl* list = nullptr;
    std::unique_ptr<CGalleryFindDlg> dialog;
};

TEST_F(GalleryFindDlgTest, FindNextWrapsFromTheLastRowAndSearchesUpFromTheFirst)
{
    Search(QStringLiteral("sea"));
    // Row 3 is "Hill", the last row. The search begins behind the current row, so it wraps to row
    // 0, where "Sea view" matches without regard to case; the next search goes on from there to
    // row 2.
    list->SelectCell(3, 2);
    dialog->OnFindNext();
    EXPECT_EQ(list->GetCurrentRow(), 0) << "from the last row the search starts at row 0";
    dialog->OnFindNext();
    EXPECT_EQ(list->GetCurrentRow(), 2);
    ASSERT_EQ(dialog->GetResults()->topLevelItemCount(), 1);
    // The result list holds the latest hit alone. Positions count from 1, so row 2 is position 3.
    EXPECT_EQ(dialog->GetResults()->GetResultPosition(0), 3);

    dialog->GetOption(CGalleryFindDlg::IDC_SEARCH_UP)->setChecked(true);
    EXPECT_TRUE(CGalleryFindDlg::RunOptions().searchUp) << "the option lasts for the run";
    // Searching up from row 0 wraps to row 3, "Hill", which does not match, and then reaches row
    // 2.
    list->SelectCell(0, 2);
    dialog->OnFindNext();
    EXPECT_EQ(list->GetCurrentRow(), 2) << "up from row 0 starts at the last row";

    // No caption contains "Lake", so besides setting the status the search has to clear the hit
    // left by the previous one.
    Search(QStringLiteral("Lake"));
    dialog->OnFindNext();
    EXPECT_EQ(dialog->GetStatus(), CGalleryFindDlg::StatusNotFound);
    EXPECT_EQ(dialog->GetResults()->topLevelItemCount(), 0);
}

// Without case, "sea" and "SEA" are the same text, so the first hit is listed but "Sea view" does
// not become "SEA view". With case they differ, "Sea view" no longer matches, and the replacement
// lands on the third image.
TEST_F(GalleryFindDlgTest, ReplaceNextWithAnEqualTextListsTheHitAndChangesNothing)
{
    Search(QStringLiteral("sea"), QStringLiteral("SEA"));
    dialog->OnReplaceNext();
    ASSERT_EQ(dialog->GetResults()->topLevelItemCount(), 1);
    EXPECT_EQ(gallery.GetImage(0)->GetCaption().ToQString(), QStringLiteral("Sea view"));

    dialog->GetOption(CGalleryFindDlg::IDC_MATCH_CASE)->setChecked(true);
    Search(QStringLiteral("sea"), QStringLiteral("SEA"));
    dialog->OnReplaceNext();
    EXPECT_EQ(gallery.GetImage(2)->GetCaption().ToQString(), QStringLiteral("SEA")) << "case counts now";
}

TEST_F(GalleryFindDlgTest, TheWholeListCommandsReportWhatTheyFound)
{
    // "h" is found in "Harbour" and "Hill", and with every image loaded there is nothing to
    // report.
    Search(QStringLiteral("h"));
    dialog->OnFindAll();
    EXPECT_EQ(dialog->GetResults()->topLevelItemCount(), 2);
    EXPECT_EQ(dialog->GetStatus(), CGalleryFindDlg::StatusNone);

    // One image that is not loaded is enough to change the status. It stays that way for the rest
    // of the test.
    gallery.GetImage(3)->SetCacheId(CGalleryImage::kNotCached);
    dialog->OnFindAll();
    EXPECT_EQ(dialog->GetStatus(), CGalleryFindDlg::StatusNotAllLoaded);
    // Each status shows its own picture.
    const auto shows = [this](UINT label, int picture) {
        // The status labels are looked up by object name, which is the control id written as a
        // number.
        const auto* shown = dialog->findChild<QLabel*>(QString::number(label));
        // A missing resource gives a null image, so it is ruled out before the comparison. Both
        // pictures are converted to one format so that the comparison depends on the pixels and
        // not on how they are stored.
        const QImage expected = QImage(QStringLiteral(":/pictures/%1.png").arg(picture));
        return shown && !expected.isNull() &&
               shown->pixmap().toImage().convertToFormat(QImage::Format_ARGB32) ==
                   expected.convertToFormat(QImage::Format_ARGB32);
    };
    EXPECT_TRUE(shows(CGalleryFindDlg::IDC_STATUS_WARNING, 20029));

    // The last image is still not loaded here, yet the status is StatusNotFound: finding nothing
    // takes precedence over the warning.
    Search(QStringLiteral("zzz"), QStringLiteral("y"));
    dialog->OnReplaceAll();
    EXPECT_EQ(dialog->GetStatus(), CGalleryFindDlg::StatusNotFound);
    EXPECT_TRUE(shows(CGalleryFindDlg::IDC_STATUS_NOT_FOUND, 20030));

    Search(QString());
    dialog->OnFindAll();
    EXPECT_EQ(dialog->GetStatus(), CGalleryFindDlg::StatusNone) << "an empty search only clears";
}

TEST_F(GalleryFindDlgTest, ReplacingInAListSortedByAnotherColumnWritesTheHitsOwnRow)
{
    // Descending by file name, the rows show positions 4, 3, 2, 1. "Harbour" moves to row 2, and
    // row 1 now shows "sea", so using the row number as an image index would write the wrong
    // caption.
    list->SortByColumn(CGalleryListCtrl::ColFileName, false);
    Search(QStringLiteral("Harbour"), QStringLiteral("Quay"));
    dialog->OnReplaceAll();
    EXPECT_EQ(gallery.GetImage(1)->GetCaption().ToQString(), QStringLiteral("Quay"));
    // Compares each caption cell with the image behind that row, which would reveal a cell
    // refreshed in the wrong row.
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(list->GetItemText(row, CGalleryListCtrl::ColCaption).ToQString(),
                  list->GetRowImage(row)->GetCaption().ToQString())
            << row;
}

// The hits show the position and the caption as replaced, under Position
// and Caption; a click on a hit makes its image's caption cell the gallery
// list's current cell, whatever the list is sorted by.
TEST_F(GalleryFindDlgTest, AHitShowsItsNewCaptionAndAClickGoesToItsImagesRow)
{
    list->SortByColumn(CGalleryListCtrl::ColFileName, false);
    Search(QStringLiteral("SEA"), QStringLiteral("Lake"));
    dialog->OnReplaceAll();
    CGalleryFindListCtrl* results = dialog->GetResults();
    ASSERT_EQ(results->topLevelItemCount(), 2);
    const QAbstractItemModel* hits = results->model();
    EXPECT_EQ(hits->headerData(0, Qt::Horizontal).toString(), LoadResString(6228).ToQString());
    EXPECT_EQ(hits->headerData(1, Qt::Horizontal).toString(), LoadResString(6220).ToQString());
    // Hits come in the list's row order: position 3 sorts above position 1.
    EXPECT_EQ(hits->index(0, 0).data().toString(), QStringLiteral("3"));
    EXPECT_EQ(hits->index(0, 1).data().toString(), QStringLiteral("Lake"));
    EXPECT_EQ(hits->index(1, 0).data().toString(), QStringLiteral("1"));
    EXPECT_EQ(hits->index(1, 1).data().toString(), QStringLiteral("Lake view"));
    EXPECT_EQ(results->GetResultPosition(1), 1);

    // Position 1 ends up in row 3 after the descending sort; -1 stands for not found.
    int rowOfFirst = -1;
    for (int row = 0; row < 4; ++row)
        if (list->GetRowImage(row)->GetPosition() == 1)
            rowOfFirst = row;
    ASSERT_NE(rowOfFirst, 0) << "the sort must move the first image for the click to show anything";
    // The results need a real layout before visualRect can give a place to click, so the dialog is
    // sized, shown and its events processed first.
    dialog->resize(500, 400);
    dialog->show();
    QApplication::processEvents();
    // visualRect is in viewport coordinates, hence the events go to the viewport and not to the
    // list itself.
    const QPoint at = results->visualRect(hits->index(1, 1)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The last button argument is the state after the event: the left button is down after the
        // press and no button is down after the release.
        QMouseEvent click(type, at, results->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(results->viewport(), &click);
    }
    EXPECT_EQ(list->GetCurrentRow(), rowOfFirst);
    EXPECT_EQ(list->GetCurrentColumn(), CGalleryListCtrl::ColCaption);
    EXPECT_EQ(results->selectionModel()->currentIndex().row(), 1) << "the click is then the view's own";
}

// Adds twelve terms to a history that holds ten, newest first, so "term 1" and "term 2" drop out
// and "term 3" is last. "TERM 12" differs from the newest entry by case alone and neither adds an
// entry nor changes its spelling.
TEST_F(GalleryFindDlgTest, HistoriesKeepTenEntriesUnderWeb)
{
    for (int i = 1; i <= 12; ++i)
        CGalleryFindDlg::AddToHistory(*dialog->GetFindBox(), QStringLiteral("term %1").arg(i));
    CGalleryFindDlg::AddToHistory(*dialog->GetFindBox(), QStringLiteral("TERM 12"));
    ASSERT_EQ(dialog->GetFindBox()->count(), 10);
    EXPECT_EQ(dialog->GetFindBox()->itemText(0), QStringLiteral("term 12"));
    EXPECT_EQ(dialog->GetFindBox()->itemText(9), QStringLiteral("term 3"));
    // The dialog is destroyed before the history is loaded, so the entries checked below come from
    // the stored history and not from its combo box.
    dialog.reset();
    const std::vector<CString> kept =
        VUIDlgUtils::LoadHistory(LoadResString(4880), CString(u"GalleryFind%d"), CGalleryFindDlg::kHistory);
    ASSERT_EQ(kept.size(), 10u);
    EXPECT_EQ(kept.front().ToQString(), QStringLiteral("term 12"));
    EXPECT_EQ(kept.back().ToQString(), QStringLiteral("term 3"));
}

} // namespace
