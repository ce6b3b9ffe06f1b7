/*
 * Times a copy and paste of 1,000 objects through the clipboard's package, held in a memory file,
 * beside a direct duplicate of the same selection. The page and its selection are built once,
 * before the loop, and serve every iteration. Both ways run in each iteration, so their medians
 * are taken under the same machine load and their ratio can be compared between machines.
 */
#include <QElapsedTimer>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchStatistics.h"
#include "document/DornelDoc.h"
#include "document/clipboard/ClipboardManager.h"
#include "document/clipboard/NativeClipboardObjects.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/docmodel/DocModelSingle.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CMemFile.h"

namespace {

constexpr int kObjects = 1000;

void StartGui()
{
    // Static because QGuiApplication keeps a reference to argc and uses argv for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "bench_clipboard";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        // Has to be set before the application is constructed, which is when Qt picks its platform
        // plugin.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

// One page holding the objects, each filled and labelled; the selection
// holds them all.
void BuildPage(DornelDoc& doc, Selection& selection)
{
    doc.SetQuiet(true);
    doc.SetDocModel(std::make_unique<DocModelSingle>());
    auto* spread = new Spread(&doc, 0);
    spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
    const VorelGDI::CFillSolid fill(0x3080C0u);
    for (int n = 0; n < kObjects; ++n) {
        auto* object = new DrawObject;
        object->SetLabel(CString(QStringLiteral("object %1").arg(n)));
        // Forty objects to a row: number 85 goes to column 5, row 2, so to (2500, 1400). The steps
        // are smaller than the 9000 x 4500 bounds, so neighbours overlap.
        object->SetTransform(V2DLtGeneral(V2DLtTranslate(500 * (n % 40), 700 * (n / 40))));
        object->SetBounds(VCRect(0, 0, 9000, 4500), VCRect(0, 0, 9000, 4500), VCRect(0, 0, 9000, 4500));
        object->SetBrushFill(&fill);
        spread->GetNextLayer()->AddObject(object, true);
        selection.AddObject(object);
    }
    doc.GetSpreads().Add(spread);
}

// A copy through our package (written, then read back as a paste reads
// it) against the in-memory duplicate of the same objects in the same run.
void BM_CopyPaste1000ObjectsThroughThePackage(benchmark::State& state)
{
    StartGui();
    DornelDoc doc;
    Selection selection(&doc);
    BuildPage(doc, selection);
    std::vector<double> package, duplicate;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        CMemFile file(4096);
        if (!ClipboardManager::WriteNativePackage(&doc, selection, file, false))
            state.SkipWithError("the package was not written");
        NativeClipboardObjects read(&doc, 1);
        if (!ClipboardManager::ReadNativeData(&doc, read, file) || read.GetSize() != kObjects)
            state.SkipWithError("the package was not read back");
        // Read before the clean-up, so deleting the pasted objects is not counted.
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        package.push_back(ms);
        // The library takes seconds: 25 ms is handed over as 0.025.
        state.SetIterationTime(ms / 1e3);
        read.DeleteObjects();

        timer.restart();
        Selection copies(&doc);
        if (!ClipboardManager().DuplicateObjects(copies, selection, &doc))
            state.SkipWithError("the duplicate failed");
        duplicate.push_back(double(timer.nsecsElapsed()) / 1e6);
        // Deleted after the duplicate's time is taken, so the copies neither count nor pile up
        // from run to run.
        for (int i = 0; i < copies.GetCount(); ++i)
            delete copies.GetAt(i);
    }
    state.counters["median_ms"] = Median(package);
    state.counters["duplicate_ms"] = Median(duplicate);
    if (Median(duplicate) > 0)
        state.counters["vs_duplicate"] = Median(package) / Median(duplicate);
}
// Manual time keeps the duplicate and the deletions, which share the loop body, out of the
// reported figure.
BENCHMARK(BM_CopyPaste1000ObjectsThroughThePackage)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
