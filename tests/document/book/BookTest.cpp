/*
 * Checks books, which are ordered lists of chapter files with shared settings: reading chapter
 * summaries, renumbering pages across chapters, keeping track of the style source, and
 * synchronising and saving. Most tests write small chapter files into a temporary folder, build a
 * book from them and then read the files back through fresh objects, so that what reached the disk
 * is checked and not just what is in memory. A book is stored either as a package or as an
 * archive, and several tests put both through the same checks. Messages to the user are recorded
 * and compared by their number.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../DocumentFileTestSupport.h"
#include "support/document/ChapterFiles.h"
#include "support/document/DocumentFixture.h"
#include "document/DNDocManager.h"
#include "document/DocSummary.h"
#include "document/DornelSummaryInfo.h"
#include "document/MultiDocTemplate.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/settings/PageSize.h"
#include "document/PageNumberFormat.h"
#include "document/book/Book.h"
#include "document/book/Chapter.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFFStorage.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CFile.h"
#include "platform/mfc/CMultiDocTemplate.h"

namespace {

// Gives each test a folder of its own, deleted with its contents when the test ends, and a record
// of the messages shown meanwhile.
class BookTest : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // The file has to be written first, because the Chapter constructor reads page count and
    // numbering from it.
    std::unique_ptr<Chapter> MakeChapter(const QString& name, int pages, int first = 1, bool continues = true)
    {
        WriteChapterFile(Path(name), pages, first, continues);
        return std::make_unique<Chapter>(CString(Path(name)));
    }
    // Titles are the chapters' file names here, so this list shows the order of the chapters at a
    // glance.
    std::vector<CString> Titles(const Book& book) const
    {
        std::vector<CString> titles;
        for (int i = 0; i < book.GetChapterCount(); ++i)
            titles.push_back(book.GetChapter(i)->GetTitle());
        return titles;
    }

    QTemporaryDir m_dir;
    RecordedPrompts m_prompts;
};

TEST_F(BookTest, ChaptersReadTheirPageCountAndFormatFromEitherSummary)
{
    // Both container forms get the same numbers, so one loop can hold them to the same result.
    WriteChapterFile(Path("package.dnd"), 7, 3, false);
    WriteCompoundChapterFile(Path("compound.dnd"), 7, 3, false);
    for (const char* name : {"package.dnd", "compound.dnd"}) {
        Chapter chapter(CString(Path(name)));
        EXPECT_EQ(chapter.m_nPageCount, 7) << name;
        EXPECT_EQ(chapter.m_PageNumberFormat.m_nFirst, 3) << name;
        EXPECT_FALSE(chapter.m_PageNumberFormat.m_bContinue) << name;
        EXPECT_EQ(chapter.GetTitle(), CString(name));
    }
    QFile text(Path("text.dnd"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a document");
    text.close();
    Chapter unreadable(CString(Path("text.dnd")));
    // The constructor has already tried the file; a page count of -1 means that no summary could
    // be read.
    EXPECT_FALSE(unreadable.ReadSummary());
    EXPECT_EQ(unreadable.m_nPageCount, -1);

    // A book from elsewhere may name a pipe or a device: reading it would
    // wait for ever, so only plain files are read.
    const QString pipe = Path("pipe.dnd");
    // The owner may read and write the pipe, so a refusal cannot come from missing permissions.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    Chapter named{CString(pipe)};
    EXPECT_FALSE(named.ReadSummary());
    EXPECT_FALSE(named.WriteSummary());
}

// One numbering mode with the first pages expected for a chapter of 3 pages and the one after it.
struct RenumberCase
{
    int mode;
    bool secondContinues;
    int firstStart;
    int secondStart;
};

TEST_F(BookTest, RenumberingStartsEachChapterWhereTheModeSays)
{
    // The first chapter has 3 pages. Starting at 1 it ends on 3, so the next begins at 4, or at 5
    // when it must be odd. In even mode the first starts at 2 and ends on 4, and the next moves
    // from 5 to 6.
    const RenumberCase cases[] = {
        {Book::kPrevious, true, 1, 4},
        {Book::kOdd, true, 1, 5},
        {Book::kEven, true, 2, 6},
        // A chapter that does not continue keeps its own first page.
        {Book::kPrevious, false, 1, 20},
    };
    for (const RenumberCase& c : cases) {
        Book book;
        book.AddChapter(MakeChapter("one.dnd", 3));
        // The file asks for page 20; the number counts only in the case where the chapter does not
        // continue.
        book.AddChapter(MakeChapter("two.dnd", 4, 20, c.secondContinues));
        book.SetContinuePageNumbering(c.mode);
        // With false the new numbers stay in the Chapter objects and the files are not rewritten.
        EXPECT_TRUE(book.UpdatePageNumbers(false));
        EXPECT_EQ(book.GetChapter(0)->m_PageNumberFormat.m_nFirst, c.firstStart) << c.mode;
        EXPECT_EQ(book.GetChapter(1)->m_PageNumberFormat.m_nFirst, c.secondStart) << c.mode;
    }
}

TEST_F(BookTest, RenumberingWithWritingRewritesOnlyChaptersWhoseFirstPageChanged)
{
    Book book;
    book.AddChapter(MakeChapter("one.dnd", 3));
    book.AddChapter(MakeChapter("two.dnd", 4));
    // Gives an empty array when the file cannot be opened.
    auto bytes = [this](const char* name) {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray first = bytes("one.dnd");
    EXPECT_TRUE(book.UpdatePageNumbers(true));
    // The first chapter already starts at 1, so its file must stay the same byte for byte.
    EXPECT_EQ(bytes("one.dnd"), first);
    // A new Chapter reads the file itself, which shows that the number was written and that the
    // page count survived the rewriting.
    Chapter second(CString(Path("two.dnd")));
    EXPECT_EQ(second.m_PageNumberFormat.m_nFirst, 4);
    EXPECT_EQ(second.m_nPageCount, 4);

    // A compound chapter's summary is rewritten the same way.
    WriteCompoundChapterFile(Path("three.dnd"), 2);
    book.AddChapter(std::make_unique<Chapter>(CString(Path("three.dnd"))));
    EXPECT_TRUE(book.UpdatePageNumbers(true));
    Chapter third(CString(Path("three.dnd")));
    // The second chapter starts at 4 and has 4 pages, so the third starts at 8.
    EXPECT_EQ(third.m_PageNumberFormat.m_nFirst, 8);
    EXPECT_EQ(third.m_nPageCount, 2);
}

TEST_F(BookTest, AMissingChapterIsSaidOncePerRenumbering)
{
    Book book;
    book.AddChapter(MakeChapter("one.dnd", 3));
    book.AddChapter(MakeChapter("two.dnd", 3));
    // The files go only after the chapters have been read, so the book knows its chapters but no
    // longer finds them.
    QFile::remove(Path("one.dnd"));
    QFile::remove(Path("two.dnd"));
    // Drops whatever was recorded before, so that only the renumbering's own message is counted.
    m_prompts.shown.clear();
    EXPECT_FALSE(book.UpdatePageNumbers(false));
    EXPECT_FALSE(book.GetChaptersFound());
    ASSERT_EQ(m_prompts.shown.size(), 1u);
    EXPECT_EQ(m_prompts.shown[0].id, 1476u);
}

TEST_F(BookTest, RenumberingNoChaptersSucceeds)
{
    Book book;
    EXPECT_TRUE(book.UpdatePageNumbers(false));
}

TEST_F(BookTest, TheStyleSourceFollowsItsChapterOnAddRemoveAndMove)
{
    Book book;
    book.AddChapter(MakeChapter("a.dnd", 1));
    book.AddChapter(MakeChapter("b.dnd", 1));
    book.AddChapter(MakeChapter("c.dnd", 1));
    book.SetStyleSource(book.GetChapter(1));
    // The chapter itself is remembered and not its index, since the index changes with every step
    // below.
    const Chapter* source = book.GetChapter(1);

    // Inserting in front moves the source from index 1 to 2, so a stored index has to move along
    // with it.
    book.AddChapter(MakeChapter("first.dnd", 1), 0);
    EXPECT_EQ(book.GetStyleSource(), source);
    book.AddChapter(MakeChapter("last.dnd", 1));
    EXPECT_EQ(book.GetStyleSource(), source);
    book.RemoveChapter(0);
    EXPECT_EQ(book.GetStyleSource(), source);
    // The order is now a, b, c, last. Moving b to position 3 puts it before last, which gives a,
    // c, b, last.
    book.MoveChapters({1}, 3);
    EXPECT_EQ(book.GetStyleSource(), source);
    EXPECT_EQ(Titles(book), (std::vector<CString>{u"a.dnd", u"c.dnd", u"b.dnd", u"last.dnd"}));

    // Removing the source leaves the book without one; the role does not pass to the chapter that
    // takes its place.
    book.RemoveChapter(book.IndexOf(source));
    EXPECT_EQ(book.GetStyleSource(), nullptr);
    // Removing another chapter afterwards names none either.
    book.RemoveChapter(0);
    EXPECT_EQ(book.GetStyleSource(), nullptr);
}

TEST_F(BookTest, MovingChaptersCountsPositionsInTheOldOrder)
{
    Book book;
    for (const char* name : {"a.dnd", "b.dnd", "c.dnd", "d.dnd"})
        book.AddChapter(MakeChapter(name, 1));
    // The target 3 is d's place before anything moves, so a and b land in front of d and not
    // behind it.
    book.MoveChapters({0, 1}, 3);
    EXPECT_EQ(Titles(book), (std::vector<CString>{u"c.dnd", u"a.dnd", u"b.dnd", u"d.dnd"}));
    book.MoveChapters({3}, 0);
    EXPECT_EQ(Titles(book), (std::vector<CString>{u"d.dnd", u"c.dnd", u"a.dnd", u"b.dnd"}));
}

TEST_F(BookTest, BothFormsKeepChaptersAndSettingsWithRelativePaths)
{
    QDir(m_dir.path()).mkpath("chapters");
    Book book;
    book.AddChapter(MakeChapter("chapters/a.dnd", 3));
    book.AddChapter(MakeChapter("chapters/b.dnd", 4));
    book.SetStyleSource(book.GetChapter(1));
    book.SetContinuePageNumbering(Book::kEven);
    book.SetInsertBlankPage(false);
    // A recognisable time, to show that both forms store it.
    book.GetChapter(0)->m_SynchronizedTime = 1234567;

    // The package form.
    ASSERT_TRUE(book.SaveBookFile(CString(Path("book.dnb"))));
    // The archive form.
    {
        CFile file;
        ASSERT_TRUE(file.Open(CString(Path("archive.dnb")), CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&file, CArchive::store);
        book.Serialize(ar);
        // Closing writes out what the archive still buffers, and the file closes with the block,
        // so the copy made later is complete.
        ar.Close();
    }
    // Both read from another folder: the paths follow the book file.
    QDir(m_dir.path()).rename("chapters", "moved-chapters");
    // The chapters have left their old place by now, so a book that kept absolute paths would find
    // nothing there.
    QDir(m_dir.path()).mkpath("moved");
    for (const char* name : {"book.dnb", "archive.dnb"}) {
        ASSERT_TRUE(QFile::copy(Path(name), Path(QString("moved/") + name)));
        QDir(m_dir.path()).mkpath("moved/chapters");
    }
    // The empty folder made in the loop gives way to the real chapters, which are renamed into its
    // place.
    QDir(m_dir.path()).rmdir("moved/chapters");
    QDir(m_dir.path()).rename("moved-chapters", "moved/chapters");
    for (const char* name : {"book.dnb", "archive.dnb"}) {
        Book read;
        ASSERT_TRUE(read.LoadBookFile(CString(Path(QString("moved/") + name)))) << name;
        ASSERT_EQ(read.GetChapterCount(), 2) << name;
        EXPECT_EQ(read.GetChapter(0)->GetPath(), CString(Path("moved/chapters/a.dnd"))) << name;
        // The count of 4 can only come from the chapter's file, so the path was resolved and the
        // file read in the new folder.
        EXPECT_EQ(read.GetChapter(1)->m_nPageCount, 4) << name;
        EXPECT_EQ(read.GetChapter(0)->m_SynchronizedTime, 1234567) << name;
        EXPECT_EQ(read.GetStyleSourceIndex(), 1) << name;
        EXPECT_EQ(read.GetContinuePageNumbering(), Book::kEven) << name;
        EXPECT_FALSE(read.GetInsertBlankPage()) << name;
    }
}

// Writes past the size fail with EFBIG instead of stopping the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Ignored before the limit is set, so no write can meet the limit while the signal would
        // still end the process.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Starting from the old values keeps the hard limit, so the destructor can raise the soft
        // limit again without special rights.
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The reverse order of the constructor: the limit is lifted while the signal is still
        // ignored.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // The limits and the handler found on entry, kept for the destructor to put back.
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// A package book file written by hand, for what our writer never writes.
void WriteBookPackage(const QString& path, const QString& continueName, bool badItem, const QString& chapterPath)
{
    // A failed ASSERT in this function returns from it alone; the calling test goes on.
    VCCompressionArchive archive;
    ASSERT_EQ(archive.CreateArchive(CString(path)), VCCompressionArchive::kOk);
    VCClassPropertySession session;
    // The store works on the session, so it is declared after it and destroyed before it.
    VCPropertyForkStore store(&session);
    VCClassProperty* fork = store.GetFork(u"document");
    IClassProperty* list = fork->AddChild(u"chapters");
    // An object of another class under the name used for chapters; it is written ahead of the good
    // chapter.
    PageNumberFormat notAChapter;
    if (badItem)
        list->AddChild(u"_item")->PutObject("PageNumberFormat", &notAChapter);
    Chapter chapter;
    chapter.SetPath(CString(chapterPath));
    list->AddChild(u"_item")->PutObject("Chapter", &chapter);
    fork->SetValue(u"continuePageNumbering", CVariant(CString(continueName)));
    // Out of range for a list with a single chapter.
    fork->SetValue(u"styleSourceIndex", CVariant(7));
    // The forks have to be in the archive before it is closed.
    ASSERT_GE(XMLSaveAllUsedForksToArchive(store, archive), 0);
    ASSERT_TRUE(archive.CloseArchive());
}

TEST_F(BookTest, AStoredPathIsTakenCleanAgainstTheBooksFolder)
{
    QDir(m_dir.path()).mkpath("sub");
    WriteChapterFile(Path("a.dnd"), 2);
    const struct
    {
        QString stored;
        QString read;
    } cases[] = {
        {"../a.dnd", Path("a.dnd")},
        {"./x/../../a.dnd", Path("a.dnd")},
        {Path("sub/../a.dnd"), Path("a.dnd")},
        {"/nowhere/./b.dnd", "/nowhere/b.dnd"},
    };
    // Relative paths start from the book's folder, sub, so "../a.dnd" is one level above it. The
    // dots are resolved in the text alone: the folder x does not exist and neither does /nowhere.
    for (const auto& c : cases) {
        WriteBookPackage(Path("sub/book.dnb"), "Previous", false, c.stored);
        Book book;
        ASSERT_TRUE(book.LoadBookFile(CString(Path("sub/book.dnb")))) << c.stored.toStdString();
        ASSERT_EQ(book.GetChapterCount(), 1);
        EXPECT_EQ(book.GetChapter(0)->GetPath(), CString(c.read)) << c.stored.toStdString();
        // Stored again and read, the same file.
        ASSERT_TRUE(book.SaveBookFile(CString(Path("sub/again.dnb"))));
        // Read into a new book, so that the path comes from the second file and not from memory.
        Book again;
        ASSERT_TRUE(again.LoadBookFile(CString(Path("sub/again.dnb"))));
        EXPECT_EQ(again.GetChapter(0)->GetPath(), CString(c.read));
    }
}

TEST_F(BookTest, AnUnknownNumberingReadsPreviousAndABadItemIsSkippedAndReported)
{
    WriteChapterFile(Path("a.dnd"), 2);
    WriteBookPackage(Path("odd.dnb"), "Sideways", false, Path("a.dnd"));
    Book book;
    EXPECT_TRUE(book.LoadBookFile(CString(Path("odd.dnb"))));
    // A name that is none of the known modes does not fail the load; the numbering falls back to
    // kPrevious.
    EXPECT_EQ(book.GetContinuePageNumbering(), Book::kPrevious);
    // A stored index is read as it stands, even out of range.
    EXPECT_EQ(book.GetStyleSourceIndex(), 7);
    EXPECT_EQ(book.GetStyleSource(), nullptr);

    WriteBookPackage(Path("bad.dnb"), "Odd", true, Path("a.dnd"));
    Book bad;
    // One bad item makes the load report failure, and the book then has no chapters, not even the
    // good one that followed.
    EXPECT_FALSE(bad.LoadBookFile(CString(Path("bad.dnb"))));
    EXPECT_EQ(bad.GetChapterCount(), 0);
}

TEST_F(BookTest, AFailedSaveKeepsTheOldFileAndSays2394)
{
    Book book;
    book.AddChapter(MakeChapter("a.dnd", 3));
    const CString path(Path("book.dnb"));
    // This save runs without a limit and provides the old file that the failing save must leave
    // alone.
    ASSERT_TRUE(book.SaveBookFile(path));
    QFile original(path.ToQString());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();

    // No file may grow past a few bytes: the write fails part way, for
    // root as for anyone.
    book.AddChapter(MakeChapter("b.dnd", 3));
    m_prompts.shown.clear();
    bool saved = true;
    {
        // The limit holds for the whole process, so it is confined to the one save; reading back
        // and reporting run without it.
        FileSizeLimit limit(64);
        saved = book.SaveBookFile(path);
    }
    EXPECT_FALSE(saved);
    // A failed save gives exactly one message, however many writes failed underneath.
    ASSERT_EQ(m_prompts.shown.size(), 1u);
    EXPECT_EQ(m_prompts.shown[0].id, 2394u);
    QFile after(path.ToQString());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
    // Nothing half-written is left beside it.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"a.dnd", "b.dnd", "book.dnb"}));
}

TEST_F(BookTest, ASaveKeepsTheSynchronisationTimesOfTheSavedFile)
{
    Book book;
    book.AddChapter(MakeChapter("a.dnd", 3));
    // SaveBookFile writes the time the chapter has in memory, so the file now holds 100.
    book.GetChapter(0)->m_SynchronizedTime = 100;
    const CString path(Path("book.dnb"));
    ASSERT_TRUE(book.SaveBookFile(path));
    book.SetPathName(path, false);
    book.GetChapter(0)->m_SynchronizedTime = 200;
    // An ordinary save keeps the time found in the file: the 200 in memory is not written and 100
    // stays. Only a synchronisation puts new times into the book file.
    ASSERT_TRUE(book.OnSaveDocument(path));
    Book read;
    ASSERT_TRUE(read.LoadBookFile(path));
    EXPECT_EQ(read.GetChapter(0)->m_SynchronizedTime, 100);
}

} // namespace

// Paths as an archive book may hold them, stored again in the package and
// the archive form: each reads back as it was read.
TEST_F(BookTest, AnArchivePathStoredAgainReadsTheSame)
{
    const QString folder = m_dir.path();
    // Characters that are awkward in XML: control characters, a code point XML does not allow,
    // outer spaces, and an entity that must stay text and not turn into "<".
    const QString cases[] = {
        QStringLiteral("plain.dnd"),
        QStringLiteral("tab\there.dnd"),
        QStringLiteral("line\nbreak.dnd"),
        QStringLiteral(" spaced .dnd"),
        QString::fromUtf16(u"unit\u001Fseparator.dnd"),
        QString::fromUtf16(u"bad\uFFFFchar.dnd"),
        QStringLiteral("amp&lt;.dnd"),
    };
    for (const QString& name : cases) {
        Book book;
        {
            auto chapter = std::make_unique<Chapter>();
            // The chapter files are never created; only the paths matter here.
            chapter->SetPath(CString(QString(folder + QLatin1Char('/') + name)));
            book.AddChapter(std::move(chapter));
        }
        const CString archivePath(Path("archive.dnb"));
        {
            CFile file;
            ASSERT_TRUE(file.Open(archivePath, CFile::modeCreate | CFile::modeWrite));
            CArchive ar(&file, CArchive::store);
            book.Serialize(ar);
            ar.Close();
        }
        Book read;
        ASSERT_TRUE(read.LoadBookFile(archivePath)) << name.toStdString();
        ASSERT_EQ(read.GetChapterCount(), 1) << name.toStdString();
        // The path as the archive gave it back is the measure for the package, not the name that
        // first went in.
        const CString path = read.GetChapter(0)->GetPath();
        ASSERT_TRUE(read.SaveBookFile(CString(Path("package.dnb"))));
        Book again;
        ASSERT_TRUE(again.LoadBookFile(CString(Path("package.dnb")))) << name.toStdString();
        ASSERT_EQ(again.GetChapterCount(), 1) << name.toStdString();
        // Compared as UTF-8 strings, which gives readable output when they differ.
        EXPECT_EQ(again.GetChapter(0)->GetPath().ToQString().toStdString(), path.ToQString().toStdString());
    }
}

// A chapter whose document is open is read from it and renumbered in it:
// its First changes there, the document is marked modified and its file is
// left for its own save.
TEST_F(BookTest, AnOpenChaptersDocumentIsReadAndRenumberedInPlace)
{
    WriteChapterFile(Path("a.dnd"), 3);
    // The file says 2 pages while the open document will have 4, so the count shows which of them
    // was read.
    WriteChapterFile(Path("b.dnd"), 2, 1);
    const QByteArray before = [&] {
        QFile file(Path("b.dnd"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The manager, the template and the path name set below make this an open document that the
    // book can match with its chapter's file.
    DNDocManager manager;
    auto owned = std::make_unique<MultiDocTemplate>(101, RUNTIME_CLASS(DornelDoc));
    // Kept because the manager takes over the template in the next step.
    MultiDocTemplate* sites = owned.get();
    manager.AddDocTemplate(std::move(owned));
    auto open = std::make_unique<DornelDoc>();
    {
        auto model = std::make_unique<DocModelMultiple>();
        open->SetDocModel(std::move(model));
        DocModel& m = *open->GetDocModel();
        m.SetPageSize(PageSize(CString(u"Test"), 612000, 792000), true, true);
        m.CreateDefaultSpreads();
        // The last page index counts from 0, so adding 1 gives the number of pages; pages are
        // added until there are 4.
        while (m.GetDocumentLastPageIndex(false) + 1 < 4)
            m.InsertPage(-1, nullptr, nullptr);
    }
    const int openPages = open->GetPageCount();
    ASSERT_EQ(openPages, 4);
    open->SetPathName(CString(Path("b.dnd")), false);
    // Cleared so that the modified flag checked later can only come from the renumbering.
    open->SetModifiedFlag(false);
    sites->AddDocument(open.get());

    Book book;
    book.AddChapter(std::make_unique<Chapter>(CString(Path("a.dnd"))));
    book.AddChapter(std::make_unique<Chapter>(CString(Path("b.dnd"))));
    EXPECT_EQ(book.GetChapter(1)->m_nPageCount, openPages) << "the open document's pages, not the file's";
    ASSERT_TRUE(book.UpdatePageNumbers(true));
    // The first chapter covers pages 1 to 3, so the open one starts at 4.
    EXPECT_EQ(open->GetSummary().GetPageNumberFormat().m_nFirst, 4);
    EXPECT_TRUE(open->IsModified());
    QFile file(Path("b.dnd"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before) << "the file is the open document's to save";
    // The document is deleted before the manager at the end of the test, so the template must let
    // go of it first.
    sites->RemoveDocument(open.get());
}

// A stored name that begins with a colon is a file beside the book, in
// both forms (Qt alone would take it for one of its resources), and reads
// the same once stored again.
TEST_F(BookTest, AStoredNameBeginningWithAColonIsAFileBesideTheBook)
{
    // Joined by hand: QDir would keep the name as it is.
    const QString colon = m_dir.path() + QStringLiteral("/:colon.dnd");
    WriteChapterFile(colon, 3);
    WriteBookPackage(Path("package.dnb"), "Previous", false, ":colon.dnd");
    {
        Book archived;
        auto chapter = std::make_unique<Chapter>();
        // Given without a folder, so the archive holds the bare name and the reader has to find
        // the folder itself.
        chapter->SetPath(CString(u":colon.dnd"));
        archived.AddChapter(std::move(chapter));
        CFile file;
        ASSERT_TRUE(file.Open(CString(Path("archive.dnb")), CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&file, CArchive::store);
        archived.Serialize(ar);
        ar.Close();
    }
    for (const char* name : {"package.dnb", "archive.dnb"}) {
        Book book;
        ASSERT_TRUE(book.LoadBookFile(CString(Path(name)))) << name;
        ASSERT_EQ(book.GetChapterCount(), 1) << name;
        EXPECT_EQ(book.GetChapter(0)->GetPath(), CString(colon)) << name;
        // The count shows that the file itself was found and read, not just that its path looks
        // right.
        EXPECT_EQ(book.GetChapter(0)->m_nPageCount, 3) << name;
        ASSERT_TRUE(book.SaveBookFile(CString(Path("again.dnb"))));
        Book again;
        ASSERT_TRUE(again.LoadBookFile(CString(Path("again.dnb"))));
        ASSERT_EQ(again.GetChapterCount(), 1);
        EXPECT_EQ(again.GetChapter(0)->GetPath(), CString(colon)) << name;
    }
}

TEST_F(BookTest, SynchronisingReachesTheOtherChaptersAndOnlyTheirTimesReachTheBookFile)
{
    DocumentFixture source;
    DocumentFixture other;
    // Only the source has this palette, so finding it in the other chapter proves that the
    // synchronisation reached it.
    source.GetDocument().SetPaletteName(CString(u"/palettes/warm.pal"));
    ASSERT_TRUE(source.GetDocument().OnSaveDocument(CString(Path("a.dnd"))));
    ASSERT_TRUE(other.GetDocument().OnSaveDocument(CString(Path("b.dnd"))));
    Book book;
    book.AddChapter(std::make_unique<Chapter>(CString(Path("a.dnd"))));
    book.AddChapter(std::make_unique<Chapter>(CString(Path("b.dnd"))));
    const CString bookPath(Path("guide.dnb"));
    ASSERT_TRUE(book.SaveBookFile(bookPath));
    book.SetPathName(bookPath, false);
    // An unsaved change the synchronisation must not save.
    book.SetInsertBlankPage(false);

    std::vector<UINT> runs;
    // Takes the place of the real copying: it notes the flags of each run, carries over one
    // setting and marks the target as modified.
    const auto run = [&runs](DornelDoc& target, DornelDoc& from, UINT flags) {
        runs.push_back(flags);
        target.SetPaletteName(from.GetPalette());
        target.SetModifiedFlag(true);
    };
    // The four switches become bits 0 to 3. With the second one off they give 1 + 4 + 8 = 13, or
    // 0xD.
    ASSERT_TRUE(book.Synchronize(nullptr, true, false, true, true, run));
    // A single entry means a single run, for the second chapter.
    EXPECT_EQ(runs, std::vector<UINT>{0xDu}) << "the style source itself is left alone";
    EXPECT_EQ(book.GetChapter(0)->m_SynchronizedTime, 0);
    EXPECT_GT(book.GetChapter(1)->m_SynchronizedTime, 0);
    EXPECT_EQ(book.GetSyncFlags(), 0xDu);

    Book saved;
    ASSERT_TRUE(saved.LoadBookFile(bookPath));
    EXPECT_EQ(saved.GetChapter(1)->m_SynchronizedTime, book.GetChapter(1)->m_SynchronizedTime);
    EXPECT_TRUE(saved.GetInsertBlankPage()) << "the book's other changes stay unsaved";
    DornelDoc reread;
    reread.SetQuiet(true);
    ASSERT_TRUE(reread.OnOpenDocument(CString(Path("b.dnd"))));
    EXPECT_EQ(reread.GetPalette(), CString(u"/palettes/warm.pal")) << "a chapter loaded here is saved";

    // Without its style source nothing is synchronised, and that is said.
    ASSERT_TRUE(QFile::remove(Path("a.dnd")));
    // Emptied so that an entry found afterwards could only come from the second call.
    runs.clear();
    EXPECT_FALSE(book.Synchronize(nullptr, true, true, true, true, run));
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(m_prompts.Ids().back(), 5542u);
}

TEST_F(BookTest, SavingOverAReadOnlyFileIsRefusedAndTheFileKept)
{
    const QString locked = Path("locked.dnb");
    {
        QFile file(locked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the old book");
    }
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0444), 0);
    Book book;
    book.AddChapter(MakeChapter("a.dnd", 2));
    CString target(locked);
    // Root may write any file: the save then runs as an ordinary user, in
    // a child of its own.
    const bool root = ::geteuid() == 0;
    // The temporary folder is open to its owner alone; the ordinary user must be able to enter it,
    // or the save would fail for the wrong reason.
    if (root)
        ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
    // Without root there is no fork: child is 0 and this process goes through the child's branch
    // itself.
    const pid_t child = root ? ::fork() : 0;
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is changed first, since the right to change it is gone once the user has
        // changed.
        if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        const bool saved = book.DoSave(&target);
        const bool told = m_prompts.Ids() == std::vector<UINT>{2472u};
        // Leaves at once without running destructors, so the child neither deletes the shared
        // temporary folder nor reports test results of its own.
        if (root)
            ::_exit(saved ? 1 : told ? 0 : 2);
        EXPECT_FALSE(saved);
        EXPECT_TRUE(told);
    } else {
        // Checks made in the child would be lost to this process, so the outcome comes back as the
        // exit status.
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: saved over it, 2: not told 2472, 3: no ordinary user";
    }
    QFile file(locked);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the old book"));
    // Adding the chapter made the book modified. Where the save ran in this process, this also
    // shows that the refusal did not clear the flag.
    EXPECT_TRUE(book.IsModified());
}

TEST_F(BookTest, SavingOverTheFileOfAnotherOpenBookIsRefused)
{
    CMultiDocTemplate books(1002, nullptr, CString(u"\nBook\n\nBooks (*.dnb)\n.dnb\n"));
    Book first;
    Book second;
    books.AddDocument(&first);
    books.AddDocument(&second);
    // The first book only has this path and was never written, so the refusal comes from the open
    // book and not from a file on disk.
    first.SetPathName(CString(Path("one.dnb")), false);
    second.AddChapter(MakeChapter("a.dnd", 2));
    CString taken(Path("one.dnb"));
    EXPECT_FALSE(second.DoSave(&taken));
    EXPECT_EQ(m_prompts.Ids(), std::vector<UINT>{2471u});
    // The refused save must not have created the file either.
    EXPECT_FALSE(QFile::exists(Path("one.dnb")));
    CString free(Path("two.dnb"));
    ASSERT_TRUE(second.DoSave(&free));
    // A successful save gives the book the new path in absolute form and clears its modified flag.
    EXPECT_EQ(second.GetPathName(), CString(QFileInfo(Path("two.dnb")).absoluteFilePath()));
    EXPECT_FALSE(second.IsModified());
}
