#include <benchmark/benchmark.h>

#include "BenchStatistics.h"

#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/table/CCell.h"
#include "platform/table/CFactory.h"
#include "platform/table/CTable.h"
#include "platform/table/CellRule.h"
#include "platform/table/TableFormat.h"

namespace {

constexpr int kColumns = 200;
constexpr int kRows = 50;

struct Table200x50
{
    Table200x50() : factory(&fonts)
    {
        table.SetFactory(&factory);
        table.Create(kColumns, kRows, 36000, 14400);
    }
    Story::FixedMetricsFontProvider fonts;
    Table::CFactory factory;
    Table::CTable table;
};

Table::CellFormat Style(const char16_t* name, DWORD fill)
{
    Table::CellFormat style{CString(name)};
    const VorelGDI::CFillSolid solid(fill);
    style.SetBrushFill(&solid);
    const VorelGDI::CFillSolid black(0x000000);
    const VorelGDI::CLineStyleSolid thin(750);
    for (int side = 0; side < 4; ++side) {
        style.GetBorder(side).SetLineStyle(&thin);
        style.GetBorder(side).SetPenFill(&black);
    }
    return style;
}

// As the program's own formats are: a header row and a footer row styled
// by designation, the body by one style.
Table::TableFormat BuiltInLikeFormat()
{
    Table::TableFormat format{CString(u"Built in"), CString(u"{5B2E6C0A-8F41-4D3B-9C27-1A6E0B7D4F12}")};
    format.SetHeaderFooterRows(1, 1);
    format.SetCellFormat(Table::Designation::Body, Style(u"Body", 0xFFFFFF));
    format.SetCellFormat(Table::Designation::Header, Style(u"Header", 0xEEEEEE));
    format.SetCellFormat(Table::Designation::Footer, Style(u"Footer", 0xEEEEEE));
    return format;
}

// As the format editor writes one: a header row and column, a footer row,
// a body striped every second row and a column band every third column,
// rules newest first, with the designation styles behind them.
Table::TableFormat UserFormatWithModuli()
{
    Table::TableFormat format = BuiltInLikeFormat();
    Table::TableFormat user{CString(u"Striped")};
    user.SetHeaderFooterRows(1, 1);
    for (int designation : {Table::Designation::Body, Table::Designation::Header, Table::Designation::Footer})
        user.SetCellFormat(designation, format.GetCellFormat(designation));
    user.SetOptimalSize(CSize(8, 6));
    user.SetBorders(CRect(1, 1, 0, 1));
    const DWORD fills[] = {0xFFFFFF, 0xF5E6D9, 0x6B3A1F, 0xEEEEEE, 0xD0D0FF};
    const char16_t* names[] = {u"Body", u"Stripe", u"Head", u"Foot", u"Band"};
    for (int i = 0; i < 5; ++i)
        user.AddCellFormat(Style(names[i], fills[i]));
    // The first rule that covers a cell wins.
    const struct
    {
        int x1, x2, y1, y2, format;
        int xPeriod, yPeriod;
    } rules[] = {
        {1, -1, 1, 1, 2, 1, 1},   // the header row
        {1, -1, -1, -1, 3, 1, 1}, // the footer row
        {1, 1, 1, -1, 2, 1, 1},   // the header column
        {3, -1, 2, 0, 4, 3, 1},   // every third body column
        {2, -1, 2, 0, 1, 1, 2},   // every second body row
        {1, -1, 1, -1, 0, 1, 1},  // the rest
    };
    for (const auto& r : rules) {
        Table::CellRule rule(r.x1, r.x2, r.y1, r.y2);
        rule.SetXMod(r.xPeriod, r.xPeriod > 1 ? 1 : 0, r.xPeriod > 1 ? 1 : 0);
        rule.SetYMod(r.yPeriod, r.yPeriod > 1 ? 1 : 0, r.yPeriod > 1 ? 1 : 0);
        rule.SetFormat(r.format);
        user.AddRule(rule);
    }
    return user;
}

// A format with moduli and designations given to every cell of a 200 by 50
// table (aim `vs_built_in` at most 1.5), timed by turns in the same run
// with a format of the built-in kind given to the same table: the
// reference goes by designations alone, with no rule to look through.
void BM_ApplyUserFormat200x50(benchmark::State& state)
{
    Table200x50 t;
    const Table::TableFormat user = UserFormatWithModuli();
    const Table::TableFormat builtIn = BuiltInLikeFormat();
    for (auto _ : state)
        user.ApplyTo(t.table);
    const PairedTimes times = TimeByTurns(
        15, [&] { user.ApplyTo(t.table); }, [&] { builtIn.ApplyTo(t.table); });
    state.counters["cells"] = kColumns * kRows;
    state.counters["user_ms"] = times.workMs;
    state.counters["built_in_ms"] = times.referenceMs;
    state.counters["vs_built_in"] = times.wallRatio;
    state.counters["cpu_vs_built_in"] = times.cpuRatio;
}
BENCHMARK(BM_ApplyUserFormat200x50)->Unit(benchmark::kMillisecond);

// The reference alone.
void BM_ApplyBuiltInFormat200x50(benchmark::State& state)
{
    Table200x50 t;
    const Table::TableFormat builtIn = BuiltInLikeFormat();
    for (auto _ : state)
        builtIn.ApplyTo(t.table);
    state.counters["cells"] = kColumns * kRows;
}
BENCHMARK(BM_ApplyBuiltInFormat200x50)->Unit(benchmark::kMillisecond);

} // namespace
