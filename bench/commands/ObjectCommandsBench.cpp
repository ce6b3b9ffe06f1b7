#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include <QGuiApplication>

#include "BenchPerUnit.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/GroupObjectsCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/commands/TreeConnection.h"
#include "model/shapes/GroupObject.h"
#include "model/text/frames/Frame.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtTranslate.h"

namespace {

using Clock = std::chrono::steady_clock;

// Text layout needs the font database of a GUI application.
void EnsureGuiApplication()
{
    if (QGuiApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tessary_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

// One page spread with a wrapping frame and 5,000 wrapping objects, all
// selected.
struct WrapSpread
{
    WrapSpread() : selection((EnsureGuiApplication(), &doc))
    {
        spread = new Spread(&doc, 0);
        spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
        doc.GetSpreads().Add(spread);
        Layer* layer = spread->GetNextLayer();
        auto* frame = new Frame;
        frame->SetSize(CSize(300000, 200000));
        frame->AttachStoryLayout(&doc.GetTextRoot(), nullptr);
        frame->SetColumnCount(1);
        layer->AddObject(frame, true);
        for (int i = 0; i < 5000; ++i) {
            auto* object = new DrawObject;
            object->SetSize(CSize(2000, 2000));
            object->SetTransform(V2DLtTranslate(100 * (i % 100), 100 * (i / 100)));
            object->SetWrapOutlineRect(CRect(0, 0, 0, 0), 2, 0);
            layer->AddObject(object, true);
            objects.push_back(object);
            selection.AddObject(object);
        }
        doc.GetCmdStack()->SetStackSize(100000);
        // Laid out once, as an open document's frame is, so that neither
        // side pays the first composition.
        spread->UpdateTextWrap(nullptr);
    }

    DornelDoc doc;
    Spread* spread = nullptr;
    std::vector<DrawObject*> objects;
    Selection selection;
};

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Do, Undo and Redo of a move of 5,000 objects, against the same done by
// hand: the transforms applied, put back by assignment and applied again,
// with the spread's wrap recomputed after each. Aim: at most 3 times.
void BM_TransformSelection5000Objects(benchmark::State& state)
{
    WrapSpread scene;
    double command = 0;
    double reference = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            CmdTransaction transaction(&scene.doc, CString());
            transaction.DoSelectionCmd(
                Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(4, V2DLtTranslate(750, 0), false)),
                &scene.selection);
        }
        scene.doc.GetCmdStack()->Undo();
        scene.doc.GetCmdStack()->Redo();
        const auto middle = Clock::now();
        std::vector<V2DLtGeneral> before;
        before.reserve(scene.objects.size());
        for (DrawObject* object : scene.objects) {
            before.push_back(object->GetTransform());
            object->ApplyTransform(V2DLtTranslate(750, 0), 0);
        }
        scene.spread->UpdateTextWrap(nullptr);
        for (std::size_t i = 0; i < scene.objects.size(); ++i)
            scene.objects[i]->SetTransform(before[i]);
        scene.spread->UpdateTextWrap(nullptr);
        for (DrawObject* object : scene.objects)
            object->ApplyTransform(V2DLtTranslate(750, 0), 0);
        scene.spread->UpdateTextWrap(nullptr);
        const auto end = Clock::now();
        command += Seconds(middle - start);
        reference += Seconds(end - middle);
    }
    state.counters["command_ms"] = 1000 * command / static_cast<double>(state.iterations());
    state.counters["reference_ms"] = 1000 * reference / static_cast<double>(state.iterations());
    state.counters["command_vs_reference"] = reference > 0 ? command / reference : 0;
}
BENCHMARK(BM_TransformSelection5000Objects)->Unit(benchmark::kMillisecond)->Iterations(5);

// Delete and Undo of 5,000 objects, against a plain disconnect and
// reconnect loop with the same wrap recomputes. Aim: at most 2 times.
void BM_DeleteAndUndo5000Objects(benchmark::State& state)
{
    WrapSpread scene;
    double command = 0;
    double reference = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            CmdTransaction transaction(&scene.doc, CString());
            Selection selection = scene.selection;
            transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd(true)), &selection);
        }
        scene.doc.GetCmdStack()->Undo();
        const auto middle = Clock::now();
        std::vector<TreeConnection*> records;
        records.reserve(scene.objects.size());
        for (DrawObject* object : scene.objects)
            records.push_back(object->Disconnect());
        scene.spread->UpdateTextWrap(nullptr);
        for (auto it = records.rbegin(); it != records.rend(); ++it) {
            (*it)->Reconnect();
            delete *it;
        }
        scene.spread->UpdateTextWrap(nullptr);
        const auto end = Clock::now();
        command += Seconds(middle - start);
        reference += Seconds(end - middle);
    }
    state.counters["command_ms"] = 1000 * command / static_cast<double>(state.iterations());
    state.counters["reference_ms"] = 1000 * reference / static_cast<double>(state.iterations());
    state.counters["command_vs_reference"] = reference > 0 ? command / reference : 0;
}
BENCHMARK(BM_DeleteAndUndo5000Objects)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

namespace {

// A box inside depth - 2 nested groups, and a box beside them, both
// selected, their previews made: grouped, the tree is depth levels deep.
struct DeepGroupScene
{
    explicit DeepGroupScene(int depth) : selection(&doc)
    {
        spread = new Spread(&doc, 0);
        spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
        doc.GetSpreads().Add(spread);
        Layer* layer = spread->GetNextLayer();
        DrawObject* outer = nullptr;
        DrawObject* inner = nullptr;
        for (int level = 2; level < depth; ++level) {
            auto* group = new GroupObject;
            if (inner)
                inner->AppendChild(group);
            else
                outer = group;
            inner = group;
        }
        auto* box = new DrawObject;
        box->SetSize(CSize(20000, 20000));
        if (inner)
            inner->AppendChild(box);
        else
            outer = box;
        layer->AddObject(outer, true);
        auto* beside = new DrawObject;
        beside->SetSize(CSize(20000, 20000));
        beside->SetTransform(V2DLtTranslate(40000, 0));
        layer->AddObject(beside, true);
        spread->UpdatePreview(96, true);
        selection.AddObject(outer);
        selection.AddObject(beside);
    }
    DornelDoc doc;
    Spread* spread = nullptr;
    Selection selection;
};

// Milliseconds of grouping round the deep object; -1 when no group came.
double TimeGroupAround(int depth)
{
    auto scene = std::make_unique<DeepGroupScene>(depth);
    const auto children = [&scene] {
        int count = 0;
        for (Tree* child = scene->spread->GetNextLayer()->GetFirstChild(); child; child = child->GetNextSibling())
            ++count;
        return count;
    };
    const int before = children();
    const auto start = Clock::now();
    {
        CmdTransaction transaction(&scene->doc, CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new GroupObjectsCmd), &scene->selection);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return children() == before - 1 ? ms : -1;
}

} // namespace

// Grouping a box with an object nested N levels deep, as one step, by turns
// with the same at 32 levels in the same run: per_level_ratio, the time a
// level at N over that at 32, shows work that grows faster than the depth.
static void BM_GroupAroundDeepObject(benchmark::State& state)
{
    const int depth = static_cast<int>(state.range(0));
    TimePerUnitByTurns(
        state, depth, [depth] { return TimeGroupAround(depth); }, 32, [] { return TimeGroupAround(32); }, "level",
        "no group was made");
}
BENCHMARK(BM_GroupAroundDeepObject)->Arg(32)->Arg(256)->UseManualTime()->Unit(benchmark::kMillisecond);
