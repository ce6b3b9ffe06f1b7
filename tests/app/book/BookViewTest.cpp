// The book window's list of chapters, offscreen: which commands the
// selection enables, the sorts, and a drop.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <deque>

#include "app/book/BookRowDrag.h"
#include "app/book/BookView.h"
#include "dialogs/document/SyncBookDlg.h"
#include "document/DornelDoc.h"
#include "support/document/ChapterFiles.h"
#include "document/book/Book.h"
#include "document/book/Chapter.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CCmdUI.h"
#include "model/resources/ResourcePrompts.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/common/VCFileDialog.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/DocumentFixture.h"

namespace {

// The unreadable chapters are said, and answered, here.
class QuietPrompts : public IResourcePrompts
{
public:
    // Installs itself over the prompts in place and remembers them for the destructor. Instances
    // may nest, but must go in reverse order of creation, or a destroyed one would be put back.
    QuietPrompts() : m_pPrevious(IResourcePrompts::Get()) { IResourcePrompts::Set(this); }
    ~QuietPrompts() override { IResourcePrompts::Set(m_pPrevious); }
    // Gives OK to every prompt, whatever its id or text.
    int ShowText(UINT, const CString&, UINT) override { return IDOK; }

private:
    IResourcePrompts* m_pPrevious;
};

// The open dialog answered from a queue of chosen files (none: Cancel).
class ChosenFiles : public VCFileDialog::IRunner
{
public:
    // Takes over the file dialogs for its lifetime and hands them back in the destructor, with the
    // same nesting rule as QuietPrompts.
    ChosenFiles() : m_pPrevious(VCFileDialog::GetRunner()) { VCFileDialog::SetRunner(this); }
    ~ChosenFiles() override { VCFileDialog::SetRunner(m_pPrevious); }
    int Run(VCFileDialog& dialog) override
    {
        // Recorded before the answer is looked at, so cancelled dialogs count as asked too.
        asked.push_back(dialog.GetFilters());
        // An empty list in the queue is a Cancel as well. It is taken off so that the next dialog
        // gets the answer behind it; an empty queue has nothing to take off.
        if (answers.empty() || answers.front().empty()) {
            if (!answers.empty())
                answers.pop_front();
            return IDCANCEL;
        }
        // The results are set before the pop, which destroys the vector that front() refers to.
        dialog.SetResults(answers.front());
        answers.pop_front();
        return IDOK;
    }
    std::deque<std::vector<CString>> answers;
    std::vector<std::vector<VCFileDialog::Filter>> asked;

private:
    VCFileDialog::IRunner* m_pPrevious;
};

// Chapter files of the sizes given (bytes); their summaries cannot be read,
// which the list shows as "?" pages.
struct ThreeChapters
{
    explicit ThreeChapters(std::initializer_list<int> sizes)
    {
        int i = 0;
        for (int size : sizes) {
            // Files are numbered from zero in the order of the sizes, so chapter 0 is c0.dnd.
            const QString path = folder.filePath(QStringLiteral("c%1.dnd").arg(i++));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray(size, 'x'));
            file.close();
            auto chapter = std::make_unique<Chapter>();
            chapter->SetPath(CString(path));
            book.AddChapter(std::move(chapter));
        }
        // The view gets the book after all chapters are in it, so its first fill already shows
        // them all.
        view.SetDocument(&book);
        view.OnInitialUpdate();
    }
    // Sends the update form of the command through the view, as a menu would, and reads back the
    // state its handler left in the CCmdUI.
    bool Enabled(UINT id)
    {
        CCmdUI ui(id);
        view.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.IsEnabled();
    }
    // Chapter indices in the order the rows are shown. Column 0 keeps the index under
    // Qt::UserRole, so a sort shows here while Titles still gives the book's own order.
    std::vector<int> Rows() const
    {
        std::vector<int> rows;
        for (int row = 0; row < view.GetList()->topLevelItemCount(); ++row)
            rows.push_back(view.GetList()->topLevelItem(row)->data(0, Qt::UserRole).toInt());
        return rows;
    }
    std::vector<CString> Titles() const
    {
        std::vector<CString> titles;
        for (int i = 0; i < book.GetChapterCount(); ++i)
            titles.push_back(book.GetChapter(i)->GetTitle());
        return titles;
    }
    // The order of these members matters. The prompts are in place before the constructor body
    // adds unreadable chapters and are restored last, and the view is destroyed before the book it
    // points to.
    QuietPrompts prompts;
    QTemporaryDir folder;
    Book book;
    BookView view;
};

} // namespace

TEST(BookView, TheSelectionEnablesTheChapterCommands)
{
    ThreeChapters f({10, 20, 30});
    const struct
    {
        std::vector<int> selected;
        bool remove, styleSource, up, down;
        // Open takes several rows; the rest exactly one.
        bool open, one;
    } cases[] = {
        {{}, false, false, false, false, false, false},
        {{0}, true, true, false, true, true, true},
        {{2}, true, true, true, false, true, true},
        {{0, 1}, true, false, false, false, true, false},
    };
    for (const auto& c : cases) {
        // Row 0 cannot move up and row 2, the last, cannot move down. With two rows selected,
        // neither move is offered.
        f.view.SelectChapters(c.selected);
        EXPECT_EQ(f.Enabled(BookView::ID_BOOK_REMOVE), c.remove) << c.selected.size();
        EXPECT_EQ(f.Enabled(BookView::ID_BOOK_STYLE_SOURCE), c.styleSource);
        EXPECT_EQ(f.Enabled(BookView::ID_BOOK_OPEN), c.open);
        for (UINT id : {BookView::ID_BOOK_REPLACE, BookView::ID_BOOK_CHAPTER_PAGE_NUMBERS, BookView::ID_BOOK_INDEX,
                        BookView::ID_BOOK_CONTENTS})
            EXPECT_EQ(f.Enabled(id), c.one) << id << " with " << c.selected.size() << " rows";
        EXPECT_TRUE(f.Enabled(BookView::ID_BOOK_ADD));
        EXPECT_EQ(f.Enabled(BookView::ID_BOOK_MOVE_UP), c.up);
        EXPECT_EQ(f.Enabled(BookView::ID_BOOK_MOVE_DOWN), c.down);
    }
    // Checked with rows 0 and 1 still selected from the last case.
    EXPECT_TRUE(f.Enabled(BookView::ID_BOOK_RENUMBER));
    EXPECT_TRUE(f.Enabled(BookView::ID_BOOK_PDF)) << "the book has chapters to publish";
    // A second fixture nests its quiet prompts inside those of f and is destroyed first, which
    // keeps the restore order right.
    ThreeChapters one({10});
    EXPECT_FALSE(one.Enabled(BookView::ID_BOOK_RENUMBER)) << "one chapter has nothing to renumber";
    EXPECT_EQ(BookView::RowText(one.book, 0, BookView::kPages), CString(u"?"));
}

TEST(BookView, SizeTwiceSortsDescendingKeepingBookOrderForEqualSizes)
{
    // Sizes of 2 KB, 1 KB and 2 KB.
    ThreeChapters f({2048, 1024, 2048});
    f.view.SortByColumn(BookView::kSize);
    // Ascending: the 1 KB chapter 1 leads, then the two of 2 KB in book order, 0 and 2.
    EXPECT_EQ(f.Rows(), (std::vector<int>{1, 0, 2}));
    f.view.SortByColumn(BookView::kSize);
    EXPECT_TRUE(f.view.IsSortDescending());
    // The second sort turns the whole order round, ties included: 1, 0, 2 read backwards is 2, 0,
    // 1, so chapter 2 stands before chapter 0.
    EXPECT_EQ(f.Rows(), (std::vector<int>{2, 0, 1})) << "equal sizes in book order, the same direction";
    EXPECT_EQ(BookView::RowText(f.book, 0, BookView::kSize), CString(u"2 KB"));
    // Another column starts ascending.
    f.view.SortByColumn(BookView::kNumber);
    EXPECT_FALSE(f.view.IsSortDescending());
    EXPECT_EQ(f.Rows(), (std::vector<int>{0, 1, 2}));
}

TEST(BookView, DroppingOnTheFirstRowsUpperHalfMakesTheChaptersFirst)
{
    ThreeChapters f({10, 20, 30});
    const std::vector<CString> before = f.Titles();
    // The arguments are the row dropped on, whether its upper half was hit, and the chapters
    // dragged. The upper half inserts before the row, and chapters 1 and 2 keep their order.
    f.view.DropOnRow(0, true, {1, 2});
    EXPECT_EQ(f.Titles(), (std::vector<CString>{before[1], before[2], before[0]}));
    // Indices are positions in the book as it is now, 1, 2, 0 in the old numbering. Position 0 is
    // therefore old chapter 1, which goes behind the last row.
    f.view.DropOnRow(2, false, {0});
    EXPECT_EQ(f.Titles(), (std::vector<CString>{before[2], before[0], before[1]})) << "after the last row";
    // Move up and Remove act on the chapters shown.
    f.view.SelectChapters({1});
    f.view.OnCmdMsg(BookView::ID_BOOK_MOVE_UP, CN_COMMAND);
    EXPECT_EQ(f.Titles(), (std::vector<CString>{before[0], before[2], before[1]}));
    // Removing the outer two of 0, 2, 1 must leave the middle one, so the first removal may not
    // shift the second index onto the wrong chapter.
    f.view.SelectChapters({0, 2});
    f.view.OnCmdMsg(BookView::ID_BOOK_REMOVE, CN_COMMAND);
    EXPECT_EQ(f.Titles(), (std::vector<CString>{before[2]}));
}

TEST(BookView, DraggingSelectedRowsWithTheMouseMovesTheirChaptersToTheRowReleasedOn)
{
    // Target -1: released below the last row, where no row is.
    const struct
    {
        const char* name;
        std::vector<int> selected;
        int pressed, target;
        bool upperHalf;
        std::vector<int> order;
        // Defaulted so that only the Escape case has to name it.
        bool escape = false;
    } cases[] = {
        {"two rows onto the first row's upper half", {1, 2}, 2, 0, true, {1, 2, 0}},
        {"the first row onto the last row's lower half", {0}, 0, 2, false, {1, 2, 0}},
        {"the last row onto the middle row's upper half", {2}, 2, 1, true, {0, 2, 1}},
        {"released outside any row", {0, 1}, 1, -1, false, {0, 1, 2}},
        {"Escape before the release", {2}, 2, 0, true, {0, 1, 2}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ThreeChapters f({10, 20, 30});
        const std::vector<CString> before = f.Titles();
        QWidget* widget = f.view.GetWidget();
        // The widget needs a size and must be shown, because the points below come from the rows'
        // laid-out rectangles.
        widget->resize(600, 400);
        widget->show();
        QTreeWidget* list = f.view.GetList();
        QWidget* viewport = list->viewport();
        f.view.SelectChapters(c.selected);
        auto rowPoint = [&](int row, bool upper) {
            const QRect rect = list->visualItemRect(list->topLevelItem(row));
            return QPoint(rect.left() + 20, upper ? rect.top() + 1 : rect.bottom() - 1);
        };
        const QPoint from = rowPoint(c.pressed, true) + QPoint(0, 2);
        // Without a target row the point lies 40 pixels below the last of the three rows, still
        // within the viewport's coordinates but on no item.
        const QPoint to = c.target >= 0 ? rowPoint(c.target, c.upperHalf)
                                        : QPoint(20, list->visualItemRect(list->topLevelItem(2)).bottom() + 40);
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        EXPECT_EQ(f.view.GetSelectedChapters(), c.selected) << "the press keeps a selection it falls in";
        // The first move goes one pixel past Qt's drag distance, so that the press becomes a drag;
        // the second carries it to the target.
        QTest::mouseMove(viewport, from + QPoint(0, QApplication::startDragDistance() + 1));
        QTest::mouseMove(viewport, to);
        ASSERT_TRUE(f.view.GetRowDrag()->IsDragging());
        EXPECT_EQ(f.view.GetRowDrag()->GetDragged(), c.selected);
        EXPECT_EQ(f.view.GetRowDrag()->GetDropRow(), c.target);
        // Compares two truths: the move cursor must show exactly when the pointer is over a row.
        EXPECT_EQ(viewport->cursor().shape() == Qt::DragMoveCursor, c.target >= 0) << "no-drop outside rows";
        // Sent while the button is still down. The release that follows must then leave the order
        // alone.
        if (c.escape)
            QTest::keyClick(list, Qt::Key_Escape);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        EXPECT_FALSE(f.view.GetRowDrag()->IsDragging());
        EXPECT_EQ(f.view.GetRowDrag()->GetDropRow(), -1);
        std::vector<CString> expected;
        // Each entry is an old index at its new place: order 0, 2, 1 expects the old last chapter
        // in the middle.
        for (int i : c.order)
            expected.push_back(before[size_t(i)]);
        EXPECT_EQ(f.Titles(), expected);
    }
}

TEST(BookView, AChosenFileThatCannotBeReadIsOfferedAnUpdateAndLeftOutWhenThatFails)
{
    ThreeChapters f({10});
    ScriptedMessageBoxes boxes;
    ChosenFiles dialogs;
    const QString good = f.folder.filePath(QStringLiteral("good.dnd"));
    WriteChapterFile(good, 4);
    const QString junk = f.folder.filePath(QStringLiteral("junk.dnd"));
    {
        // The inner block closes the file, so its bytes are on disk before the view tries to read
        // it.
        QFile file(junk);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a site");
    }
    // One answer with two files: a single run of the dialog offers both, and the bad one must not
    // keep the good one out.
    dialogs.answers.push_back({CString(good), CString(junk)});
    boxes.Answer(IDOK);
    f.view.OnCmdMsg(BookView::ID_BOOK_ADD, CN_COMMAND);
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{5924, 5925})) << "Update Now, which fails";
    EXPECT_EQ(f.Titles(), (std::vector<CString>{CString(u"c0.dnd"), CString(u"good.dnd")}));
    // The 4 pages written above show that the file's summary was really read, unlike that of
    // c0.dnd.
    EXPECT_EQ(f.book.GetChapter(1)->m_nPageCount, 4);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(std::any_of(dialogs.asked[0].begin(), dialogs.asked[0].end(),
                            [](const VCFileDialog::Filter& filter) {
                                return filter.patterns.ToQString() ==
                                       QStringLiteral("*.") + LoadResStringWithPlaceholders(2379).ToQString();
                            }))
        << "the site documents are offered";

    // Declined: nothing more is said and nothing is added.
    dialogs.answers.push_back({CString(junk)});
    boxes.Answer(IDCANCEL);
    f.view.OnCmdMsg(BookView::ID_BOOK_ADD, CN_COMMAND);
    // The shown ids add up over the test, so declining added just one more 5924 and no 5925.
    EXPECT_EQ(boxes.GetShownIds(), (std::vector<UINT>{5924, 5925, 5924}));
    EXPECT_EQ(f.book.GetChapterCount(), 2);

    // Replace puts the chosen file in the selected row's place.
    f.view.SelectChapters({0});
    dialogs.answers.push_back({CString(good)});
    f.view.OnCmdMsg(BookView::ID_BOOK_REPLACE, CN_COMMAND);
    // The file is already chapter 1 and is still taken for chapter 0, so a book may hold the same
    // file twice.
    EXPECT_EQ(f.Titles(), (std::vector<CString>{CString(u"good.dnd"), CString(u"good.dnd")}));
}

TEST(BookView, SynchronizeTakesTheStyleSourcesPaletteIntoTheSelectedChapter)
{
    QuietPrompts prompts;
    QTemporaryDir folder;
    const QString sourcePath = folder.filePath(QStringLiteral("source.tsy"));
    const QString otherPath = folder.filePath(QStringLiteral("other.tsy"));
    {
        // Both fixtures end with this block, so from here on the sites exist only as files. Only
        // the source is given the warm palette.
        DocumentFixture source;
        source.GetDocument().SetPaletteName(CString(u"/palettes/warm.pal"));
        ASSERT_TRUE(source.GetDocument().OnSaveDocument(CString(sourcePath)));
        DocumentFixture other;
        ASSERT_TRUE(other.GetDocument().OnSaveDocument(CString(otherPath)));
    }
    Book book;
    // No style source is chosen in this test; the palette is expected to come from this first
    // chapter.
    book.AddChapter(std::make_unique<Chapter>(CString(sourcePath)));
    book.AddChapter(std::make_unique<Chapter>(CString(otherPath)));
    BookView view;
    view.SetDocument(&book);
    view.OnInitialUpdate();
    EXPECT_EQ(BookView::RowText(book, 1, BookView::kSynchronized), CString(u"unsynchronized"));
    view.SelectChapters({1});

    ScriptedDialogs script;
    // Scripted before the command, because the dialog runs inside OnCmdMsg. The button is found by
    // its object name, which is its control id written as a number.
    script.AnswerOK([](QWidget& window) {
        window.findChild<QAbstractButton*>(QString::number(SyncBookDlg::IDC_SELECTED))->click();
    });
    view.OnCmdMsg(BookView::ID_BOOK_SYNCHRONIZE, CN_COMMAND);
    // Only a change from the old text is checked, not the new wording.
    EXPECT_NE(BookView::RowText(book, 1, BookView::kSynchronized), CString(u"unsynchronized"));
    EXPECT_FALSE(book.GetSyncAllChapters()) << "the selected chapters only";
    // A separate document reads the file again, so the palette must have been saved and not just
    // changed in memory.
    DornelDoc reread;
    reread.SetQuiet(true);
    ASSERT_TRUE(reread.OnOpenDocument(CString(otherPath)));
    EXPECT_EQ(reread.GetPalette(), CString(u"/palettes/warm.pal")) << "the chapter was synchronised and saved";
}

TEST(BookView, ColumnWidthsComeFromTheRegistryAndGoBackThere)
{
    VCRegistry& registry = *VCAppRegistry::Instance()->GetRegistry(0);
    const CString section(u"Book Manager");
    // Set before the view exists: the widths are expected straight after construction, without a
    // document or OnInitialUpdate.
    registry.Set(section, CString(u"Size"), 99);
    {
        BookView view;
        EXPECT_EQ(view.GetList()->columnWidth(BookView::kSize), 99);
        EXPECT_EQ(view.GetList()->columnWidth(BookView::kLocation), 300) << "the default where none is kept";
        // Changed only in the list. The view's destruction at the end of this block is what writes
        // it to the registry.
        view.GetList()->setColumnWidth(BookView::kLocation, 222);
    }
    EXPECT_EQ(registry.GetInt(section, CString(u"Location"), 0), 222);
    // The registry is shared through VCAppRegistry::Instance, so both widths are written over,
    // lest later views in this process start with 99 and 222.
    registry.Set(section, CString(u"Size"), 54);
    registry.Set(section, CString(u"Location"), 300);
}
