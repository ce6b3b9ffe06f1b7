/*
 * Times hovering over a table and sorting one, each against a cheaper reference on the same data
 * in the same run, so the ratio counters depend less on the machine. The hover half sets up
 * document, view and tool once, then walks one set of points through the tool and through the
 * plain cell lookup. The sort half fills one table and in each iteration times the comparer, a
 * bare std::sort and the undoable command, then undoes the command. Both keep their own
 * steady_clock sums, because the time the library reports covers all the parts together.
 */
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchApplication.h"
#include "ToolBenchSupport.h"

#include "commands/tables/ITableSortDlg.h"
#include "commands/tables/TableSortCmd.h"
#include "commands/tables/TableSortComparer.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/table/CCell.h"
#include "platform/table/CSelection.h"
#include "tools/table/TableEditTool.h"

namespace {

using ToolBench::Milliseconds;

constexpr int kHoverLines = 60;
constexpr int kColumnWidth = 8000;
constexpr int kRowHeight = 10000;
// With this offset the table, 480,000 by 600,000 units, ends at 516,000 across and 672,000 down,
// inside the page's 612,000 by 792,000.
constexpr int kLeft = 36000;
constexpr int kTop = 72000;

// A 60 by 60 table on the bench page, selected, with the table edit tool
// and its bars in hand.
struct HoverTable
{
    HoverTable() : document(ToolBench::MakeOnePageSite())
    {
        table = new TableObject;
        table->SetSize(CSize(kHoverLines * kColumnWidth, kHoverLines * kRowHeight));
        table->InitTable(document.get(), kHoverLines, kHoverLines, false);
        table->SetTransform(V2DLtGeneral(V2DLtTranslate(kLeft, kTop)));
        ToolBench::FirstSpread(*document)->GetNextLayer()->AddObject(table, true);
        table->Recompose();
        window = std::make_unique<ToolBench::ToolView>(*document);
        Selection only(document.get());
        only.AddObject(table);
        window->view.SelectObjects(only, true, false);
        // The table has to be selected before the edit tool is taken up, and the pending events
        // are run afterwards, so that none of that work falls into the timed loop.
        window->view.SetCurrentToolByClass(RUNTIME_CLASS(TableEditTool), true, true);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Null when the view ended up with a tool of another class; the benchmark checks this
        // before it hovers.
        tool = dynamic_cast<TableEditTool*>(window->view.GetCurrentTool());
        // Cell middles, dividers and bar segments across the table.
        for (int i = 0; i < kHoverLines; i += 7) {
            places.push_back(CPoint(i * kColumnWidth + kColumnWidth / 2, i * kRowHeight + kRowHeight / 2));
            places.push_back(CPoint(i * kColumnWidth, (i + 3) % kHoverLines * kRowHeight + kRowHeight / 2));
            places.push_back(CPoint(i * kColumnWidth + kColumnWidth / 2, -kRowHeight / 2));
            places.push_back(CPoint(-kColumnWidth / 2, i * kRowHeight + kRowHeight / 2));
        }
        // The same points in view pixels, in the same order. They hold only while the view neither
        // scrolls nor zooms, so they are worked out last.
        for (const CPoint& place : places)
            clients.push_back(window->ClientOf(*table, place));
    }
    // Declared before the window so that it is destroyed after it: the window's destructor still
    // calls into a view that shows this document.
    std::unique_ptr<DornelDoc> document;
    TableObject* table = nullptr;
    std::unique_ptr<ToolBench::ToolView> window;
    TableEditTool* tool = nullptr;
    // In the table's own units, from its top left corner; the lookup takes these, the tool takes
    // the pixels.
    std::vector<CPoint> places;
    std::vector<CPoint> clients;
};

// The table edit tool's hover over a 60 by 60 table with its bars: the
// select tool's test, the bars, the fill handle, the border band and the
// cell text (aim 1 ms a move), against the plain cell lookup of the same
// places in the same run.
void BM_TableHover(benchmark::State& state)
{
    BenchApplication();
    HoverTable t;
    if (!t.tool) {
        state.SkipWithError("the table edit tool did not start");
        return;
    }
    const CTableProxy& cells = *t.table->GetTable();
    std::chrono::steady_clock::duration hovering{}, lookingUp{};
    long long moves = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (const CPoint& client : t.clients)
            benchmark::DoNotOptimize(t.tool->HitTestAt(client, 0));
        const auto middle = std::chrono::steady_clock::now();
        for (const CPoint& place : t.places)
            benchmark::DoNotOptimize(cells.GetCell(cells.LogToCellX(place.x), cells.LogToCellY(place.y)));
        // One clock reading ends the hover pass and starts the lookup pass, so no time falls
        // between the two.
        hovering += middle - start;
        lookingUp += std::chrono::steady_clock::now() - middle;
        // Both passes cover equally many points, so this one count divides both sums.
        moves += static_cast<long long>(t.clients.size());
    }
    // At least 1, so that a run without iterations gives 0 and not a division by zero.
    const double hover = Milliseconds(hovering) / double(std::max(moves, 1LL));
    const double lookup = Milliseconds(lookingUp) / double(std::max(moves, 1LL));
    state.counters["hover_ms"] = hover;
    state.counters["lookup_ms"] = lookup;
    state.counters["hover_vs_lookup"] = hover / std::max(lookup, 1e-9);
}
BENCHMARK(BM_TableHover)->Unit(benchmark::kMillisecond);

constexpr int kSortRows = 10000;

// What the sort sheet would answer: three columns, ascending, descending,
// ascending, no header.
struct ThreeKeys : ITableSortDlg
{
    bool Run(const Table::CTable&, const Table::CRange&, const CPoint&) override { return true; }
    bool IsByColumns() const override { return true; }
    // Gives 0, 2 and 3 for keys 0, 1 and 2: only the first key is answered with its own index.
    int GetKey(int key) const override { return key == 0 ? 0 : key + 1; }
    // Only the second key descends. The option flags and the plain sort's lambda below repeat this
    // order, and all three must change together for the ratios to compare like with like.
    bool IsAscending(int key) const override { return key != 1; }
    bool HasHeader() const override { return false; }
    bool IsCaseSensitive() const override { return false; }
    bool IsNumbersAsText() const override { return false; }
    CString GetOrder() const override { return CString(u"Normal"); }
};

// 10,000 rows by three keys: a text of 40 kinds, a number of 25, a text
// that tells every row apart.
void BM_TableSort(benchmark::State& state)
{
    BenchApplication();
    auto document = ToolBench::MakeOnePageSite();
    auto* table = new TableObject;
    // Rows of 2,000 units make the table 20,000,000 high, far taller than the page; no view is
    // opened on it here.
    table->SetSize(CSize(3 * 72000, kSortRows * 2000));
    table->InitTable(document.get(), kSortRows, 3, false);
    ToolBench::FirstSpread(*document)->GetNextLayer()->AddObject(table, true);
    CTableProxy& cells = *table->GetTable();
    unsigned seed = 12345;
    // A fixed seed and unsigned arithmetic, which wraps at 32 bits, fill the table alike in every
    // run. The first draw is 3,554,416,254, so the first cell reads "kind 14".
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (int y = 0; y < kSortRows; ++y) {
        cells.GetCell(0, y)->SetText(CString(QStringLiteral("kind %1").arg(next() % 40)));
        cells.GetCell(1, y)->SetText(CString(QString::number(next() % 25)));
        cells.GetCell(2, y)->SetText(CString(QStringLiteral("row %1").arg(next() % 100000)));
    }
    table->Recompose();
    cells.RefreshChangedCells();
    Selection selection(document.get(), table);
    selection.EnsureTableSelection();
    selection.GetTableSelection()->SetRange(cells.GetCellRange());

    // The same keys taken out of the cells before the timing: what a plain
    // sort of them costs.
    struct Keys
    {
        QString kind;
        // Already parsed to a number, so the plain sort pays for neither cell access nor
        // conversion.
        double count;
        QString row;
    };
    std::vector<Keys> extracted;
    for (int y = 0; y < kSortRows; ++y)
        extracted.push_back({cells.GetCell(0, y)->GetText().ToQString(),
                             cells.GetCell(1, y)->GetText().ToQString().toDouble(),
                             cells.GetCell(2, y)->GetText().ToQString()});

    TableSortOptions options;
    options.flags |= TableSortOptions::FirstAscending | TableSortOptions::ThirdAscending;
    std::chrono::steady_clock::duration ordering{}, comparing{}, commanding{}, plain{};
    for (auto _ : state) {
        // The comparison sort over the cells as the command makes it, the
        // keys read from the cells included.
        auto start = std::chrono::steady_clock::now();
        std::vector<TableSortComparer::Item> items(kSortRows);
        for (int y = 0; y < kSortRows; ++y) {
            items[size_t(y)].index = y;
            for (int key = 0; key < 3; ++key)
                items[size_t(y)].keys[key] = TableSortComparer::Key::Of(cells.GetCell(key, y));
        }
        // Splits the sum: "order" runs from the start and includes reading 30,000 keys, "compare"
        // runs from here and leaves that out.
        const auto read = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(TableSortComparer(options).Order(items, 0, kSortRows).data());
        ordering += std::chrono::steady_clock::now() - start;
        comparing += std::chrono::steady_clock::now() - read;

        // std::sort works in place, so each iteration needs a fresh unsorted copy, made before the
        // clock starts.
        std::vector<Keys> copy = extracted;
        start = std::chrono::steady_clock::now();
        // Later keys count only on a tie: with equal kinds, a count of 7 comes before 5. Rows
        // equal in all three keys compare false both ways, as std::sort requires.
        std::sort(copy.begin(), copy.end(), [](const Keys& a, const Keys& b) {
            if (const int kind = a.kind.compare(b.kind, Qt::CaseInsensitive); kind != 0)
                return kind < 0;
            if (a.count != b.count)
                return a.count > b.count;
            return a.row.compare(b.row, Qt::CaseInsensitive) < 0;
        });
        plain += std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(copy.data());

        // The whole command: the order, the rows moved, the table laid out.
        Kernel::CPtr<TableSortCmd> command(new TableSortCmd);
        command->SetSelection(selection);
        start = std::chrono::steady_clock::now();
        command->Sort(ThreeKeys());
        commanding += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        // Puts the rows back, so the next iteration reads and sorts them in the original order and
        // not already sorted. The pause stops only the library's clock; the sums above were closed
        // before it.
        command->Undo();
        state.ResumeTiming();
    }
    const double runs = double(std::max<long long>(state.iterations(), 1));
    state.counters["order_ms"] = Milliseconds(ordering) / runs;
    state.counters["presorted_keys_ms"] = Milliseconds(plain) / runs;
    state.counters["order_vs_keys"] = Milliseconds(ordering) / std::max(Milliseconds(plain), 1e-9);
    state.counters["compare_ms"] = Milliseconds(comparing) / runs;
    state.counters["compare_vs_keys"] = Milliseconds(comparing) / std::max(Milliseconds(plain), 1e-9);
    state.counters["command_ms"] = Milliseconds(commanding) / runs;
}
// A fixed count of five, as each iteration sorts the 10,000 rows three times and undoes one sort.
BENCHMARK(BM_TableSort)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
