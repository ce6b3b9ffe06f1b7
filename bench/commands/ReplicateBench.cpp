// Copies of a grouped shape made through the replicate command (Edit >
// Replicate, its dialog answered OK) at 100 and at 1,000 copies in a line,
// in the same run. Aim: the 1,000 row at most 12 times the 100 row.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchApplication.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/services/DialogService.h"
#include "settings/AppAttributesMgr.h"
#include "support/view/ViewHarness.h"

namespace {

constexpr UINT kReplicate = 34278;

DrawObject* Square(LONG left)
{
    auto* curve = new PolyCurveObject;
    curve->SetCurve(ShapeTest::Curves({ShapeTest::Square(left, 100000, 20000)}));
    return curve;
}

// The fixture site's view with a group of two squares selected, the
// replicate settings asking for a line of copies.
struct ReplicateSite
{
    explicit ReplicateSite(int copies)
    {
        harness.Site().UseGroupObjects();
        auto* layer = dynamic_cast<Layer*>(harness.Site().Find(u"A")->GetParentDrawObject());
        auto* group = new GroupObject;
        group->AppendChild(Square(0));
        group->AppendChild(Square(30000));
        layer->AddObject(group, true);
        Selection selection(&harness.Document());
        selection.AddObject(group, true);
        harness.View().ClearSelection(false);
        harness.View().SelectObjects(selection, true, false);
        AppAttributesMgr* settings = GetAppAttributes();
        settings->Set(CString(u"Replicate Create Line"), 1);
        // The line counts the original too.
        settings->Set(CString(u"Replicate Line Length"), copies + 1);
        settings->Set(CString(u"Replicate Gap"), 0);
        settings->Set(CString(u"Replicate Horizontal Abs"), true);
        settings->Set(CString(u"Replicate Horizontal"), 500);
        settings->Set(CString(u"Replicate Vertical Abs"), true);
        settings->Set(CString(u"Replicate Vertical"), 0);
        settings->Set(CString(u"Replicate Rotation"), 0.0);
    }
    ViewHarness harness;
};

void BM_ReplicateCopies(benchmark::State& state)
{
    BenchApplication();
    const int copies = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto site = std::make_unique<ReplicateSite>(copies);
        ScriptedDialogs scripted;
        scripted.AnswerOK();
        state.ResumeTiming();
        const bool ran = site->harness.View().OnCmdMsg(kReplicate, CN_COMMAND, nullptr, nullptr);
        state.PauseTiming();
        if (!ran || site->harness.Document().GetCmdStack()->UndoSize() != 1)
            state.SkipWithError("the replicate command made no copies");
        site.reset();
        state.ResumeTiming();
    }
    state.counters["copies"] = copies;
}

} // namespace

BENCHMARK(BM_ReplicateCopies)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);
