#include <benchmark/benchmark.h>

#include <QString>

#include <vector>

#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CFrame.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"
#include "platform/table/CExpression.h"
#include "platform/table/CFactory.h"
#include "platform/table/CTable.h"

namespace {

constexpr int kColumns = 100;
constexpr int kRows = 50;

struct Table100x50
{
    Table100x50() : factory(&fonts)
    {
        table.SetFactory(&factory);
        table.Create(kColumns, kRows, 36000, 14400);
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < kColumns; ++x)
                table.GetCell(x, y)->SetText(Table::CTable::GetTag(x, y));
        table.Recompose(nullptr);
    }
    Story::FixedMetricsFontProvider fonts;
    Table::CFactory factory;
    Table::CTable table;
};

// Every cell of a 100 by 50 table with short texts laid out again (aim
// under 30 ms).
void BM_RecomposeTable100x50ShortTexts(benchmark::State& state)
{
    Table100x50 t;
    for (auto _ : state) {
        t.table.Uncompose();
        t.table.Recompose(nullptr);
    }
    state.counters["cells"] = kColumns * kRows;
}
BENCHMARK(BM_RecomposeTable100x50ShortTexts)->Unit(benchmark::kMillisecond);

// The reference: the same 5,000 texts composed in plain layouts of one
// column each, without the table.
void BM_ComposeSameTextsWithoutTable(benchmark::State& state)
{
    Story::FixedMetricsFontProvider fonts;
    Story::CFrame* frame = Story::CFrame::GetNullFrame();
    std::vector<Kernel::CPtr<Story::CStory>> stories;
    std::vector<Kernel::CPtr<Story::CLayout>> layouts;
    std::vector<Kernel::CPtr<Story::CColumn>> columns;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            stories.emplace_back(new Story::CStory);
            stories.back()->SetText(Table::CTable::GetTag(x, y));
            layouts.emplace_back(new Story::CLayout);
            layouts.back()->SetFontProvider(&fonts);
            layouts.back()->SetStory(stories.back().get());
            columns.emplace_back(new Story::CColumn);
            columns.back()->SetFrame(frame);
            columns.back()->SetFlowBox(CRect(0, 0, 36000, 14400));
            layouts.back()->ClientAppend(columns.back().get());
        }
    for (auto _ : state)
        for (auto& layout : layouts) {
            layout->Uncompose();
            layout->FullUpdate();
        }
}
BENCHMARK(BM_ComposeSameTextsWithoutTable)->Unit(benchmark::kMillisecond);

// One typed character in a cell of the big table, with the end of the
// command: composition and row growth (aim under 2 ms).
void BM_TypeInOneCellWithRowGrowth(benchmark::State& state)
{
    Table100x50 t;
    Table::CCell* cell = t.table.GetCell(50, 25);
    QString text;
    for (auto _ : state) {
        text += text.size() % 7 == 6 ? u' ' : u'x';
        if (text.size() > 200)
            text.clear();
        cell->SetText(CString(text));
        t.table.NotifyCommandEnd();
    }
}
BENCHMARK(BM_TypeInOneCellWithRowGrowth)->Unit(benchmark::kMicrosecond);

// 1,000 formulas that all depend on A1 (a chain down column A and a sum
// of it) computed again after A1 changes (aim under 5 ms).
void BM_RefreshThousandDependentFormulas(benchmark::State& state)
{
    Story::FixedMetricsFontProvider fonts;
    Table::CFactory factory(&fonts);
    Table::CTable table;
    table.SetFactory(&factory);
    table.Create(2, 1000, 36000, 14400);
    table.GetCell(0, 0)->SetText(CString(u"1"));
    for (int y = 1; y < 1000; ++y)
        table.GetCell(0, y)->SetText(CString(QStringLiteral("=A%1+1").arg(y)));
    table.GetCell(1, 0)->SetText(CString(u"=SUM(A1:A1000)"));
    table.RefreshChangedCells();
    int value = 1;
    for (auto _ : state) {
        table.GetCell(0, 0)->SetText(CString(QString::number(++value)));
        table.RefreshChangedCells();
    }
    state.counters["evaluated"] = table.GetLastEvaluationCount();
}
BENCHMARK(BM_RefreshThousandDependentFormulas)->Unit(benchmark::kMillisecond);

// The reference: the same 1,000 parsed formulas evaluated in order, with
// no graph and no shown text.
void BM_EvaluateThousandFormulasDirect(benchmark::State& state)
{
    std::vector<std::unique_ptr<Table::CExpression>> formulas;
    for (int y = 1; y < 1000; ++y)
        formulas.push_back(std::make_unique<Table::CExpression>(CString(QStringLiteral("=A%1+1").arg(y))));
    formulas.push_back(std::make_unique<Table::CExpression>(CString(u"=SUM(A1:A1000)")));
    std::vector<double> values(1000, 0);
    for (auto _ : state) {
        values[0] += 1;
        auto read = [&](int x, int y) {
            return x == 0 && y >= 0 && y < 1000 ? Table::CValue::Number(values[size_t(y)]) : Table::CValue();
        };
        for (size_t i = 0; i < formulas.size(); ++i) {
            const Table::CValue v = formulas[i]->Evaluate(read);
            if (i + 1 < formulas.size())
                values[i + 1] = v.GetNumber();
            benchmark::DoNotOptimize(v);
        }
    }
}
BENCHMARK(BM_EvaluateThousandFormulasDirect)->Unit(benchmark::kMillisecond);

} // namespace
