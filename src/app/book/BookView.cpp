/*
 * Shows a book's chapters as rows of a Qt tree list and runs the book commands on them. The
 * constructor builds the list and registers the commands with their enabling tests; a handler
 * typically reads the selection, changes the Book, then rebuilds or rewrites the rows. Each row
 * carries its chapter's book index in Qt::UserRole of column 0, and selecting, moving, dropping
 * and sorting go through that index, because row order and book order may differ. Refresh has to
 * follow a change to the chapter list, since Sort expects one row for each chapter.
 */
#include "app/book/BookView.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

#include "app/book/BookRowDrag.h"
#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/book/BookFrame.h"
#include "app/book/BookPdfPublisher.h"
#include "app/book/BookPrinter.h"
#include "commands/CmdTransaction.h"
#include "commands/styles/SyncBookCmd.h"
#include "commands/text/PageNumberCmd.h"
#include "dialogs/PageNumberFormatDlg.h"
#include "document/DocSummary.h"
#include "document/DornelDoc.h"
#include "document/FileOpenDlg.h"
#include "platform/mfc/CDocManager.h"
#include "dialogs/document/BookPageNumberDlg.h"
#include "dialogs/document/SyncBookDlg.h"
#include "document/book/Book.h"
#include "document/book/Chapter.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/text/CNumberFormatter.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

constexpr UINT kIdsMissing = 3773;
constexpr UINT kIdsModifiedExternally = 3823;
constexpr UINT kIdsKilobytes = 2670;
constexpr UINT kIdsPageNumbersDoubtful = 1334;
constexpr UINT kIdsUpdateFormat = 5924;
constexpr UINT kIdsColumnSection = 4854;
constexpr UINT kIdsUpdateFailed = 5925;
constexpr UINT kIdsDocumentExtension = 2379;
constexpr UINT kIdsDocumentFilter = 2490;

// This array, kWidths and kColumnKeys are indexed by BookView::Column, so a new column needs an
// entry at the same place in each. The text also names the column's width in the registry, so a
// reworded header no longer finds the width saved under the old one.
const char16_t* const kHeaders[] = {u"Chapter", u"#", u"Pages", u"Status", u"Modified", u"Synchronized", u"Size",
                                    u"Location"};
const int kWidths[] = {140, 30, 54, 140, 125, 125, 54, 300};
// The sort key of each column.
const int kColumnKeys[] = {1, 0, 0, 2, 3, 4, 5, 6};

// Formats seconds since the epoch in the user's short date and time format. Zero, a negative count
// and a time Qt finds invalid all give "Unknown".
QString TimeText(qint64 seconds)
{
    if (seconds <= 0)
        return QStringLiteral("Unknown");
    const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds);
    if (!time.isValid())
        return QStringLiteral("Unknown");
    const QLocale locale;
    return locale.toString(time.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(time.time(), QLocale::ShortFormat);
}

// Asks the file system on each call, which sorting by size does for every comparison. QFileInfo
// gives 0 for a file that does not exist, and RowText shows 0 as "Unknown".
qint64 FileSize(const Chapter& chapter)
{
    return QFileInfo(chapter.GetPath().ToQString()).size();
}

// The first state that holds wins: a missing file is listed as missing even while its document is
// open, and an external change shows only when the document is not open. The sort by status
// compares these same texts.
CString StatusText(const Chapter& chapter)
{
    if (chapter.IsMissing())
        return LoadResString(kIdsMissing);
    if (chapter.FindOpenDocument())
        return CString(u"Open");
    if (chapter.m_bModifiedExternally)
        return LoadResString(kIdsModifiedExternally);
    return CString();
}

} // namespace

// The widget is owned by m_pWidget and the list is its Qt child, so the list lives as long as the
// view's widget. The command handlers capture this view and look up book and selection when they
// run, so they act on the state at that moment.
BookView::BookView() : m_pWidget(std::make_unique<QWidget>())
{
    m_pWidget->setObjectName(QStringLiteral("BookView"));
    auto* layout = new QVBoxLayout(m_pWidget.get());
    layout->setContentsMargins(0, 0, 0, 0);
    m_pList = new QTreeWidget(m_pWidget.get());
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A press on a selected row keeps the selection, so several rows drag.
    m_pList->setDragEnabled(true);
    m_pRowDrag = new BookRowDrag(
        *m_pList, [this] { return GetSelectedChapters(); },
        [this](int row, bool upperHalf, const std::vector<int>& chapters) { DropOnRow(row, upperHalf, chapters); });
    m_pList->setColumnCount(kColumns);
    QStringList headers;
    for (const char16_t* header : kHeaders)
        headers << QString::fromUtf16(header);
    m_pList->setHeaderLabels(headers);
    // The widths the user left, by header text.
    VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    // Without a registry the built-in widths apply. The loop uses the same section and header
    // names as the destructor, which writes the widths back.
    for (int column = 0; column < kColumns; ++column)
        m_pList->setColumnWidth(column, registry ? registry->GetInt(LoadResString(kIdsColumnSection),
                                                                     CString(kHeaders[column]), kWidths[column])
                                                 : kWidths[column]);
    // "#" shows first.
    m_pList->header()->moveSection(kNumber, 0);
    // Only the display place of "#" has moved. Qt keeps reporting logical sections, so a click
    // still passes a Column value to SortByColumn, and item texts are still set by Column.
    m_pList->header()->setSectionsClickable(true);
    QObject::connect(m_pList->header(), &QHeaderView::sectionClicked, m_pList,
                     [this](int column) { SortByColumn(column); });
    layout->addWidget(m_pList);

    CMessageMap& map = GetMessageMap();
    // Counts the selected rows afresh at each update of a command's state. It is captured by value
    // in the handlers, because this local is gone once the constructor ends.
    const auto selected = [this] { return int(GetSelectedChapters().size()); };
    map.OnUpdate(ID_BOOK_PDF, [this](CCmdUI* ui) { ui->Enable(GetBook() && GetBook()->GetChapterCount() > 0); });
    map.OnCommand(ID_BOOK_PDF, [this] {
        Book* book = GetBook();
        if (!book || !RenumberForOutput(*book))
            return;
        // RenumberForOutput has rebuilt the rows by now but put the selection back, so the
        // selected chapters can still be read here.
        BookPdfPublisher publisher(*book, GetSelectedChapters(), book->GetStyleSourceIndex(), book->GetPathName(),
                                   GetWidget());
        publisher.Publish();
    });
    map.OnUpdate(ID_BOOK_PAGE_NUMBERS, [](CCmdUI* ui) { ui->Enable(TRUE); });
    map.OnCommand(ID_BOOK_PAGE_NUMBERS, [this] {
        Book* book = GetBook();
        if (!book)
            return;
        BookPageNumberDlg dialog(*book, GetWidget());
        if (dialog.DoModal() != IDOK)
            return;
        // Both settings go into the book before the page numbers are worked out again, so that the
        // new numbering can follow them. Cancelling the dialog leaves the book and the rows as
        // they were.
        book->SetContinuePageNumbering(dialog.GetContinuation());
        book->SetInsertBlankPage(dialog.GetInsertBlank());
        book->UpdatePageNumbers(true);
        Refresh();
    });
    map.OnUpdate(ID_BOOK_PRINT, [this](CCmdUI* ui) { ui->Enable(GetBook() && GetBook()->GetChapterCount() > 0); });
    map.OnCommand(ID_BOOK_PRINT, [this] {
        Book* book = GetBook();
        if (!book || !RenumberForOutput(*book))
            return;
        const std::vector<int> chosen = GetSelectedChapters();
        // With nothing selected the book's first chapter becomes the current one; otherwise it is
        // the selected chapter that comes earliest in the book, since the list is sorted.
        book->SetCurrentChapter(chosen.empty() ? 0 : chosen.front());
        BookPrinter printer(*book, chosen);
        printer.PrintBook();
    });
    map.OnUpdate(ID_BOOK_RENUMBER, [this](CCmdUI* ui) { ui->Enable(m_pList->topLevelItemCount() > 1); });
    map.OnCommand(ID_BOOK_RENUMBER, [this] {
        if (Book* book = GetBook())
            book->UpdatePageNumbers(true);
        Refresh();
    });
    map.OnUpdate(ID_BOOK_MOVE_UP, [this, selected](CCmdUI* ui) {
        // The count is tested first, so front() is never called on an empty selection. Chapter 0
        // has no place above it.
        ui->Enable(selected() == 1 && GetSelectedChapters().front() > 0);
    });
    map.OnCommand(ID_BOOK_MOVE_UP, [this] { MoveSelected(-1); });
    map.OnUpdate(ID_BOOK_MOVE_DOWN, [this, selected](CCmdUI* ui) {
        ui->Enable(selected() == 1 && GetBook() && GetSelectedChapters().front() + 1 < GetBook()->GetChapterCount());
    });
    map.OnCommand(ID_BOOK_MOVE_DOWN, [this] { MoveSelected(1); });
    map.OnUpdate(ID_BOOK_REMOVE, [selected](CCmdUI* ui) { ui->Enable(selected() > 0); });
    map.OnCommand(ID_BOOK_REMOVE, [this] {
        Book* book = GetBook();
        std::vector<int> chosen = GetSelectedChapters();
        if (!book)
            return;
        // The one latest in the book first.
        std::sort(chosen.rbegin(), chosen.rend());
        // Removing from the end keeps the remaining indices valid. With chapters 1 and 3 chosen, 3
        // goes first and 1 still names the same chapter; the other way round, removing 1 would
        // turn chapter 3 into 2.
        for (int chapter : chosen)
            book->RemoveChapter(chapter);
        Refresh();
    });
    map.OnUpdate(ID_BOOK_SYNCHRONIZE, [this](CCmdUI* ui) { ui->Enable(GetBook() && GetBook()->GetChapterCount() > 0); });
    map.OnCommand(ID_BOOK_SYNCHRONIZE, [this] { SynchronizeBook(); });
    map.OnUpdate(ID_BOOK_ADD, [](CCmdUI* ui) { ui->Enable(TRUE); });
    map.OnCommand(ID_BOOK_ADD, [this] { AddChapters(); });
    map.OnUpdate(ID_BOOK_OPEN, [selected](CCmdUI* ui) { ui->Enable(selected() > 0); });
    map.OnCommand(ID_BOOK_OPEN, [this] { OpenSelected(); });
    map.OnUpdate(ID_BOOK_REPLACE, [selected](CCmdUI* ui) { ui->Enable(selected() == 1); });
    map.OnCommand(ID_BOOK_REPLACE, [this] { ReplaceChapter(); });
    map.OnUpdate(ID_BOOK_CHAPTER_PAGE_NUMBERS, [selected](CCmdUI* ui) { ui->Enable(selected() == 1); });
    map.OnCommand(ID_BOOK_CHAPTER_PAGE_NUMBERS, [this] { ChangeChapterPageNumbers(); });
    // Both commands belong to the chapter's own document, so the handler opens the chapter and
    // passes the same id on. The id is captured by value because the loop variable changes.
    for (const UINT command : {UINT(ID_BOOK_INDEX), UINT(ID_BOOK_CONTENTS)}) {
        map.OnUpdate(command, [selected](CCmdUI* ui) { ui->Enable(selected() == 1); });
        map.OnCommand(command, [this, command] { SendToChapter(command); });
    }
    // Double click or Enter on a row.
    QObject::connect(m_pList, &QTreeWidget::itemActivated, m_pList, [this] { OpenSelected(); });
    map.OnUpdate(ID_BOOK_STYLE_SOURCE, [selected](CCmdUI* ui) { ui->Enable(selected() == 1); });
    map.OnCommand(ID_BOOK_STYLE_SOURCE, [this] {
        Book* book = GetBook();
        const std::vector<int> chosen = GetSelectedChapters();
        // The enabling test asks for one selected row as well, but the handler checks again, since
        // front() needs an element.
        if (!book || chosen.size() != 1)
            return;
        book->SetStyleSource(book->GetChapter(chosen.front()));
        Refresh();
    });
}

// Runs before m_pWidget is destroyed, so the list can still be asked for its widths. Without a
// registry they are not kept.
BookView::~BookView()
{
    if (VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0))
        for (int column = 0; column < kColumns; ++column)
            registry->Set(LoadResString(kIdsColumnSection), CString(kHeaders[column]), m_pList->columnWidth(column));
}

QWidget* BookView::GetWidget()
{
    return m_pWidget.get();
}

// Gives null when no document is attached or it is not a Book, which is why the handlers test the
// result before using it.
Book* BookView::GetBook() const
{
    return dynamic_cast<Book*>(GetDocument());
}

void BookView::OnInitialUpdate()
{
    Refresh();
}

// kHintRefresh rebuilds the rows for any sender. kHintBookChanged does so only when the hint
// object is this view's own book, so a change in another book leaves the list alone.
void BookView::OnUpdate(CView*, LONG hint, CObject* hintObject)
{
    if (hint == kHintRefresh || (hint == kHintBookChanged && hintObject && dynamic_cast<Book*>(hintObject) == GetBook()))
        Refresh();
}

// Makes the text of one cell from the chapter's present state, for Refresh and RefreshStatus
// alike. The index is the place in the book, not the row; one that yields no chapter gives an
// empty text.
CString BookView::RowText(const Book& book, int index, int column)
{
    const Chapter* chapter = book.GetChapter(index);
    if (!chapter)
        return CString();
    switch (column) {
    case kChapter:
        return chapter->GetTitle();
    case kNumber:
        return CString(QString::number(index + 1));
    case kPages: {
        // No positive page count is known, so there is no last page to work out.
        if (chapter->m_nPageCount <= 0)
            return CString(u"?");
        // The last page is first + count - 1: a chapter starting at 5 with 10 pages shows 5 - 14
        // in plain digits. Both ends use the chapter's number format, and without padding the
        // digit count is 1.
        const PageNumberFormat& format = chapter->m_PageNumberFormat;
        const int digits = format.m_bPad ? format.m_nPadDigits : 1;
        return Story::CNumberFormatter::Get(format.m_nFormat, format.m_nFirst, digits) + CString(u" - ") +
               Story::CNumberFormatter::Get(format.m_nFormat, format.m_nFirst + chapter->m_nPageCount - 1, digits);
    }
    case kStatus:
        return StatusText(*chapter);
    case kModified:
        return CString(TimeText(chapter->GetFileTime()));
    case kSynchronized:
        // Tested before the time, so the style source is named as such even if it also has a
        // synchronized time. The comparison is by pointer, so it means this very chapter object.
        if (book.GetStyleSource() == chapter)
            return CString(u"style source");
        if (chapter->m_SynchronizedTime == 0)
            return CString(u"unsynchronized");
        return CString(TimeText(chapter->m_SynchronizedTime));
    case kSize: {
        const qint64 size = FileSize(*chapter);
        if (size == 0)
            return CString(u"Unknown");
        // Rounds to the nearest kilobyte: 1535 bytes give 2047 / 1024 = 1, and 1536 give 2048 /
        // 1024 = 2. A file under 512 bytes therefore shows 0, not "Unknown".
        return CString(FormatChecked(LoadResStringWithPlaceholders(kIdsKilobytes), {int((size + 512) / 1024)}));
    }
    case kLocation:
        return CString(QFileInfo(chapter->GetPath().ToQString()).absolutePath());
    default:
        return CString();
    }
}

std::vector<int> BookView::GetSelectedChapters() const
{
    std::vector<int> chapters;
    for (QTreeWidgetItem* item : m_pList->selectedItems())
        chapters.push_back(item->data(0, Qt::UserRole).toInt());
    // Qt promises no order for selectedItems, and callers take front() as the earliest chapter in
    // the book.
    std::sort(chapters.begin(), chapters.end());
    return chapters;
}

// Replaces the whole selection by book index, whatever rows the chapters now stand on. Indices
// without a row are ignored, and an empty list clears the selection.
void BookView::SelectChapters(const std::vector<int>& chapters)
{
    m_pList->clearSelection();
    QTreeWidgetItem* first = nullptr;
    for (int row = 0; row < m_pList->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_pList->topLevelItem(row);
        if (std::find(chapters.begin(), chapters.end(), item->data(0, Qt::UserRole).toInt()) != chapters.end()) {
            item->setSelected(true);
            if (!first)
                first = item;
        }
    }
    // NoUpdate moves only the keyboard focus. The default in extended selection would select this
    // row alone and drop the others just chosen.
    if (first)
        m_pList->setCurrentItem(first, 0, QItemSelectionModel::NoUpdate);
}

// A book without chapters gives false at once, with no message. The question appears only if some
// page numbers could not be read, and any answer but Yes stops the output. The rows are refreshed
// first, so the user can see the page columns while deciding.
bool BookView::RenumberForOutput(Book& book)
{
    if (book.GetChapterCount() == 0)
        return false;
    const bool read = book.UpdatePageNumbers(false);
    Refresh();
    return read || MessageBoxService::Show(kIdsPageNumbersDoubtful, MB_YESNO | MB_ICONWARNING, GetWidget()) == IDYES;
}

void BookView::Refresh()
{
    // Taken before clear(), which deletes the items that hold the selection.
    const std::vector<int> selected = GetSelectedChapters();
    m_pList->clear();
    const Book* book = GetBook();
    if (!book)
        return;
    for (int i = 0; i < book->GetChapterCount(); ++i) {
        // Constructed with the list as parent, the item is appended to it and owned by it. Rows
        // are thus added in book order, and Sort rearranges them afterwards.
        auto* item = new QTreeWidgetItem(m_pList);
        item->setData(0, Qt::UserRole, i);
        for (int column = 0; column < kColumns; ++column)
            item->setText(column, RowText(*book, i, column).ToQString());
        item->setTextAlignment(kNumber, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(kSize, Qt::AlignRight | Qt::AlignVCenter);
    }
    Sort();
    SelectChapters(selected);
}

// A click on the key in use flips the direction; a new key starts ascending. Size twice sorts by
// key 5 up, then down, and Chapter after that sorts by key 1 up.
void BookView::SortByColumn(int column)
{
    if (column < 0 || column >= kColumns)
        return;
    // "#" and Pages share key 0, the book order. It is also the starting key, ascending, so a
    // first click on either of them reverses the list.
    const int key = kColumnKeys[column];
    m_bDescending = key == m_nSortKey ? !m_bDescending : false;
    m_nSortKey = key;
    // Sort takes the rows out of the list, which loses their selection, so it is saved here and
    // restored after.
    const std::vector<int> selected = GetSelectedChapters();
    Sort();
    SelectChapters(selected);
}

// Works out the chapter order first and then rearranges the existing items to match, so no cell
// text is made again. The list must hold exactly one row per chapter of the book, because chapter
// indices are used below to pick items.
void BookView::Sort()
{
    const Book* book = GetBook();
    if (!book)
        return;
    std::vector<int> order(size_t(book->GetChapterCount()));
    std::iota(order.begin(), order.end(), 0);
    // Compares chapters rather than cell texts, so times and sizes sort by value and not by their
    // formatted words.
    const auto less = [this, book](int a, int b) {
        const Chapter& x = *book->GetChapter(a);
        const Chapter& y = *book->GetChapter(b);
        switch (m_nSortKey) {
        case 1:
            return x.GetTitle().ToQString().compare(y.GetTitle().ToQString(), Qt::CaseInsensitive) < 0;
        case 2: {
            const QString s = StatusText(x).ToQString();
            const QString t = StatusText(y).ToQString();
            // An empty status after a non-empty one.
            if (s.isEmpty() != t.isEmpty())
                return t.isEmpty();
            return s < t;
        }
        case 3:
            return x.GetFileTime() < y.GetFileTime();
        case 4: {
            // The style source sorts before the rest, ahead of unsynchronized chapters, whose time
            // is 0.
            const bool xs = book->GetStyleSource() == &x;
            const bool ys = book->GetStyleSource() == &y;
            if (xs != ys)
                return xs;
            return x.m_SynchronizedTime < y.m_SynchronizedTime;
        }
        case 5:
            return FileSize(x) < FileSize(y);
        case 6:
            return x.GetPath().ToQString().compare(y.GetPath().ToQString(), Qt::CaseInsensitive) < 0;
        // Key 0 calls no chapter less than another, so the stable sort leaves the order at 0, 1, 2
        // and so on.
        default:
            return false;
        }
    };
    // Equal rows keep book order, in the same direction.
    std::stable_sort(order.begin(), order.end(), less);
    // Reversing the finished order turns ties round as well: chapters 1 and 4 with equal keys show
    // as 4, 1. Rows with an empty status then come first.
    if (m_bDescending)
        std::reverse(order.begin(), order.end());
    // takeTopLevelItem unhooks an item without deleting it, so the items belong to this function
    // until addTopLevelItem gives them back to the list.
    std::vector<QTreeWidgetItem*> items;
    while (m_pList->topLevelItemCount() > 0)
        items.push_back(m_pList->takeTopLevelItem(0));
    // The items come out in their old display order. Sorted by book index, items[n] is the row of
    // chapter n, which the loop below relies on.
    std::sort(items.begin(), items.end(), [](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return a->data(0, Qt::UserRole).toInt() < b->data(0, Qt::UserRole).toInt();
    });
    for (int chapter : order)
        m_pList->addTopLevelItem(items[size_t(chapter)]);
}

// Moves the one selected chapter a place up (-1) or down (1) in the book, whatever the list is
// sorted by, and keeps it selected at its new index.
void BookView::MoveSelected(int by)
{
    Book* book = GetBook();
    const std::vector<int> chosen = GetSelectedChapters();
    if (!book || chosen.size() != 1)
        return;
    const int chapter = chosen.front();
    // Down goes before the chapter two places further; up before the
    // previous one.
    const int position = by > 0 ? chapter + 2 : chapter - 1;
    // With five chapters, moving 1 down gives position 3, so it lands at index 2, and moving 3
    // down gives 5, the end. Moving 4 down gives 6 and moving 0 up gives -1, and both are refused.
    if (position < 0 || position > book->GetChapterCount())
        return;
    book->MoveChapters({chapter}, position);
    Refresh();
    SelectChapters({chapter + by});
}

void BookView::DropOnRow(int row, bool upperHalf, const std::vector<int>& chapters)
{
    Book* book = GetBook();
    QTreeWidgetItem* item = m_pList->topLevelItem(row);
    if (!book || !item || chapters.empty())
        return;
    // The row is a place on screen, so it is turned into the chapter shown there. If that is
    // chapter 4, the upper half gives position 4 and the lower half 5, in book order even when the
    // list is sorted otherwise.
    const int target = item->data(0, Qt::UserRole).toInt();
    book->MoveChapters(chapters, upperHalf ? target : target + 1);
    Refresh();
}

// Gives null when the user declines the update or a step of it fails, so callers must test the
// result. A page count of zero or more counts as already read; only a negative one calls for
// Refresh, and only if that fails is the user asked.
std::unique_ptr<Chapter> BookView::MakeChapter(const CString& path, QWidget* parent)
{
    auto chapter = std::make_unique<Chapter>(path);
    if (chapter->m_nPageCount >= 0 || chapter->Refresh())
        return chapter;
    if (MessageBoxService::Show(kIdsUpdateFormat, MB_OKCANCEL | MB_ICONQUESTION, parent) != IDOK)
        return nullptr;
    // Loaded where no window shows it and saved over itself in this
    // program's format.
    const std::unique_ptr<DornelDoc> document = chapter->LoadDocument();
    if (!document || !document->OnSaveDocument(path)) {
        MessageBoxService::Show(kIdsUpdateFailed, MB_OK | MB_ICONWARNING, parent);
        return nullptr;
    }
    // The chapter was created before the file was rewritten, so its information is read again from
    // the saved file.
    if (!chapter->ReadSummary())
        return nullptr;
    return chapter;
}

// An empty result means the dialog was cancelled. The flag allows choosing more than one file.
std::vector<CString> BookView::ChooseFiles(bool several)
{
    const CString extension = LoadResStringWithPlaceholders(kIdsDocumentExtension);
    FileOpenDlg dialog(GetWidget(), several, extension);
    QString pattern = extension.ToQString();
    // The pattern adds its own dot, so one in front of the extension is dropped: ".abc" gives
    // "*.abc" and not "*..abc".
    if (pattern.startsWith(QLatin1Char('.')))
        pattern.remove(0, 1);
    dialog.AddFilter(LoadResStringWithPlaceholders(kIdsDocumentFilter), CString(QStringLiteral("*.") + pattern));
    if (dialog.DoModal() != IDOK)
        return {};
    return dialog.GetResults();
}

void BookView::AddChapters()
{
    Book* book = GetBook();
    if (!book)
        return;
    // Each file stands alone: one that yields no chapter is passed over and the rest are still
    // added.
    for (const CString& path : ChooseFiles(true))
        if (std::unique_ptr<Chapter> chapter = MakeChapter(path, GetWidget()))
            book->AddChapter(std::move(chapter));
    Refresh();
}

void BookView::ReplaceChapter()
{
    Book* book = GetBook();
    const std::vector<int> chosen = GetSelectedChapters();
    if (!book || chosen.size() != 1)
        return;
    const std::vector<CString> files = ChooseFiles(false);
    if (files.empty())
        return;
    // The old chapter stays in the book unless the new file yields a chapter.
    if (std::unique_ptr<Chapter> chapter = MakeChapter(files.front(), GetWidget()))
        book->ReplaceChapter(chosen.front(), std::move(chapter));
    Refresh();
}

void BookView::OpenSelected()
{
    const Book* book = GetBook();
    CDocManager* manager = CDocManager::Get();
    if (!book || !manager)
        return;
    for (int index : GetSelectedChapters())
        if (const Chapter* chapter = book->GetChapter(index)) {
            CString path = chapter->GetPath();
            manager->OpenDocumentFile(&path);
        }
    // Opening can change the status texts but not the chapter list, so the rows are rewritten in
    // place and the selection survives.
    RefreshStatus();
}

void BookView::SendToChapter(UINT command)
{
    const Book* book = GetBook();
    const std::vector<int> chosen = GetSelectedChapters();
    if (!book || chosen.size() != 1)
        return;
    // Opening the chapter comes first, so that its document is there to receive the command. If
    // the document is still not open afterwards, nothing is sent.
    OpenSelected();
    const Chapter* chapter = book->GetChapter(chosen.front());
    if (!chapter || !chapter->FindOpenDocument())
        return;
    if (DornelApp* app = DornelApp::Get(); app && app->GetMainFrame())
        app->GetMainFrame()->OnCmdMsg(command, CN_COMMAND);
}

// Changes the first page number and format of the one selected chapter. An open document is
// changed through a command; a closed one has its summary read, changed and written back. The book
// is renumbered and its views told even when the dialog is cancelled.
void BookView::ChangeChapterPageNumbers()
{
    Book* book = GetBook();
    const std::vector<int> chosen = GetSelectedChapters();
    Chapter* chapter = book && chosen.size() == 1 ? book->GetChapter(chosen.front()) : nullptr;
    if (!chapter)
        return;
    if (DornelDoc* document = chapter->FindOpenDocument()) {
        // The open document changes through its own undoable command.
        const PageNumberFormat current = document->GetSummary().GetPageNumberFormat();
        PageNumberFormatDlg dialog(current, GetWidget());
        if (dialog.DoModal() == IDOK && !(dialog.GetFormat() == current)) {
            CmdTransaction transaction(document, CString());
            transaction.DoCmd(Kernel::CPtr<VCCmd>(new PageNumberCmd(document, dialog.GetFormat())), nullptr);
        }
    } else if (chapter->ReadSummary()) {
        PageNumberFormatDlg dialog(chapter->m_PageNumberFormat, GetWidget());
        // An unchanged format writes nothing, so the chapter's file is left untouched.
        if (dialog.DoModal() == IDOK && !(dialog.GetFormat() == chapter->m_PageNumberFormat)) {
            chapter->m_PageNumberFormat = dialog.GetFormat();
            chapter->WriteSummary();
        }
    }
    book->UpdatePageNumbers(true);
    // Every window of the book hears of it, this one too.
    const std::vector<BookFrame*> frames = BookFrame::FramesOf(*book);
    for (BookFrame* frame : frames)
        frame->GetBookView()->OnUpdate(this, kHintBookChanged, book);
    // A view that none of the book's frames holds was not reached by the loop, so it is told here.
    // The test keeps the others from refreshing twice.
    if (std::find_if(frames.begin(), frames.end(), [this](BookFrame* f) { return f->GetBookView() == this; }) ==
        frames.end())
        OnUpdate(this, kHintBookChanged, book);
}

// Keeps items, selection and row order, unlike Refresh, so it suits changes that touch only the
// chapters' state. The chapter index is read from each row, as the list may be sorted.
void BookView::RefreshStatus()
{
    const Book* book = GetBook();
    if (!book)
        return;
    for (int row = 0; row < m_pList->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = m_pList->topLevelItem(row);
        const int chapter = item->data(0, Qt::UserRole).toInt();
        for (int column : {kStatus, kModified, kSynchronized, kSize})
            item->setText(column, RowText(*book, chapter, column).ToQString());
    }
}

void BookView::SynchronizeBook()
{
    Book* book = GetBook();
    if (!book || book->GetChapterCount() == 0)
        return;
    // Read before the dialog, which is told whether there is a selection to offer as a scope.
    const std::vector<int> chosen = GetSelectedChapters();
    SyncBookDlg dialog(*book, GetWidget(), !chosen.empty());
    if (dialog.DoModal() != IDOK)
        return;
    const UINT flags = dialog.GetFlags();
    const bool selected = dialog.GetScope() == SyncBookDlg::kSelectedChapters && !chosen.empty();
    // A null list stands for the whole book. The four lowest bits of the flags are passed as
    // separate switches: flags of 5 turn on the first and the third. The function given here is
    // what applies the source's settings to each target document.
    book->Synchronize(selected ? &chosen : nullptr, flags & 0x1, flags & 0x2, flags & 0x4, flags & 0x8,
                      [](DornelDoc& target, DornelDoc& source, UINT parts) {
                          CmdTransaction transaction(&target, CString());
                          transaction.DoDocumentCmd(
                              Kernel::CPtr<DocumentCmd>(new SyncBookCmd(&target, &source, parts, &transaction)));
                      });
    RefreshStatus();
}
