#pragma once

#include <QWidget>

#include <memory>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/CView.h"

class Book;
class BookRowDrag;
class Chapter;
class QTreeWidget;

// The book window's one view: a report list of the book's chapters, one
// row each, and the book commands that act on the chapters of the
// selected rows whatever the sort order.
class BookView : public CView
{
public:
    enum Column { kChapter, kNumber, kPages, kStatus, kModified, kSynchronized, kSize, kLocation, kColumns };
    enum : UINT
    {
        ID_BOOK_PAGE_NUMBERS = 34073,
        ID_BOOK_PRINT = 34074,
        ID_BOOK_PDF = 34075,
        ID_BOOK_RENUMBER = 34076,
        ID_BOOK_SYNCHRONIZE = 34077,
        ID_BOOK_ADD = 34095,
        ID_BOOK_MOVE_DOWN = 34096,
        ID_BOOK_OPEN = 34097,
        ID_BOOK_CHAPTER_PAGE_NUMBERS = 34098,
        ID_BOOK_REMOVE = 34099,
        ID_BOOK_REPLACE = 34100,
        ID_BOOK_STYLE_SOURCE = 34101,
        ID_BOOK_MOVE_UP = 34102,
        ID_BOOK_INDEX = 34650,
        ID_BOOK_CONTENTS = 34699,
    };
    static constexpr LONG kHintRefresh = 55;
    static constexpr LONG kHintBookChanged = 56;

    BookView();
    ~BookView() override;

    QWidget* GetWidget() override;
    QTreeWidget* GetList() const { return m_pList; }
    Book* GetBook() const;

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LONG hint, CObject* hintObject) override;

    // Rebuilds the rows in book order, selects the chapters selected before
    // and sorts as before.
    void Refresh();
    // The header click: the key of the column; again flips the direction.
    void SortByColumn(int column);
    int GetSortKey() const { return m_nSortKey; }
    bool IsSortDescending() const { return m_bDescending; }
    // The chapters of the selected rows, in book order.
    std::vector<int> GetSelectedChapters() const;
    void SelectChapters(const std::vector<int>& chapters);
    // The dragged chapters dropped on the row: before it in its upper
    // half, after it in its lower half.
    void DropOnRow(int row, bool upperHalf, const std::vector<int>& chapters);
    // The mouse gesture that ends in DropOnRow.
    BookRowDrag* GetRowDrag() const { return m_pRowDrag; }

    static CString RowText(const Book& book, int chapter, int column);

    // A chosen file as a chapter; a file whose information cannot be read
    // is offered an update to this program's format (5924) and, when that
    // fails (5925) or is declined, is not made one.
    static std::unique_ptr<Chapter> MakeChapter(const CString& path, QWidget* parent);
    // Opens the chapters of the selected rows in page windows and rewrites
    // the status columns.
    void OpenSelected();
    // Rewrites the status, modified, synchronised and size columns in place.
    void RefreshStatus();

private:
    // Page numbers read again for printing or publishing; false when not
    // every chapter could be read and the user stops (1334).
    bool RenumberForOutput(Book& book);
    // The open dialog for site documents; the files chosen.
    std::vector<CString> ChooseFiles(bool several);
    void AddChapters();
    void ReplaceChapter();
    void ChangeChapterPageNumbers();
    // The synchronisation dialog, then the chapters chosen take the style
    // source's settings, each in one undoable step of its document.
    void SynchronizeBook();
    // Opens the one selected chapter and, when its document is open, sends
    // the command to the main window.
    void SendToChapter(UINT command);
    void Sort();
    void MoveSelected(int by);

    std::unique_ptr<QWidget> m_pWidget;
    QTreeWidget* m_pList = nullptr;
    BookRowDrag* m_pRowDrag = nullptr;
    int m_nSortKey = 0;
    bool m_bDescending = false;
};
