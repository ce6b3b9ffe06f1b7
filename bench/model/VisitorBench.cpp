/*
 * Times a full visitor walk over a document held in memory. The document is built once, before the
 * timed loop, and each iteration sends a new counting visitor through VisitDocument, which is
 * handed the document through its IDornelDoc interface. The visitor adds one per drawable, and the
 * run is marked as failed when the total is not 10,000, so a walk that skips or repeats drawables
 * cannot pass as a fast one.
 */
#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/visitors/Visitor.h"

#include <benchmark/benchmark.h>

namespace {

// Ten page spreads of two layers, each with 50 groups of ten drawables:
// 10,000 drawables in all.
class BenchDocument : public IDornelDoc
{
public:
    BenchDocument() : m_Pages(this, false), m_Specials(this, true)
    {
        for (int s = 0; s < 10; ++s) {
            auto* spread = new Spread;
            m_Pages.Add(spread);
            spread->AppendChild(new Layer(0));
            // Only one layer is appended above, so the total needs a new Spread to bring one of
            // its own: 10 spreads x 2 layers x 50 groups x 10 = 10,000.
            for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer)) {
                for (int g = 0; g < 50; ++g) {
                    auto* group = new DrawObject;
                    // Nine children, because the group is a DrawObject too and counts as the
                    // tenth.
                    for (int i = 0; i < 9; ++i)
                        group->AppendChild(new DrawObject);
                    layer->AppendChild(group);
                }
            }
        }
    }
    void UpdateAllViews(CView*, LONG, CObject*) override {}
    void RepairWebDirectories(DrawObject*) override {}
    int GetSpreadCount() override { return static_cast<int>(m_Pages.GetSize()); }
    Spread* GetSpread(int index) override { return m_Pages.GetAt(index); }
    // Made on first request and kept, so later calls for a kind return the same spread; kinds
    // outside 0 to 4 give null.
    Spread* GetSpecialSpread(int kind) override
    {
        if (kind < 0 || kind > 4)
            return nullptr;
        if (!m_Specials.GetAt(kind))
            m_Specials.SetAtGrow(kind, new Spread(this, -1));
        return m_Specials.GetAt(kind);
    }

    SpreadArray m_Pages;
    SpreadArray m_Specials;
};

class CountingVisitor : public Visitor
{
public:
    int VisitDrawObject(DrawObject*) override
    {
        ++m_nCount;
        return 0;
    }
    int m_nCount = 0;
};

void BM_VisitDocument10000Drawables(benchmark::State& state)
{
    BenchDocument document;
    for (auto _ : state) {
        CountingVisitor visitor;
        benchmark::DoNotOptimize(visitor.VisitDocument(&document));
        if (visitor.m_nCount != 10000)
            state.SkipWithError("wrong drawable count");
        benchmark::DoNotOptimize(visitor.m_nCount);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_VisitDocument10000Drawables);

} // namespace
