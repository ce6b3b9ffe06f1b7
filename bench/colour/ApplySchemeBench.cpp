/*
 * Measures how much longer a site takes to show a new colour scheme than to draw one page.
 * SchemeSite builds the document under a grey scheme and also holds the scheme to switch to. Each
 * pass applies that scheme through the command stack, draws the first spread twice and undoes the
 * step. The first draw counts towards the command and the second is the reference, so the passes
 * depend on the undo to start alike.
 */
#include <benchmark/benchmark.h>

#include <QImage>

#include <chrono>
#include <memory>

#include "commands/CmdTransaction.h"
#include "commands/styles/SchemeCmd.h"
#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"
#include "settings/SchemeColour.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPages = 40;
constexpr int kObjectsPerPage = 100;
// Document units in a 96-dpi pixel.
constexpr int kUnitsPerPixel = 750;
constexpr int kPageWidth = 612000;
constexpr int kPageHeight = 792000;

// A 40-page site of 4,000 shapes in scheme colours: solid fills and lines,
// every tenth a gradient of scheme stops, and every fortieth (100 in all)
// with a shadow, whose picture is made from the object's colours.
struct SchemeSite
{
    SchemeSite()
    {
        ColourScheme first;
        for (UINT i = 0; i < ColourScheme::kColourCount; ++i) {
            const VorelGDI::CRGBColour colour(0x101010u * (i + 1));
            first.SetColour(i, &colour);
        }
        doc.ApplyColourScheme(first, 7);
        // The shapes below take their colours from the scheme the document hands back, not from
        // the local first, which ends with this constructor.
        ColourScheme* scheme = doc.GetColourScheme();
        for (int p = 0; p < kPages; ++p) {
            auto* spread = new Spread(&doc, 0);
            spread->InsertPage(new Page(0, 0, kPageWidth, kPageHeight), nullptr, -1);
            doc.GetSpreads().Add(spread);
            Layer* layer = spread->GetNextLayer();
            for (int i = 0; i < kObjectsPerPage; ++i) {
                auto* shape = new QuickShape;
                shape->SetShapeType(i % 2);
                shape->SetSize(CSize(50000, 60000));
                // Ten columns by ten rows: shape 37 sits in column 7, row 3, at (420000, 225000).
                // The last column ends at 590000 and the last row at 735000, so the whole grid
                // fits on the page.
                shape->SetTransform(V2DLtGeneral(V2DLtTranslate(60000 * (i % 10), 75000 * (i / 10))));
                // Here i is a multiple of 10, so i % 5 is 0 and each gradient runs from scheme
                // colour 0 to scheme colour 2.
                if (i % 10 == 0) {
                    VorelGDI::ColourIntPairs pairs;
                    pairs.Add(0, SchemeColour(i % 5, scheme));
                    pairs.Add(10000, SchemeColour((i + 2) % 5, scheme));
                    const VorelGDI::CFillLinear gradient(pairs);
                    shape->SetBrushFill(&gradient);
                } else {
                    const VorelGDI::CFillSolid fill(SchemeColour(i % 5, scheme));
                    shape->SetBrushFill(&fill);
                }
                const VorelGDI::CFillSolid line(SchemeColour((i + 1) % 5, scheme));
                shape->SetPenFill(&line);
                // Counts across pages: even pages get shadows at i = 4, 44 and 84, odd pages at 24
                // and 64, which makes 20 * 3 + 20 * 2 = 100. None of these is a multiple of 10, so
                // shadows fall on solid fills only.
                if ((p * kObjectsPerPage + i) % 40 == 4) {
                    CShadowEffect shadow;
                    shadow.SetEnabled(true);
                    shape->GetEffects(true)->SetEffect(shadow);
                }
                layer->AddObject(shape, true);
            }
            // Effects are built once, as the idle update would.
            layer->UpdatePreview(96, true);
        }
        // Set before the first command, since each pass needs its step still on the stack to undo
        // it.
        doc.GetCmdStack()->SetStackSize(100000);
        for (UINT i = 0; i < ColourScheme::kColourCount; ++i) {
            // The low byte is 0xFF here but a multiple of 0x10 in the first scheme, so each entry
            // really changes when the scheme is applied.
            const VorelGDI::CRGBColour colour(0x0000FFu + 0x000A00u * i);
            next.SetColour(i, &colour);
        }
    }

    // The current page, drawn afresh.
    [[gnu::noinline]] void DrawCurrentPage(QImage& image)
    {
        // A new QImage has undefined pixels and a reused one holds the last drawing, so both start
        // from the same white.
        image.fill(Qt::white);
        VorelGDI::CRenderContextStack context(image, 96);
        doc.GetSpreads().GetAt(0)->Render(context);
    }

    DornelDoc doc;
    ColourScheme next;
};

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Applying a scheme to the whole site until its current page is drawn
// again, against drawing that page alone. Aim: at most 3 times.
void BM_ApplySchemeToSite(benchmark::State& state)
{
    SchemeSite site;
    // 612000 / 750 by 792000 / 750 gives 816 by 1056 pixels, matching the 96 dpi passed to the
    // render context.
    QImage image(kPageWidth / kUnitsPerPixel, kPageHeight / kUnitsPerPixel, QImage::Format_ARGB32_Premultiplied);
    // Drawn once before the loop, so that work done only on a first draw is not charged to the
    // first pass.
    site.DrawCurrentPage(image);
    double command = 0;
    double reference = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            // The inner block ends the transaction before the page is drawn, so its closing work
            // falls inside the command's time.
            CmdTransaction transaction(&site.doc, CString());
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new SchemeCmd(site.doc, site.next, 7, 0)));
        }
        site.DrawCurrentPage(image);
        const auto middle = Clock::now();
        site.DrawCurrentPage(image);
        const auto end = Clock::now();
        state.PauseTiming();
        // Puts the grey scheme back, so the next pass has a change to make. The clock readings are
        // already taken, and the pause keeps the undo out of the library's own time as well.
        site.doc.GetCmdStack()->Undo();
        state.ResumeTiming();
        command += Seconds(middle - start);
        reference += Seconds(end - middle);
    }
    state.counters["command_ms"] = 1000 * command / static_cast<double>(state.iterations());
    state.counters["reference_ms"] = 1000 * reference / static_cast<double>(state.iterations());
    // With 30 ms for command and draw and 12 ms for the draw alone this reports 2.5; a reference
    // of zero gives 0 instead of a division by zero.
    state.counters["command_vs_reference"] = reference > 0 ? command / reference : 0;
}
BENCHMARK(BM_ApplySchemeToSite)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
