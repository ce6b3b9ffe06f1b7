#include <benchmark/benchmark.h>

#include <QByteArray>

#include <memory>
#include <vector>

#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Tree.h"
#include "model/visitors/Visitor.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"

namespace {

// A document-like shape: 100 containers (layers) of 999 objects each, plus
// the containers and the root: 100,000 nodes.
constexpr int kContainers = 100;
constexpr int kPerContainer = 999;
constexpr int kNodes = 1 + kContainers * (1 + kPerContainer);

std::unique_ptr<Tree> BuildTree()
{
    auto root = std::make_unique<Tree>();
    for (int c = 0; c < kContainers; ++c) {
        auto* container = new Tree;
        root->AppendChild(container);
        for (int i = 0; i < kPerContainer; ++i)
            container->AppendChild(new Tree);
    }
    return root;
}

class CountingVisitor : public Visitor
{
public:
    int VisitObject(Tree*) override
    {
        ++m_count;
        return 0;
    }
    int m_count = 0;
};

QByteArray Archive(Tree& root)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&root);
        ar.Close();
    }
    return file.Detach();
}

void BM_BuildAndDeleteTree(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<Tree> root = BuildTree();
        benchmark::DoNotOptimize(root.get());
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_BuildAndDeleteTree)->Unit(benchmark::kMillisecond);

void BM_WalkTree(benchmark::State& state)
{
    std::unique_ptr<Tree> root = BuildTree();
    for (auto _ : state) {
        CountingVisitor visitor;
        visitor.Walk(root.get());
        if (visitor.m_count != kNodes)
            state.SkipWithError("walk missed nodes");
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_WalkTree)->Unit(benchmark::kMillisecond);

void BM_ArchiveAndReadTree(benchmark::State& state)
{
    std::unique_ptr<Tree> root = BuildTree();
    for (auto _ : state) {
        const QByteArray bytes = Archive(*root);
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        std::unique_ptr<Tree> read(static_cast<Tree*>(ar.ReadObject(RUNTIME_CLASS(Tree))));
        read->RelinkChildren();
        read->RepairLinks();
        state.counters["bytes"] = static_cast<double>(bytes.size());
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_ArchiveAndReadTree)->Unit(benchmark::kMillisecond);

void BM_PropertiesWriteAndReadTree(benchmark::State& state)
{
    std::unique_ptr<Tree> root = BuildTree();
    for (auto _ : state) {
        VCClassPropertySession session;
        root->GetProperties(session.GetRoot());
        Tree read;
        read.SetProperties(session.GetRoot());
        benchmark::DoNotOptimize(read.GetFirstChild());
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_PropertiesWriteAndReadTree)->Unit(benchmark::kMillisecond);

// Drawables appended one by one to one layer, as the tools and the readers
// that build a child list by appending do. Only the appends are timed; a
// linear cost shows as a flat time per append across the sizes.
void BM_AppendDrawablesToLayer(benchmark::State& state)
{
    // Made once and taken off the layer again after each round, so that
    // making and freeing drawables stays out of the rounds.
    Layer layer;
    std::vector<std::unique_ptr<DrawObject>> drawables(static_cast<std::size_t>(state.range(0)));
    for (std::unique_ptr<DrawObject>& drawable : drawables)
        drawable = std::make_unique<DrawObject>();
    for (auto _ : state) {
        for (const std::unique_ptr<DrawObject>& drawable : drawables)
            layer.AppendChild(drawable.get());
        benchmark::DoNotOptimize(layer.GetFirstChild());
        state.PauseTiming();
        for (const std::unique_ptr<DrawObject>& drawable : drawables)
            drawable->Unlink();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AppendDrawablesToLayer)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace
