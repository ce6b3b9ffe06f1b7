// PDF publishing of N pages (50, 200) against drawing the same pages into
// pictures at the same resolution in the same run, the same pages in CMYK
// against them in RGB, and the slide list
// drawn twice: the first pass makes every thumbnail, the second draws
// them from the cache.
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchApplication.h"
#include "BoxesDocument.h"
#include "document/print/PDFPageSettings.h"
#include "document/print/PublishPDFPageSettings.h"
#include "pdf/PublishPDF.h"
#include "pdf/PublishPDFSettings.h"
#include "pdf/ui/CSelectPagesListBox.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/text/CStory.h"
#include "platform/geom/V2DLtGeneral.h"

namespace {

using namespace BenchBoxes;

// Uses the steady clock, so a change of the system time during a run cannot distort or reverse a
// duration.
double Seconds(const std::chrono::steady_clock::time_point& since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Each page's layers drawn into a white picture of the page: the reference.
double DrawPagesToImages(DornelDoc& document)
{
    const auto start = std::chrono::steady_clock::now();
    // Pixels per model unit: 72000 units make an inch. At 144 dpi the scale would be 0.002, and a
    // length of 612000 would come to 1224 pixels.
    const double scale = double(kDpi) / 72000;
    for (int page = 0; page < document.GetPageCount(); ++page) {
        // The product is taken in 64 bits before dividing; in 32 bits a length of 792000 would
        // overflow above 2711 dpi. The division drops any part of a pixel.
        QImage image(int(qint64(kPageW) * kDpi / 72000), int(qint64(kPageH) * kDpi / 72000),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        VorelGDI::CRenderContextStack rc(image, kDpi);
        rc.SetDrawMode(VorelGDI::CRenderContext::DrawModePrint);
        rc.SetViewTransform(V2DLtGeneral(scale, 0, 0, scale, 0, 0));
        Spread* spread = document.GetSpreadOfPage(page);
        // A page without a spread leaves its picture white but still costs the allocation and the
        // fill.
        for (Layer* layer = spread ? spread->GetNextLayer(nullptr) : nullptr; layer; layer = spread->GetNextLayer(layer))
            layer->Render(rc);
        // Painting is ended before the pixels are read. constBits then gives the data without
        // making the image detach, so no copy is added to the time.
        rc.EndPainting();
        benchmark::DoNotOptimize(image.constBits());
    }
    return Seconds(start);
}

// Runs the three publishing steps in their required order. It returns false at once if the
// document cannot be begun, otherwise whatever EndDocument reports. The PublishPDF object is
// destroyed before the caller reads its clock, so its teardown is timed as well.
bool Publish(DornelDoc& document, PublishPDFSettings& settings, const QString& path)
{
    PublishPDF publish(&document, settings);
    if (!publish.BeginDocument(CString(path)))
        return false;
    publish.WritePages();
    return publish.EndDocument();
}

// The colour mode goes straight into the settings. Only the publishing time is reported as the
// iteration's time; the drawing time shows up in the counters alone.
void PublishAgainstDrawing(benchmark::State& state, int colourMode)
{
    BenchApplication();
    const int pages = int(state.range(0));
    BoxesDocument boxes(pages);
    QTemporaryDir folder;
    PublishPDFSettings settings;
    settings.m_nColourMode = colourMode;
    settings.m_nRasterResolution = kDpi;
    const QString path = folder.filePath(QStringLiteral("pages.pdf"));
    // Sums over the iterations in seconds, needed because SetIterationTime takes only the
    // publishing time and the counters want both.
    double published = 0, drawn = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!Publish(boxes.doc, settings, path)) {
            state.SkipWithError("publishing failed");
            return;
        }
        const double publish = Seconds(start);
        // The reference by turns with it, so both meet the same load.
        const double draw = DrawPagesToImages(boxes.doc);
        state.SetIterationTime(publish);
        published += publish;
        drawn += draw;
    }
    // Averages per iteration. If 3 iterations published for 1.5 s and drew for 0.5 s in total,
    // publish_ms is 500, draw_ms about 167 and publish_vs_draw 3; with 50 pages ms_per_page is 10.
    state.counters["publish_ms"] = 1000 * published / double(state.iterations());
    state.counters["draw_ms"] = 1000 * drawn / double(state.iterations());
    state.counters["publish_vs_draw"] = drawn > 0 ? published / drawn : 0;
    state.counters["ms_per_page"] = 1000 * published / double(state.iterations()) / pages;
}

void BM_PublishPdf(benchmark::State& state)
{
    PublishAgainstDrawing(state, PublishPDFSettings::RGB);
}
// Manual time is required here: the loop body also draws the reference, which the library's own
// clock would count as publishing.
BENCHMARK(BM_PublishPdf)->Arg(50)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);

// A frame of about 600 words of ten-point text on each page, below the
// boxes, in two faces.
void AddTextFrames(DornelDoc& document, int pages)
{
    static const char16_t* const words[] = {u"lights", u"over", u"the", u"quay", u"where", u"ferries",
                                            u"turn", u"and", u"gulls", u"wait", u"for", u"evening"};
    // The page number is also used as the spread index below, so this relies on every page having
    // a spread of its own, in page order.
    for (int page = 0; page < pages; ++page) {
        QStringList text;
        // 7 and 12 share no factor, so the step of 7 goes through all twelve words before
        // repeating, and the page number shifts the start. Page 0 begins with words 0, 7, 2, 9
        // (lights and the wait), page 1 with 1, 8, 3, 10.
        for (int i = 0; i < 600; ++i)
            text << QString::fromUtf16(words[(i * 7 + page) % 12]);
        auto* frame = new Frame;
        frame->AttachStoryLayout(document.GetStoryRoot(), nullptr);
        // 540 x 300 points, placed at (36, 460), so the frame reaches to 576 across and 760 down.
        frame->SetSize(CSize(540000, 300000));
        frame->SetTransform(V2DLtTranslate(36000, 460000));
        frame->SetColumnCount(2);
        document.GetSpread(page)->GetNextLayer()->AddObject(frame, true);
        Story::CGlyphAttsDelta glyphs;
        // Even pages use the sans face and odd pages the serif one, so any document of two or more
        // pages needs both fonts.
        glyphs.Add(Story::GlyphString::FontName, CString(page % 2 ? u"DejaVu Serif" : u"DejaVu Sans"));
        glyphs.Add(Story::GlyphInt::Size, 10000);
        frame->GetStory(0)->SetText(CString(text.join(u' ')), Story::CGlyphAtts::GetDefault()->ApplyToCopy(glyphs));
        // Composed once the size, columns and text are all set, and before the caller's timed loop
        // starts.
        frame->Compose();
    }
}

// The same pages in CMYK inks against the RGB file, published by turns in
// one run so both meet the same load; with text (second argument 1) each
// page also has a frame of text.
void BM_PublishPdfCmyk(benchmark::State& state)
{
    BenchApplication();
    const int pages = int(state.range(0));
    BoxesDocument boxes(pages);
    if (state.range(1))
        AddTextFrames(boxes.doc, pages);
    QTemporaryDir folder;
    PublishPDFSettings cmyk, rgb;
    cmyk.m_nColourMode = PublishPDFSettings::CMYK;
    rgb.m_nColourMode = PublishPDFSettings::RGB;
    // Both settings get the same resolution, so the colour mode is the only setting in which they
    // differ.
    cmyk.m_nRasterResolution = rgb.m_nRasterResolution = kDpi;
    const QString path = folder.filePath(QStringLiteral("pages.pdf"));
    double inks = 0, colours = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (!Publish(boxes.doc, cmyk, path)) {
            state.SkipWithError("publishing in CMYK failed");
            return;
        }
        // Read before start is reset for the RGB pass. Both passes write to the same path, so the
        // RGB file replaces the CMYK one.
        const double inCmyk = Seconds(start);
        start = std::chrono::steady_clock::now();
        if (!Publish(boxes.doc, rgb, path)) {
            state.SkipWithError("publishing in RGB failed");
            return;
        }
        colours += Seconds(start);
        inks += inCmyk;
        // Only the CMYK pass counts as the iteration's time; the RGB pass is seen in rgb_ms and in
        // the ratio, where 3 s against 2 s gives 1.5.
        state.SetIterationTime(inCmyk);
    }
    state.counters["cmyk_ms"] = 1000 * inks / double(state.iterations());
    state.counters["rgb_ms"] = 1000 * colours / double(state.iterations());
    state.counters["cmyk_vs_rgb"] = colours > 0 ? inks / colours : 0;
}
BENCHMARK(BM_PublishPdfCmyk)
    ->Args({50, 0})
    ->Args({200, 0})
    ->Args({50, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_DrawPagesToImage(benchmark::State& state)
{
    BenchApplication();
    BoxesDocument boxes(int(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(DrawPagesToImages(boxes.doc));
}
BENCHMARK(BM_DrawPagesToImage)->Arg(50)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every row of the list drawn into one picture of the row's size.
double DrawRows(CSelectPagesListBox& list)
{
    const auto start = std::chrono::steady_clock::now();
    // One picture takes every row in turn, each drawn over the last, so its allocation is paid
    // once per pass and not once per row.
    QImage row(400, CSelectPagesListBox::kItemHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&row);
    for (int i = 0; i < list.GetSlideCount(); ++i)
        list.DrawItem(painter, i, row.rect(), false);
    // The painter has to let go of the image before its pixels are read.
    painter.end();
    benchmark::DoNotOptimize(row.constBits());
    return Seconds(start);
}

void BM_SlideListRedraw(benchmark::State& state)
{
    BenchApplication();
    const int slides = int(state.range(0));
    BoxesDocument boxes(slides);
    PublishPDFSettings settings;
    double first = 0, cached = 0;
    for (auto _ : state) {
        // A new list in every iteration, since a list kept from the last one would already have
        // its thumbnails and the first pass would measure the cache too. Building and filling it
        // falls outside both timed passes.
        CSelectPagesListBox list(&boxes.doc, settings);
        for (int i = 0; i < slides; ++i)
            list.InsertSlide(i, std::make_unique<PublishPDFPageSettings>(i));
        // The order of these two calls gives them their meaning: the same rows are drawn both
        // times, and only the first call meets a list that has not been drawn yet.
        const double making = DrawRows(list);
        const double again = DrawRows(list);
        state.SetIterationTime(making + again);
        first += making;
        cached += again;
    }
    state.counters["first_ms"] = 1000 * first / double(state.iterations());
    state.counters["cached_ms"] = 1000 * cached / double(state.iterations());
    state.counters["first_vs_cached"] = cached > 0 ? first / cached : 0;
}
// The count is fixed at two, so the library does not repeat this costly setup while looking for a
// suitable number of iterations.
BENCHMARK(BM_SlideListRedraw)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
