// Web page objects in bulk. An HTML fragment of 200 KB of code with long
// runs of blanks drawn, against 200 fragments of 1 KB each drawn in the same
// run: aim at most 2 x, so that tidying the code stays linear. One page of
// 300 web objects published as a site, against the same 300 objects each on
// a page of its own published in the same run: aim at most 1.3 x.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "BenchApplication.h"
#include "BenchPictures.h"
#include "BenchStatistics.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceHelpers.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "web/export/HTMLExport.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/AnimatedMarqueeParam.h"
#include "web/objects/GoogleMapsObject.h"
#include "web/objects/HTMLFragmentObject.h"
#include "web/objects/IFrameObject.h"
#include "web/objects/IWebServiceObject.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/RemotePictureObject.h"
#include "web/objects/RolloverObject.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoObject.h"
#include "web/objects/YoutubeObject.h"

namespace {

// An inch is therefore 96 * 750 = 72000 units.
constexpr int kPx = 750; // document units per pixel at 96 dpi

// ---- Drawing fragments ----

// Code of about `bytes` characters: table rows indented by long runs of
// blanks and tabs, with blanks inside the lines too.
CString FragmentCode(int bytes)
{
    QString code;
    int row = 0;
    // A row with a one-digit number has 248 characters. For 1024 the loop stops after five rows,
    // at 1240, and the cut below leaves four whole rows and 32 blanks of the fifth.
    while (code.size() < bytes) {
        code += QString(120, u' ') + QStringLiteral("\t\t<tr>") + QString(60, u' ') + QStringLiteral("<td>cell ") +
                QString::number(row++) + QStringLiteral("</td>") + QString(40, u' ') + QStringLiteral("</tr>\r\n");
    }
    code.truncate(bytes);
    return CString(code);
}

// Fragments of the same box each, so that every one draws as many lines:
// the difference is the code each tidies.
struct Fragments
{
    // All fragments get the same code and the same box, so they are drawn over one another. One
    // fragment of 200 * 1024 characters and 200 of 1024 hold the same amount of code in total.
    Fragments(int count, int bytes) : image(260, 160, QImage::Format_ARGB32_Premultiplied)
    {
        const CString code = FragmentCode(bytes);
        for (int i = 0; i < count; ++i) {
            auto fragment = std::make_unique<HTMLFragmentObject>();
            fragment->SetCode(code);
            fragment->FitToRect(CRect(10 * kPx, 10 * kPx, 250 * kPx, 150 * kPx), false);
            objects.push_back(std::move(fragment));
        }
    }

    void Draw()
    {
        // Clearing the image is part of each drawing, so one pass costs the same clearing whether
        // it draws one fragment or 200.
        image.fill(Qt::white);
        VorelGDI::CRenderContextStack context(image, 96);
        for (const std::unique_ptr<HTMLFragmentObject>& fragment : objects) {
            // Each push is matched by a pop, or the transform of one fragment would carry over to
            // the next.
            context.PushWorldTransform(fragment->GetLocalTransform());
            fragment->Render(context);
            context.PopWorldTransform();
        }
        // Marks the pixels as used, so the compiler cannot drop the drawing as work without a
        // result.
        benchmark::DoNotOptimize(image.constBits());
    }

    QImage image;
    std::vector<std::unique_ptr<HTMLFragmentObject>> objects;
};

double Milliseconds(std::chrono::steady_clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

// Draws both sets in every iteration, one after the other, so that a slow spell of the machine
// tends to touch both sides of the ratio. The fragments are built before the loop and are not
// timed.
void BM_DrawHtmlFragment200KB(benchmark::State& state)
{
    BenchApplication();
    Fragments one(1, 200 * 1024);
    Fragments many(200, 1024);
    std::chrono::steady_clock::duration oneTime{}, manyTime{};
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        one.Draw();
        oneTime += std::chrono::steady_clock::now() - start;
        start = std::chrono::steady_clock::now();
        many.Draw();
        manyTime += std::chrono::steady_clock::now() - start;
    }
    const double iterations = double(state.iterations());
    state.counters["one_ms"] = Milliseconds(oneTime) / iterations;
    state.counters["many_ms"] = Milliseconds(manyTime) / iterations;
    // Both sums cover the same number of iterations, so their ratio needs no division by it. The
    // lower bound keeps a zero reference from dividing by zero.
    state.counters["one_vs_many"] = Milliseconds(oneTime) / std::max(Milliseconds(manyTime), 1e-9);
}
// The time the library itself reports covers both drawings; the separate times are in the
// counters.
BENCHMARK(BM_DrawHtmlFragment200KB)->Unit(benchmark::kMillisecond);

// The reference alone.
void BM_DrawHtmlFragments200x1KB(benchmark::State& state)
{
    BenchApplication();
    Fragments many(200, 1024);
    for (auto _ : state)
        many.Draw();
}
BENCHMARK(BM_DrawHtmlFragments200x1KB)->Unit(benchmark::kMillisecond);

// ---- Publishing pages of web objects ----

constexpr int kObjects = 300;
// Must match the switch in MakeWebObject: cases 0 to 9 and the default for 10. With 300 objects,
// kinds 0 to 2 occur 28 times and the others 27 times.
constexpr int kKinds = 11;

// The rollover's pictures, the same two for every rollover.
Kernel::CPtr<VorelGDI::DocResource> StatePicture(int slot, const char* name)
{
    // The picture bytes are made once, at the first call, and the slot must be 0 or 1. Every call
    // still wraps them in a resource of its own, so the rollovers share equal contents but not one
    // resource object.
    static const QByteArray bytes[2] = {BenchPictureBytes(0, 0), BenchPictureBytes(0, 1)};
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Create(bytes[slot].constData(), static_cast<int>(bytes[slot].size()), nullptr);
    resource->SetFileName(CString(QString::fromLatin1(name)));
    return Kernel::CPtr<VorelGDI::DocResource>(resource.get());
}

// Makes a new link at each call, so no two objects share one; the callers here hand it straight to
// SetHyperlink.
Hyperlink* LinkTo(const QString& address)
{
    auto* link = new Hyperlink;
    link->SetURL(CString(address));
    return link;
}

// The k-th object of the page: the kinds in turn, each with addresses and
// texts of its own.
DrawObject* MakeWebObject(int k, const Kernel::CPtr<FileResource>& appletClass)
{
    const QString n = QString::number(k);
    // The remainder picks the kind and k itself goes into the text: k = 14 gives 14 % 11 = 3, an
    // HTML fragment reading "bold words 14". The same k therefore gives the same kind and text on
    // the busy page and on the single pages.
    switch (k % kKinds) {
    case 0: {
        auto* frame = new IFrameObject;
        frame->SetHyperlink(LinkTo(QStringLiteral("http://example.org/inner%1.html").arg(n)));
        return frame;
    }
    case 1: {
        auto* applet = new JavaAppletObject;
        applet->SetClassResource(appletClass);
        applet->SetClassName(CString(u"Clock.class"));
        applet->AddParam(CString(u"speed"), CString(n));
        return applet;
    }
    case 2: {
        auto* marquee = new AnimatedMarqueeObject;
        auto* message = new AnimatedMarqueeParam;
        message->SetText(CString(QStringLiteral("Open daily %1").arg(n)));
        message->SetLegacyPercentSize(false);
        marquee->AddMessage(message);
        return marquee;
    }
    case 3: {
        auto* fragment = new HTMLFragmentObject;
        fragment->SetCode(CString(QStringLiteral("<b>bold words %1</b>").arg(n)));
        return fragment;
    }
    case 4: {
        auto* sound = new SoundObject;
        sound->SetDisplayType(MediaInline);
        sound->SetHyperlink(LinkTo(QStringLiteral("http://example.org/tune%1.mp3").arg(n)));
        return sound;
    }
    case 5: {
        auto* video = new VideoObject;
        video->SetDisplayType(MediaInline);
        video->SetHyperlink(LinkTo(QStringLiteral("http://example.org/film%1.wmv").arg(n)));
        return video;
    }
    case 6: {
        auto* youtube = new YoutubeObject;
        youtube->SetYoutubeId(CString(QStringLiteral("clip%1").arg(n)));
        return youtube;
    }
    case 7:
        return new GoogleMapsObject;
    case 8:
        return new RemotePictureObject(CString(QStringLiteral("http://example.org/sun%1.png").arg(n)));
    case 9: {
        auto* rollover = new RolloverObject;
        // The temporary pointer returned by StatePicture lives only to the end of this statement,
        // so nothing here may keep the raw pointer for later use.
        rollover->SetStateImage(0, StatePicture(0, "normal.png").get());
        rollover->SetStateImage(1, StatePicture(1, "over.png").get());
        return rollover;
    }
    default: {
        auto* service = new IWebServiceObject;
        service->SetHyperlink(LinkTo(QStringLiteral("http://example.org/widget%1").arg(n)));
        return service;
    }
    }
}

// A site of letter pages, the objects laid out fifteen to a row at the
// places they have on the one busy page.
class WebObjectsSite
{
public:
    // Builds the same 300 objects whatever the number of pages, so that two sites differ only in
    // how the objects are spread.
    WebObjectsSite(int pages, const Kernel::CPtr<FileResource>& appletClass)
        : m_pDocument(std::make_unique<DornelDoc>()), m_pInfo(new LayerInfo)
    {
        m_pDocument->SetQuiet(true);
        m_pInfo->SetName(u"Layer 1");
        for (int page = 0; page < pages; ++page) {
            auto* spread = new Spread(m_pDocument.get(), page);
            // The first layer of every spread gets the same layer info, which this class holds for
            // as long as the site lives.
            spread->GetNextLayer()->SetInfo(m_pInfo.get());
            // 816 by 1056 pixels at 96 dpi are 8.5 by 11 inches.
            spread->InsertPage(new Page(0, 0, 816 * kPx, 1056 * kPx), nullptr, -1);
            m_pDocument->GetSpreads().Add(spread);
            m_Spreads.push_back(spread);
        }
        for (int k = 0; k < kObjects; ++k) {
            DrawObject* object = MakeWebObject(k, appletClass);
            // Object 17 stands in column 2 of row 1, at left 112 and top 56. The last one, 299,
            // ends at 808 across and 1032 down, so all 20 rows fit on the page.
            const int left = 4 + 54 * (k % 15);
            const int top = 4 + 52 * (k / 15);
            object->FitToRect(CRect(left * kPx, top * kPx, (left + 48) * kPx, (top + 40) * kPx), false);
            // With one page the remainder is always 0 and everything lands there; with 300 pages
            // each page gets exactly one object. A page count of zero would divide by zero.
            m_Spreads[size_t(k % pages)]->GetNextLayer()->AddObject(object, true);
        }
    }

    // Every page published into a new folder on one thread; the seconds it
    // took, negative when the export failed.
    double Publish()
    {
        // A new folder for every call, so no export meets the output of an earlier one. It is
        // removed when the function returns, after the time has been read.
        QTemporaryDir out;
        std::vector<int> pages(m_Spreads.size());
        for (size_t i = 0; i < pages.size(); ++i)
            pages[i] = int(i);
        HTMLExport exporter(m_pDocument.get(), pages, {});
        exporter.SetMode(HTMLExport::ModePublishFolder);
        // With more threads the site of 300 pages could be exported in parallel, and the ratio
        // would no longer compare the work itself.
        exporter.SetThreadCount(1);
        HTMLExportRequest request;
        request.OutputFolder = CString(out.path());
        // Started after the exporter and the request are set up, so the time is that of ExportSite
        // alone.
        QElapsedTimer timer;
        timer.start();
        const bool exported = exporter.ExportSite(request);
        const double seconds = timer.nsecsElapsed() / 1e9;
        return exported ? seconds : -1;
    }

private:
    std::unique_ptr<DornelDoc> m_pDocument;
    Kernel::CPtr<LayerInfo> m_pInfo;
    std::vector<Spread*> m_Spreads;
};

// Publishes the busy page and the 300 single pages by turns. The first is the time reported; the
// second serves as reference and appears in the counters only.
void BM_PublishPage300WebObjects(benchmark::State& state)
{
    BenchApplication();
    QTemporaryDir source;
    const QString classPath = QDir(source.path()).filePath(QStringLiteral("Clock.class"));
    {
        // The inner block closes the file at its end, so the bytes are on disk before the resource
        // below reads them.
        QFile file(classPath);
        if (!file.open(QIODevice::WriteOnly) || file.write("\xCA\xFE\xBA\xBE", 4) != 4) {
            state.SkipWithError("the applet's class file could not be written");
            return;
        }
    }
    Kernel::CPtr<FileResource> appletClass(new FileResource());
    if (!appletClass->Create(CString(classPath), false, nullptr)) {
        state.SkipWithError("the applet's class file could not be read");
        return;
    }
    // Both sites are built once, outside the timing, and published again in each iteration. They
    // share the one applet class resource.
    WebObjectsSite busy(1, appletClass);
    WebObjectsSite single(kObjects, appletClass);
    std::vector<double> busyTimes, singleTimes;
    for (auto _ : state) {
        const double busySeconds = busy.Publish();
        const double singleSeconds = single.Publish();
        // Publish returns a negative number on failure, which must not reach the medians, so the
        // run ends here with an error.
        if (busySeconds < 0 || singleSeconds < 0) {
            state.SkipWithError("the export failed");
            return;
        }
        state.SetIterationTime(busySeconds);
        busyTimes.push_back(busySeconds);
        singleTimes.push_back(singleSeconds);
    }
    // Medians over the rounds, so that a single slow export hardly moves the ratio.
    const double busyMedian = Median(busyTimes);
    const double singleMedian = Median(singleTimes);
    state.counters["one_page_ms"] = busyMedian * 1000;
    state.counters["single_pages_ms"] = singleMedian * 1000;
    state.counters["one_vs_single"] = busyMedian / std::max(singleMedian, 1e-12);
}
// Manual time is needed because each iteration also publishes the reference site, which a clock
// around the loop body would count in.
BENCHMARK(BM_PublishPage300WebObjects)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
