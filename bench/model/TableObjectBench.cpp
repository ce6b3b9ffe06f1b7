#include <benchmark/benchmark.h>

#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/TextStoryFactory.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"

namespace {

// A 10 by 10 table object whose cells compose with fixed metrics; the
// text of cell (4, 4) wraps onto a new line at each word.
struct TypingTable
{
    TypingTable()
    {
        GetTextStoryFactory()->SetFontProvider(&fonts);
        object.SetSize(CSize(720000, 150000));
        object.InitTable(nullptr, 10, 10, false);
        cell = object.GetTable()->GetCell(4, 4);
    }
    ~TypingTable() { GetTextStoryFactory()->SetFontProvider(nullptr); }
    Story::FixedMetricsFontProvider fonts;
    TableObject object;
    Table::CCell* cell = nullptr;
};

// Types words at the end of the cell's text until the text is long, then
// starts again.
void TypeWords(benchmark::State& state, TypingTable& t)
{
    Story::CStory* story = t.cell->GetStory();
    for (auto _ : state) {
        story->InsertText(story->size() - 1, CString(u"word "), story->GetState(0).GetAtts());
        t.cell->GetLayout()->Compose(true);
        if (story->size() > 400) {
            state.PauseTiming();
            story->SetText(CString());
            t.object.Recompose();
            state.ResumeTiming();
        }
    }
}

// One word typed into a cell of a table object, the row and the object
// growing when the word starts a line (aim under 2 ms).
void BM_TypeInTableObjectCell(benchmark::State& state)
{
    TypingTable t;
    TypeWords(state, t);
}
BENCHMARK(BM_TypeInTableObjectCell)->Unit(benchmark::kMicrosecond);

// The reference: the same typing with growth held back, so that only the
// text's composition is measured.
void BM_TypeInTableObjectCellWithoutGrowth(benchmark::State& state)
{
    TypingTable t;
    t.object.GetTable()->SetSuppressRefresh(true, false);
    TypeWords(state, t);
}
BENCHMARK(BM_TypeInTableObjectCellWithoutGrowth)->Unit(benchmark::kMicrosecond);

} // namespace
