// The book window's list of chapters, offscreen: which commands the
// selection enables, the sorts, and a drop.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "app/book/BookView.h"
#include "document/book/Book.h"
#include "document/book/Chapter.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CCmdUI.h"
#include "model/resources/ResourcePrompts.h"
#include "platform/mfc/DialogResults.h"

namespace {

// The unreadable chapters are said, and answered, here.
class QuietPrompts : public IResourcePrompts
{
public:
    QuietPrompts() : m_pPrevious(IResourcePrompts::Get()) { IResourcePrompts::Set(this); }
    ~QuietPrompts() override { IResourcePrompts::Set(m_pPrevious); }
    int ShowText(UINT, const CString&, UINT) override { return IDOK; }

private:
    IResourcePrompts* m_pPrevious;
};

// Chapter files of the sizes given (bytes); their summaries cannot be read,
// which the list shows as "?" pages.
struct ThreeChapters
{
    explicit ThreeChapters(std::initializer_list<int> sizes)
    {
        int i = 0;
        for (int size : sizes) {
            const QString path = folder.filePath(QStringLiteral("c%1.dnd").arg(i++));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray(size, 'x'));
            file.close();
            auto chapter = std::make_unique<Chapter>();
            chapter->SetPath(CString(path));
            book.AddChapter(std::move(chapter));
        }
        view.SetDocument(&book);
        view.OnInitialUpdate();
    }
    bool Enabled(UINT id)
    {
        CCmdUI ui(id);
        view.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.IsEnabled();
    }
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
    } cases[] = {
        {{}, false, false, false, false},
        {{0}, true, true, false, true},
        {{2}, true, true, true, false},
        {{0, 1}, true, false, false, false},
    };
    for (const auto& c : cases) {
        f.view.SelectChapters(c.selected);
        EXPECT_EQ(f.Enabled(BookView::ID_BOOK_REMOVE), c.remove) << c.selected.size();
        EXPECT_EQ(f.Enabled(BookView::ID_BOOK_STYLE_SOURCE), c.styleSource);
        EXPECT_EQ(f.Enabled(BookView::ID_BOOK_MOVE_UP), c.up);
        EXPECT_EQ(f.Enabled(BookView::ID_BOOK_MOVE_DOWN), c.down);
    }
    EXPECT_TRUE(f.Enabled(BookView::ID_BOOK_RENUMBER));
    EXPECT_FALSE(f.Enabled(BookView::ID_BOOK_PDF));
    ThreeChapters one({10});
    EXPECT_FALSE(one.Enabled(BookView::ID_BOOK_RENUMBER)) << "one chapter has nothing to renumber";
    EXPECT_EQ(BookView::RowText(one.book, 0, BookView::kPages), CString(u"?"));
}

TEST(BookView, SizeTwiceSortsDescendingKeepingBookOrderForEqualSizes)
{
    // Sizes of 2 KB, 1 KB and 2 KB.
    ThreeChapters f({2048, 1024, 2048});
    f.view.SortByColumn(BookView::kSize);
    EXPECT_EQ(f.Rows(), (std::vector<int>{1, 0, 2}));
    f.view.SortByColumn(BookView::kSize);
    EXPECT_TRUE(f.view.IsSortDescending());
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
    f.view.DropOnRow(0, true, {1, 2});
    EXPECT_EQ(f.Titles(), (std::vector<CString>{before[1], before[2], before[0]}));
    f.view.DropOnRow(2, false, {0});
    EXPECT_EQ(f.Titles(), (std::vector<CString>{before[2], before[0], before[1]})) << "after the last row";
    // Move up and Remove act on the chapters shown.
    f.view.SelectChapters({1});
    f.view.OnCmdMsg(BookView::ID_BOOK_MOVE_UP, CN_COMMAND);
    EXPECT_EQ(f.Titles(), (std::vector<CString>{before[0], before[2], before[1]}));
    f.view.SelectChapters({0, 2});
    f.view.OnCmdMsg(BookView::ID_BOOK_REMOVE, CN_COMMAND);
    EXPECT_EQ(f.Titles(), (std::vector<CString>{before[2]}));
}
