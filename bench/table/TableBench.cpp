#include <benchmark/benchmark.h>

#include <QString>

#include <hb.h>
#include <unicode/ubrk.h>

#include <vector>

#include "BenchStatistics.h"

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

// What measuring a text costs at the least: HarfBuzz shaping it in DejaVu
// Sans and ICU finding its line breaks, straight through the libraries,
// with nothing kept from one text to the next.
class DirectMeasure
{
public:
    DirectMeasure()
        : m_blob(hb_blob_create_from_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")),
          m_face(hb_face_create(m_blob, 0)), m_font(hb_font_create(m_face)), m_buffer(hb_buffer_create())
    {
        UErrorCode status = U_ZERO_ERROR;
        m_lines = ubrk_open(UBRK_LINE, "en", nullptr, 0, &status);
        m_ok = U_SUCCESS(status) && hb_face_get_glyph_count(m_face) > 0;
    }
    ~DirectMeasure()
    {
        ubrk_close(m_lines);
        hb_buffer_destroy(m_buffer);
        hb_font_destroy(m_font);
        hb_face_destroy(m_face);
        hb_blob_destroy(m_blob);
    }
    bool IsOk() const { return m_ok; }

    // The text's advance plus its count of break opportunities, so that
    // neither call can be left out.
    long long Measure(const QString& text)
    {
        const auto* units = reinterpret_cast<const uint16_t*>(text.utf16());
        hb_buffer_clear_contents(m_buffer);
        hb_buffer_add_utf16(m_buffer, units, int(text.size()), 0, int(text.size()));
        hb_buffer_guess_segment_properties(m_buffer);
        hb_shape(m_font, m_buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(m_buffer, &count);
        long long sum = 0;
        for (unsigned i = 0; i < count; ++i)
            sum += positions[i].x_advance;
        UErrorCode status = U_ZERO_ERROR;
        ubrk_setText(m_lines, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()), &status);
        for (int32_t at = ubrk_first(m_lines); at != UBRK_DONE; at = ubrk_next(m_lines))
            ++sum;
        return sum;
    }

private:
    hb_blob_t* m_blob;
    hb_face_t* m_face;
    hb_font_t* m_font;
    hb_buffer_t* m_buffer;
    UBreakIterator* m_lines = nullptr;
    bool m_ok = false;
};

std::vector<QString> CellTexts()
{
    std::vector<QString> texts;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x)
            texts.push_back(Table::CTable::GetTag(x, y).ToQString());
    return texts;
}

long long MeasureAll(DirectMeasure& measure, const std::vector<QString>& texts)
{
    long long sum = 0;
    for (const QString& text : texts)
        sum += measure.Measure(text);
    return sum;
}

// Every cell of a 100 by 50 table with short texts laid out again (aim
// under 30 ms, and at most 1.3 times measuring the same texts directly,
// timed by turns with it in the same run: `vs_direct`).
void BM_RecomposeTable100x50ShortTexts(benchmark::State& state)
{
    Table100x50 t;
    DirectMeasure direct;
    if (!direct.IsOk()) {
        state.SkipWithError("DejaVu Sans or the ICU line breaker is missing");
        return;
    }
    const std::vector<QString> texts = CellTexts();
    for (auto _ : state) {
        t.table.Uncompose();
        t.table.Recompose(nullptr);
    }
    const PairedTimes times = TimeByTurns(
        15,
        [&] {
            t.table.Uncompose();
            t.table.Recompose(nullptr);
        },
        [&] { benchmark::DoNotOptimize(MeasureAll(direct, texts)); });
    state.counters["cells"] = kColumns * kRows;
    state.counters["table_ms"] = times.workMs;
    state.counters["direct_ms"] = times.referenceMs;
    state.counters["vs_direct"] = times.wallRatio;
    state.counters["cpu_vs_direct"] = times.cpuRatio;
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

// The reference alone: the table's 5,000 texts shaped and broken into
// lines by HarfBuzz and ICU directly.
void BM_MeasureCellTextsDirectly(benchmark::State& state)
{
    DirectMeasure direct;
    if (!direct.IsOk()) {
        state.SkipWithError("DejaVu Sans or the ICU line breaker is missing");
        return;
    }
    const std::vector<QString> texts = CellTexts();
    for (auto _ : state)
        benchmark::DoNotOptimize(MeasureAll(direct, texts));
}
BENCHMARK(BM_MeasureCellTextsDirectly)->Unit(benchmark::kMillisecond);

// A story of distinct one-line paragraphs in one column tall enough for
// them all, each paragraph made new (a fresh stamp) before each pass, so
// that every one is measured and kept, and most are dropped again.
struct DistinctParagraphs
{
    explicit DistinctParagraphs(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i) {
            if (i)
                text += u'\n';
            text += QStringLiteral("p%1").arg(i);
        }
        story->SetText(CString(text));
        layout->SetFontProvider(&fonts);
        layout->SetStory(story.get());
        column->SetFrame(Story::CFrame::GetNullFrame());
        column->SetFlowBox(CRect(0, 0, 360000, 30000 * count));
        layout->ClientAppend(column.get());
    }
    void Compose()
    {
        for (int i = 0; i < story->GetParagraphCount(); ++i)
            story->GetParagraph(i)->Touch();
        layout->Uncompose();
        layout->FullUpdate();
    }
    Story::FixedMetricsFontProvider fonts;
    Kernel::CPtr<Story::CStory> story{new Story::CStory};
    Kernel::CPtr<Story::CLayout> layout{new Story::CLayout};
    Kernel::CPtr<Story::CColumn> column{new Story::CColumn};
};

// 20,000 distinct one-line paragraphs composed against 2,000, by turns in
// the same run: the cost of a paragraph stays level when the measured
// paragraphs kept are found and dropped in constant time
// (`per_paragraph_ratio`, aim at most 1.2).
void BM_ComposeDistinctOneLineParagraphs(benchmark::State& state)
{
    DistinctParagraphs small(2000);
    DistinctParagraphs large(20000);
    if (large.layout->GetStory()->GetParagraphCount() != 20000) {
        state.SkipWithError("the story does not hold 20,000 paragraphs");
        return;
    }
    for (auto _ : state)
        large.Compose();
    const PairedTimes times = TimeByTurns(9, [&] { large.Compose(); }, [&] { small.Compose(); });
    state.counters["us_per_paragraph_20000"] = times.workMs * 1e3 / 20000;
    state.counters["us_per_paragraph_2000"] = times.referenceMs * 1e3 / 2000;
    state.counters["per_paragraph_ratio"] = times.wallRatio / 10;
    state.counters["cpu_per_paragraph_ratio"] = times.cpuRatio / 10;
}
BENCHMARK(BM_ComposeDistinctOneLineParagraphs)->Unit(benchmark::kMillisecond);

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
