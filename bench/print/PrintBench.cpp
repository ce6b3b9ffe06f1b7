// Printing a document of N pages (50, 200) to a PDF file through Qt's
// printer, each sheet as vectors, against drawing the same sheets into
// pictures of the paper at the same resolution in the same run.

#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "BenchApplication.h"
#include "BoxesDocument.h"
#include "document/DornelDoc.h"
#include "document/print/DNDocPrintInfo.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/settings/PageSize.h"
#include "model/shapes/PolyCurveObject.h"
#include "platform/common/printing/VCPrintChoices.h"
#include "platform/common/printing/VCPrinter.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/ui/services/VCQtPrintDevice.h"
#include "print/BasePaginate.h"
#include "print/PrintEngine.h"

namespace {

using namespace BenchBoxes;


// Supplies the engine with a document and a device. It keeps only a reference, so the document
// must outlive it; the benchmarks ensure this by declaring the document first.
class FilePrinter : public PrintEngine
{
public:
    explicit FilePrinter(DornelDoc& document) : m_rDocument(document) {}
    DornelDoc* GetPrintDocument() override { return &m_rDocument; }

protected:
    // Makes a new device on every call and hands it over to the caller. The choices are not
    // consulted here.
    std::unique_ptr<VCPrintDevice> CreatePrintDevice(const VCPrintChoices&) override
    {
        return std::make_unique<VCQtPrintDevice>(CString());
    }

private:
    DornelDoc& m_rDocument;
};

double Seconds(const std::chrono::steady_clock::time_point& since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Each sheet drawn into a white picture of the paper, as the editor draws
// it: the reference.
double DrawSheetsToImages(FilePrinter& engine, const VCPrinter& printer, const VCPrintChoices& choices)
{
    // The clock starts before Paginate, so laying out the sheets is part of the drawing time.
    const auto start = std::chrono::steady_clock::now();
    // Paginate takes a pointer it could write through, so it gets a copy and the caller's printer
    // stays the same for the next turn.
    VCPrinter paper = printer;
    engine.Paginate(choices, &paper);
    // Fetched only after Paginate, as the paper size and the sheets are read from its result.
    const BasePaginate& paginator = *engine.GetPaginator();
    const CSize size = paginator.GetPaperSize();
    for (int sheet = 0; sheet < paginator.GetSheetCount(); ++sheet) {
        // The paper size is in thousandths of a point, 72000 to the inch, so a width of 612000 at
        // 144 dpi would be 1224 pixels. The 64-bit product avoids overflow at high resolutions.
        QImage image(int(qint64(size.cx) * kDpi / 72000), int(qint64(size.cy) * kDpi / 72000),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        VorelGDI::CRenderContextStack rc(image, kDpi);
        rc.SetDrawMode(VorelGDI::CRenderContext::DrawModePrint);
        engine.DrawSheet(rc, sheet, paginator.GetSheet(sheet), nullptr);
        // Painting ends before the pixels are read on the next line.
        rc.EndPainting();
        benchmark::DoNotOptimize(image.constBits());
    }
    return Seconds(start);
}

void BM_PrintSheetsToFile(benchmark::State& state)
{
    BenchApplication();
    const int pages = int(state.range(0));
    BoxesDocument boxes(pages);
    FilePrinter engine(boxes.doc);
    QTemporaryDir folder;
    VCPrintChoices choices;
    choices.printTo = VCPrintChoices::ToFile;
    choices.outputFile = CString(folder.filePath(QStringLiteral("sheets.pdf")));
    // Letter paper given in whole points, 612 x 792, unlike the model's thousandths.
    const VCPrinter printer(CString(u"Bench"), 612, 792, 0, 0, 0, 0, false);
    double printed = 0, drawn = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // A new copy for each print, so nothing Print changes in it carries over to the next
        // iteration or to the reference drawing. Making the copy is timed too.
        VCPrinter paper = printer;
        // Any result other than Done stops the benchmark, so a print that did not finish is never
        // averaged in.
        if (engine.Print(choices, paper) != PrintEngine::Done) {
            state.SkipWithError("the print failed");
            return;
        }
        const double print = Seconds(start);
        // The reference by turns with it, so both meet the same load.
        const double draw = DrawSheetsToImages(engine, printer, choices);
        state.SetIterationTime(print);
        printed += print;
        drawn += draw;
    }
    // Averages in milliseconds. Prints totalling 2 s against 0.5 s of drawing over 2 iterations
    // give 1000, 250 and a ratio of 4.
    state.counters["print_ms"] = 1000 * printed / double(state.iterations());
    state.counters["draw_ms"] = 1000 * drawn / double(state.iterations());
    state.counters["print_vs_draw"] = drawn > 0 ? printed / drawn : 0;
    // Divided by the document's pages, not by the sheets the paginator made.
    state.counters["ms_per_page"] = 1000 * printed / double(state.iterations()) / pages;
}
BENCHMARK(BM_PrintSheetsToFile)->Arg(50)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);

// The reference on its own, without prints in between, to compare with draw_ms above.
void BM_DrawSheetsToImage(benchmark::State& state)
{
    BenchApplication();
    const int pages = int(state.range(0));
    BoxesDocument boxes(pages);
    FilePrinter engine(boxes.doc);
    VCPrintChoices choices;
    const VCPrinter printer(CString(u"Bench"), 612, 792, 0, 0, 0, 0, false);
    for (auto _ : state)
        state.SetIterationTime(DrawSheetsToImages(engine, printer, choices));
}
BENCHMARK(BM_DrawSheetsToImage)->Arg(50)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
