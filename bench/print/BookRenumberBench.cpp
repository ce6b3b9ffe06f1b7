// Renumbering a book of N chapter files (20, 80), each chapter's summary
// read from its file, against reading the same summaries alone.

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchApplication.h"
#include "document/DornelSummaryInfo.h"
#include "document/book/Book.h"
#include "document/book/Chapter.h"
#include "platform/common/files/VCFFStorage.h"

namespace {

// A folder of chapter files of three pages each, kept for the run.
const QTemporaryDir& ChapterFolder(int count)
{
    // The library may call a benchmark function several times while it settles the iteration
    // count, so folders are kept by chapter count and not written again. Holding them by pointer
    // keeps returned references valid when the vector grows. The folders are removed when the
    // program ends.
    static std::vector<std::unique_ptr<QTemporaryDir>> folders;
    static std::vector<int> counts;
    for (size_t i = 0; i < counts.size(); ++i)
        if (counts[i] == count)
            return *folders[i];
    auto folder = std::make_unique<QTemporaryDir>();
    for (int i = 0; i < count; ++i) {
        VCFFStorage storage;
        DornelSummaryInfo info;
        info.m_nPages = 3;
        info.Write(storage);
        storage.SaveToFile(CString(folder->filePath(QStringLiteral("chapter%1.dnd").arg(i))));
    }
    // Both vectors grow together; a folder is found by the index of its count.
    counts.push_back(count);
    folders.push_back(std::move(folder));
    return *folders.back();
}

// The file names must match those written by ChapterFolder, chapter0.dnd onwards.
void FillBook(Book& book, int count)
{
    const QTemporaryDir& folder = ChapterFolder(count);
    for (int i = 0; i < count; ++i)
        book.AddChapter(std::make_unique<Chapter>(CString(folder.filePath(QStringLiteral("chapter%1.dnd").arg(i)))));
}

// The book is filled before the loop, so each iteration renumbers the same chapters again.
void BM_BookRenumber(benchmark::State& state)
{
    BenchApplication();
    Book book;
    FillBook(book, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(book.UpdatePageNumbers(false));
}
BENCHMARK(BM_BookRenumber)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);

// The same book without the renumbering; the difference between the two times is what renumbering
// adds to the reading.
void BM_ReadChapterSummaries(benchmark::State& state)
{
    BenchApplication();
    Book book;
    FillBook(book, int(state.range(0)));
    for (auto _ : state)
        for (int i = 0; i < book.GetChapterCount(); ++i)
            benchmark::DoNotOptimize(book.GetChapter(i)->ReadSummary());
}
BENCHMARK(BM_ReadChapterSummaries)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);

} // namespace
