/*
 * Measures the fixed cost of one small undoable edit by doing and undoing it many times.
 * MoveObjectsCmd saves each object's transform before shifting it, and Undo puts the saved values
 * back. As each move is undone before the next, the objects do not drift and each pair does the
 * same work.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "commands/CmdTransaction.h"
#include "commands/SelectionCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"

namespace {

// A move of the selected objects, undone from the transforms it noted.
class MoveObjectsCmd : public SelectionCmd
{
public:
    void Do(Selection* selection) override
    {
        // Done first, because both Do and Undo then read the objects through GetSelection.
        SetSelection(*selection);
        UpdateViews(6);
        Selection& objects = *GetSelection();
        m_Before.reserve(static_cast<std::size_t>(objects.GetCount()));
        for (int i = 0; i < objects.GetCount(); ++i) {
            DrawObject* object = objects.GetAt(i);
            // Saved before the move; assigning the old value on undo restores it exactly, with no
            // inverse to compute.
            m_Before.push_back(object->GetTransform());
            V2DLtGeneral moved = object->GetTransform();
            moved += V2DLtTranslate(750, 0);
            object->SetTransform(moved);
        }
        UpdateViews(7);
        UpdateViews(18);
    }
    void Undo() override
    {
        UpdateViews(6);
        Selection& objects = *GetSelection();
        for (int i = 0; i < objects.GetCount(); ++i)
            objects.GetAt(i)->SetTransform(m_Before[static_cast<std::size_t>(i)]);
        UpdateViews(7);
    }

private:
    // Entry i belongs to object i of the command's selection, so the order must not change between
    // Do and Undo.
    std::vector<V2DLtGeneral> m_Before;
};

// 1,000 recorded moves of ten objects, each undone at once: the cost of one
// edit's transaction, lock, step and undo.
void BM_DoUndoTransformPairs(benchmark::State& state)
{
    DornelDoc doc;
    // This vector owns the objects and the selection gets plain pointers, so it is declared first
    // and outlives the selection.
    std::vector<std::unique_ptr<DrawObject>> objects;
    Selection selection(&doc);
    for (int i = 0; i < 10; ++i) {
        objects.push_back(std::make_unique<DrawObject>());
        selection.AddObject(objects.back().get());
    }
    for (auto _ : state) {
        for (int pair = 0; pair < 1000; ++pair) {
            {
                // The block closes the transaction before Undo is called on the stack.
                CmdTransaction transaction(&doc, CString());
                transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new MoveObjectsCmd), &selection);
            }
            doc.GetCmdStack()->Undo();
        }
        benchmark::DoNotOptimize(objects.front()->GetTransform().GetDx());
    }
    // Counts pairs, not objects: a pass of 5 ms is reported as 200,000 items a second.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_DoUndoTransformPairs)->Unit(benchmark::kMillisecond);

} // namespace
