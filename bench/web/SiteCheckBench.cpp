// A Quick Scan of the site checker on a 1,000-page site (a 300-word text
// frame, two pictures, three links and a small form a page) against an
// InfoVisitor walk of the same pages, timed in the same run. The aims: the
// scan under 1 s, and at most 20 times the walk.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

#include "BenchApplication.h"
#include "BenchStatistics.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/visitors/InfoVisitor.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormObject.h"
#include "web/sitecheck/WebSiteChecker.h"
#include "web/sitecheck/errors/WebSiteError.h"
#include "web/sitecheck/WebSiteErrorVisitor.h"

namespace {

constexpr int kPages = 1000;
constexpr int kWords = 300;

QByteArray Png()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(qRgb(40, 90, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString Words()
{
    QStringList words;
    for (int i = 0; i < kWords; ++i)
        words << QStringLiteral("word%1").arg(i % 37);
    return words.join(u' ');
}

struct CheckSite
{
    CheckSite()
    {
        document.SetDocModel(std::make_unique<DocModelMultiple>());
        document.GetDocModel()->CreateDefaultSpreads();
        while (document.GetNumPages() < kPages)
            document.GetDocModel()->InsertPage(-1, nullptr, nullptr);
        const QByteArray png = Png();
        const QString text = Words();
        for (int page = 0; page < document.GetSpreadCount(); ++page)
        {
            Layer* layer = document.GetSpread(page)->GetNextLayer();
            auto* frame = new Frame;
            frame->AttachStoryLayout(document.GetStoryRoot(), nullptr);
            frame->SetSize(CSize(400000, 300000));
            frame->SetTransform(V2DLtTranslate(36000, 36000));
            frame->SetColumnCount(1);
            layer->AddObject(frame, true);
            frame->GetStory(0)->SetText(CString(text), Story::CGlyphAtts::GetDefault());
            frame->Compose();
            // Published as a graphic already, as a checked site's text is.
            frame->GetWebExportInfo(true)->SetWebErrorAction(1);
            for (int i = 0; i < 2; ++i)
            {
                Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
                resource->Create(png.constData(), png.size(), nullptr);
                resource->SetFileName(CString(QStringLiteral("picture%1-%2.png").arg(page).arg(i)));
                document.GetResourceManager()->AddResource(resource.get());
                auto* picture = new BitmapObject(resource.get());
                picture->SetTransform(V2DLtGeneral(V2DLtTranslate(450000, 36000 + i * 80000)));
                layer->AddObject(picture, true);
            }
            for (int i = 0; i < 3; ++i)
            {
                auto* box = new QuickShape;
                box->FitToRect(CRect(36000 + i * 30000, 400000, 56000 + i * 30000, 420000), false);
                auto* link = new Hyperlink;
                link->SetSitePage((page + i + 1) % kPages);
                box->SetHyperlink(link);
                layer->AddObject(box, true);
            }
            auto* form = new WebFormObject;
            form->FitToRect(CRect(36000, 450000, 300000, 600000), false);
            form->SetSubmitType(WebFormSubmitType::Email);
            form->SetAction(CString(u"me@example.com"));
            layer->AddObject(form, true);
            auto* inner = new Layer;
            form->AppendChild(inner);
            auto* edit = new WebFormEditObject;
            edit->SetName(CString(u"name"));
            edit->FitToRect(CRect(40000, 460000, 120000, 480000), false);
            inner->AppendChild(edit);
            auto* submit = new WebFormButtonObject;
            submit->SetButtonType(WebFormButtonType::Submit);
            submit->SetName(CString(u"send"));
            submit->FitToRect(CRect(40000, 500000, 120000, 520000), false);
            inner->AppendChild(submit);
        }
    }
    DornelDoc document;
};

CheckSite& Site()
{
    // Text needs the font database of a GUI application.
    BenchApplication();
    static CheckSite site;
    return site;
}

double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double MsOf(QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The scan and, right after it, walks of the same objects for the
// reference, so that both meet the same machine load. The first walks after
// a scan run slow while the caches fill again (up to four times the steady
// walk, falling to it over some ten walks), and their mean followed that
// more than the walk: the reference is the median of many walks, the walk's
// steady cost, as the scan's own objects are warm from the walks before it.
// The mean of the first ten walks after each scan is printed beside it.
// Medians of the wall times and of this thread's CPU times (the scan runs on
// this thread only; the CPU ratio is the steadier one on a busy machine).
// Paragraphs keep what a reading of their glyphs found until they change,
// so the scans after the first, as a rescan of an unchanged site, read no
// glyph: the first scan, which reads them all, is printed too.
struct ScanFigures
{
    std::vector<double> scans, walks, scanCpu, walkCpu, afterScan;
    int problems = 0;
    int objects = 0;
};

// One scan, then the walks of the reference.
void ScanThenWalk(DornelDoc& document, ScanFigures& figures)
{
    QElapsedTimer timer;
    WebSiteChecker engine(&document, false);
    engine.CreateDetectors();
    double cpu = ThreadCpuMs();
    timer.start();
    WebSiteErrorVisitor visitor(nullptr, &engine);
    visitor.Run(&document);
    figures.scans.push_back(MsOf(timer));
    figures.scanCpu.push_back(ThreadCpuMs() - cpu);
    figures.problems = engine.GetProblemCount();
    for (int i = 0; i < engine.GetProblemCount(); ++i)
        delete engine.GetProblem(i);
    engine.ClearProblems();
    constexpr int kRounds = 30;
    constexpr int kFirstRounds = 10;
    double first = 0.0;
    for (int round = 0; round < kRounds; ++round)
    {
        cpu = ThreadCpuMs();
        timer.start();
        InfoVisitor reference(&document, true, false);
        reference.VisitDocument(&document);
        figures.objects = reference.ObjectCount;
        figures.walks.push_back(MsOf(timer));
        figures.walkCpu.push_back(ThreadCpuMs() - cpu);
        if (round < kFirstRounds)
            first += figures.walks.back();
    }
    figures.afterScan.push_back(first / kFirstRounds);
}

void Report(benchmark::State& state, const ScanFigures& figures)
{
    state.counters["problems"] = figures.problems;
    state.counters["objects"] = figures.objects;
    state.counters["scan_ms"] = Median(figures.scans);
    state.counters["first_scan_ms"] = figures.scans.empty() ? 0.0 : figures.scans.front();
    state.counters["reference_ms"] = Median(figures.walks);
    state.counters["reference_after_scan_ms"] = Median(figures.afterScan);
    state.counters["vs_reference"] = Median(figures.scans) / Median(figures.walks);
    state.counters["cpu_vs_reference"] = Median(figures.scanCpu) / Median(figures.walkCpu);
}

void BM_QuickScanAgainstAnInfoWalk(benchmark::State& state)
{
    DornelDoc& document = Site().document;
    ScanFigures figures;
    for (auto _ : state)
        ScanThenWalk(document, figures);
    Report(state, figures);
}
BENCHMARK(BM_QuickScanAgainstAnInfoWalk)->Unit(benchmark::kMillisecond)->Iterations(15);

// The same scan after every page's text and one link of each page were
// changed, untimed, before it: no reading kept from the scan before serves,
// as in the first scan after a session's edits. The rescan row above is
// kept beside it.
void BM_QuickScanFirstAfterEdits(benchmark::State& state)
{
    DornelDoc& document = Site().document;
    std::vector<Frame*> frames;
    std::vector<Hyperlink*> links;
    for (int page = 0; page < document.GetSpreadCount(); ++page)
    {
        Hyperlink* link = nullptr;
        Layer* layer = document.GetSpread(page)->GetNextLayer();
        for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
        {
            if (auto* frame = dynamic_cast<Frame*>(child))
                frames.push_back(frame);
            else if (auto* box = dynamic_cast<QuickShape*>(child); box && !link)
                link = box->GetHyperlink();
        }
        links.push_back(link);
    }
    if (frames.size() != static_cast<size_t>(kPages) || std::count(links.begin(), links.end(), nullptr) != 0)
    {
        state.SkipWithError("the site lacks a frame or a link on a page");
        return;
    }
    const QString text = Words();
    ScanFigures figures;
    int round = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        ++round;
        const CString edited(text + QStringLiteral(" edit%1").arg(round));
        for (Frame* frame : frames)
        {
            frame->GetStory(0)->SetText(edited, Story::CGlyphAtts::GetDefault());
            frame->Compose();
        }
        for (size_t page = 0; page < links.size(); ++page)
            links[page]->SetSitePage(static_cast<int>((page + 1 + round) % kPages));
        state.ResumeTiming();
        ScanThenWalk(document, figures);
    }
    Report(state, figures);
}
BENCHMARK(BM_QuickScanFirstAfterEdits)->Unit(benchmark::kMillisecond)->Iterations(7);

// A site of range(0) pages, each a 60-word frame whose first word links to
// the next page, scanned at two sizes: the cost a page is printed so that
// growth beyond linear shows (the text links once made every link's frame
// be looked for in a walk of the whole document).
void BM_QuickScanOfTextLinks(benchmark::State& state)
{
    BenchApplication();
    const int pages = static_cast<int>(state.range(0));
    DornelDoc document;
    document.SetDocModel(std::make_unique<DocModelMultiple>());
    document.GetDocModel()->CreateDefaultSpreads();
    while (document.GetNumPages() < pages)
        document.GetDocModel()->InsertPage(-1, nullptr, nullptr);
    QStringList words;
    for (int i = 0; i < 60; ++i)
        words << QStringLiteral("word%1").arg(i % 37);
    const QString text = words.join(u' ');
    for (int page = 0; page < document.GetSpreadCount(); ++page)
    {
        auto* frame = new Frame;
        frame->AttachStoryLayout(document.GetStoryRoot(), nullptr);
        frame->SetSize(CSize(400000, 300000));
        frame->SetTransform(V2DLtTranslate(36000, 36000));
        frame->SetColumnCount(1);
        document.GetSpread(page)->GetNextLayer()->AddObject(frame, true);
        frame->GetStory(0)->SetText(CString(text), Story::CGlyphAtts::GetDefault());
        Story::CGlyphAttsDelta delta;
        auto* link = new HyperLinkAttProxy(Story::GlyphHyperLink::PageIndex);
        link->SetString(CString(QString::number((page + 1) % pages)));
        delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(link));
        frame->GetStory(0)->GetParagraph(0)->ApplyGlyphDelta(0, 5, delta);
        frame->Compose();
    }
    std::vector<double> scans;
    QElapsedTimer timer;
    int problems = 0;
    for (auto _ : state)
    {
        WebSiteChecker engine(&document, false);
        engine.CreateDetectors();
        timer.start();
        WebSiteErrorVisitor visitor(nullptr, &engine);
        visitor.Run(&document);
        scans.push_back(MsOf(timer));
        problems = engine.GetProblemCount();
        for (int i = 0; i < engine.GetProblemCount(); ++i)
            delete engine.GetProblem(i);
        engine.ClearProblems();
    }
    state.counters["problems"] = problems;
    state.counters["scan_ms"] = Median(scans);
    state.counters["us_per_page"] = Median(scans) * 1000.0 / pages;
}
BENCHMARK(BM_QuickScanOfTextLinks)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
