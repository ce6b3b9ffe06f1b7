// The book window's two small dialogs, offscreen through the dialog
// service.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "dialogs/document/BookPageNumberDlg.h"
#include "dialogs/document/SyncBookDlg.h"
#include "document/book/Book.h"
#include "platform/ui/services/DialogService.h"

TEST(SyncBookDlg, OpensOnThePreviousScopeOnlyWhenChaptersAreSelected)
{
    // Selected chapters come up in the last row alone: that needs a selection and a previous run
    // that did not cover all chapters.
    const struct
    {
        bool selection;
        bool lastCoveredAll;
        int scope;
    } cases[] = {
        {false, false, SyncBookDlg::kAllChapters},
        {false, true, SyncBookDlg::kAllChapters},
        {true, true, SyncBookDlg::kAllChapters},
        {true, false, SyncBookDlg::kSelectedChapters},
    };
    for (const auto& c : cases) {
        Book book;
        // 0x5 is set before the dialog runs and must come back as it was, since the script touches
        // none of the part boxes.
        book.SetSyncChoices(c.lastCoveredAll, 0x5);
        SyncBookDlg dialog(book, nullptr, c.selection);
        ScriptedDialogs script;
        // Starts true, so a row without a selection fails if the action never runs.
        bool selectedEnabled = true;
        script.AnswerOK([&](QWidget& window) {
            selectedEnabled =
                window.findChild<QAbstractButton*>(QString::number(SyncBookDlg::IDC_SELECTED))->isEnabled();
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetScope(), c.scope) << c.selection << c.lastCoveredAll;
        EXPECT_EQ(selectedEnabled, c.selection);
        EXPECT_EQ(dialog.GetFlags(), 0x5u) << "text styles and the scheme";
    }
    // A new book: all chapters, all four parts.
    Book fresh;
    SyncBookDlg dialog(fresh, nullptr, true);
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        // One click clears the palette's 0x8 and leaves 0x7 of the four parts' 0xF.
        window.findChild<QAbstractButton*>(QString::number(SyncBookDlg::IDC_PALETTE))->click();
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetScope(), SyncBookDlg::kAllChapters);
    EXPECT_EQ(dialog.GetFlags(), 0x7u) << "the palette turned off";
}

TEST(BookPageNumberDlg, StartsFromTheBookAndGivesTheChoiceBack)
{
    Book book;
    // Both values differ from what the script picks, so the results cannot be the starting values:
    // kOdd turns to kEven and the blank page from false to true.
    book.SetContinuePageNumbering(Book::kOdd);
    book.SetInsertBlankPage(false);
    BookPageNumberDlg dialog(book, nullptr);
    ScriptedDialogs script;
    bool oddShown = false;
    script.AnswerOK([&](QWidget& window) {
        // Read before the click on even, which takes the mark from odd.
        oddShown = window.findChild<QAbstractButton*>(QString::number(BookPageNumberDlg::IDC_ODD))->isChecked();
        window.findChild<QAbstractButton*>(QString::number(BookPageNumberDlg::IDC_EVEN))->click();
        // A click toggles the box, so this gives true only because the book starts with false.
        window.findChild<QAbstractButton*>(QString::number(BookPageNumberDlg::IDC_INSERT_BLANK))->click();
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(oddShown);
    EXPECT_EQ(dialog.GetContinuation(), Book::kEven);
    EXPECT_TRUE(dialog.GetInsertBlank());
}
