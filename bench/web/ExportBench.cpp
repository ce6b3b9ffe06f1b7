/*
 * Times the HTML export of a document against the hugo command building the same site from
 * Markdown. SiteContent makes the words and picture bytes once, and both ExportSite and
 * WriteMarkdownSite draw on them, so the two generators get the same material. Both inputs are
 * ready before the timed loop; each iteration then runs the export and after it hugo, each into a
 * new temporary folder. The export's time is the one reported for the iteration, while hugo's
 * reaches the output through the medians in the counters. A missing hugo, overflowing text or a
 * failed step ends the benchmark with an error instead of figures.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "BenchApplication.h"
#include "BenchPictures.h"
#include "BenchStatistics.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/pictures/BitmapObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/StoryLayoutList.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/text/CStory.h"
#include "web/export/HTMLExport.h"

namespace {

constexpr int kWordsPerPage = 300;
constexpr int kPx = 750; // document units per pixel at 96 dpi

// The page's 300 words in paragraphs of 60; the page number makes every
// page's text its own.
QString PageWords(int page)
{
    static const char* const words[] = {"harbour", "boats",   "timetable", "visitors", "opening",
                                        "hours",   "prices",  "lighthouse", "walk",    "coast",
                                        "fish",    "market",  "summer",    "evening",  "ferry"};
    QString text;
    // Since 7 and 15 share no factor, stepping by 7 goes through the whole list before a word
    // repeats, and the page number shifts the starting point. Page 0 goes on after its first word
    // with index 7 (lighthouse), 14 (ferry) and 21 % 15 = 6 (prices).
    for (int i = 0; i < kWordsPerPage; ++i) {
        if (i == 0)
            text += QStringLiteral("page%1").arg(page);
        else
            text += QString::fromLatin1(words[(i * 7 + page) % 15]);
        // Breaks follow the words numbered 59, 119, 179 and 239, which gives five paragraphs. The
        // last word gets a space instead, and trimming removes it.
        text += (i % 60 == 59 && i != kWordsPerPage - 1) ? u'\n' : u' ';
    }
    return text.trimmed();
}

// The site both generators build: the words and picture bytes of each page.
struct SiteContent
{
    // The two pictures of a page are asked for with different second arguments, 0 and 1, and
    // stored as a pair under the same index as the page's words.
    explicit SiteContent(int pages)
    {
        for (int page = 0; page < pages; ++page) {
            words.push_back(PageWords(page));
            pictures.push_back({BenchPictureBytes(page, 0), BenchPictureBytes(page, 1)});
        }
    }
    std::vector<QString> words;
    std::vector<std::pair<QByteArray, QByteArray>> pictures;
};


// Pads to four digits, so page 7 becomes page0007. The same name serves as title, content file and
// start of the picture names, which ties the links to the files.
QString PageName(int page)
{
    return QStringLiteral("page%1").arg(page, 4, 10, QLatin1Char('0'));
}

// The site as a document: letter pages, each with a one-column text frame
// that holds all its words and its two pictures at their own size below it.
class ExportSite
{
public:
    explicit ExportSite(const SiteContent& content) : m_pDocument(std::make_unique<DornelDoc>()), m_pInfo(new LayerInfo)
    {
        m_pDocument->SetQuiet(true);
        m_pInfo->SetName(u"Layer 1");
        for (int page = 0; page < int(content.words.size()); ++page) {
            auto* spread = new Spread(m_pDocument.get(), page);
            // The layer gets its info and the spread its page before the spread joins the document
            // and objects are added to it.
            spread->GetNextLayer()->SetInfo(m_pInfo.get());
            spread->InsertPage(new Page(0, 0, 816 * kPx, 1056 * kPx), nullptr, -1);
            m_pDocument->GetSpreads().Add(spread);
            AddFrame(spread, content.words[page]);
            // The frame reaches from 96 to 856 pixels down the page (96 + 760), so pictures
            // starting at 880 stand clear of it.
            AddPicture(spread, content.pictures[page].first, 60, 880);
            AddPicture(spread, content.pictures[page].second, 300, 880);
        }
    }

    DornelDoc& GetDocument() { return *m_pDocument; }
    // Some frame could not hold all its words.
    bool IsAnyFrameOverflowed() const { return m_bOverflowed; }

private:
    void AddFrame(Spread* spread, const QString& words)
    {
        Kernel::CPtr<Story::CStory> story = m_pDocument->GetTextRoot().NewStory();
        story->SetText(CString(words));
        Kernel::CPtr<FrameLayout> layout(new FrameLayout);
        // The layout is registered with its story before the frame is appended to it, so that the
        // frame joins a layout that already has its text.
        m_pDocument->GetTextRoot().GetStoryLayouts().Append(story.get(), layout.get());
        auto* frame = new Frame;
        frame->SetSize(CSize(624 * kPx, 760 * kPx));
        layout->AppendFrame(frame);
        frame->SetColumnCount(1);
        frame->Transform(V2DLtGeneral(V2DLtTranslate(96 * kPx, 96 * kPx)));
        spread->GetNextLayer()->AddObject(frame, true);
        // The text is composed only once the frame has its size, column and place, and the
        // overflow question comes after this, as its answer depends on that result.
        layout->FullUpdate();
        // Once set, the flag stays set, so a single bad page marks the whole site.
        m_bOverflowed = m_bOverflowed || layout->IsOverflowed();
    }

    void AddPicture(Spread* spread, const QByteArray& bytes, int left, int top)
    {
        Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
        resource->Create(bytes.constData(), bytes.size(), nullptr);
        resource->SetFileName(CString(u"photo.png"));
        auto* picture = new BitmapObject(resource.get());
        // The factor of 750 in both directions turns one unit of the picture into one pixel of the
        // page.
        picture->ApplyScale(V2DLtScale(kPx, kPx));
        picture->SetTransform(V2DLtGeneral(V2DLtTranslate(left * kPx, top * kPx)));
        spread->GetNextLayer()->AddObject(picture, true);
    }

    std::unique_ptr<DornelDoc> m_pDocument;
    Kernel::CPtr<LayerInfo> m_pInfo;
    bool m_bOverflowed = false;
};

// The same site as a Markdown site: one content file a page with its words
// and two image links, the pictures as files, and two plain layouts.
bool WriteMarkdownSite(const QString& root, const SiteContent& content)
{
    // Makes the folders a path needs, then replaces the file. The result is false when the file
    // can't be opened or takes fewer bytes than given.
    auto write = [](const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // Without the disabled kinds hugo would also build taxonomy and term pages, for which the
    // exported document has no counterpart.
    bool ok = write(root + QStringLiteral("/config.toml"),
                    "baseURL = \"http://localhost/\"\ntitle = \"Bench\"\n"
                    "disableKinds = [\"taxonomy\", \"term\"]\n");
    ok &= write(root + QStringLiteral("/layouts/_default/single.html"),
                "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>{{ .Title }}</title></head>\n"
                "<body>{{ .Content }}</body></html>\n");
    ok &= write(root + QStringLiteral("/layouts/_default/list.html"),
                "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>{{ .Title }}</title></head>\n"
                "<body><ul>{{ range .Pages }}<li><a href=\"{{ .RelPermalink }}\">{{ .Title }}</a></li>{{ end }}</ul>"
                "</body></html>\n");
    // A failed write ends the loop before the next page, and the caller learns of it through the
    // result.
    for (int page = 0; page < int(content.words.size()) && ok; ++page) {
        const QString name = PageName(page);
        QString markdown = QStringLiteral("---\ntitle: \"%1\"\n---\n\n").arg(name);
        // Markdown runs lines parted by a single break into one paragraph, so each break is
        // doubled. The replacing works on a copy, as the content is shared with the document.
        markdown += QString(content.words[page]).replace(u'\n', QStringLiteral("\n\n"));
        // Hugo copies the static folder to the root of the site, so files written under
        // static/pictures are linked as /pictures.
        markdown += QStringLiteral("\n\n![](/pictures/%1-a.png)\n![](/pictures/%1-b.png)\n").arg(name);
        ok &= write(root + QStringLiteral("/content/%1.md").arg(name), markdown.toUtf8());
        ok &= write(root + QStringLiteral("/static/pictures/%1-a.png").arg(name), content.pictures[page].first);
        ok &= write(root + QStringLiteral("/static/pictures/%1-b.png").arg(name), content.pictures[page].second);
    }
    return ok;
}

// Seconds the static site generator takes to build the site into the folder;
// negative when it failed.
double RunHugo(const QString& hugo, const QString& source, const QString& output)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    // The clock is already running, so hugo's time includes starting the process.
    process.start(hugo, {QStringLiteral("--quiet"), QStringLiteral("--source"), source, QStringLiteral("--destination"),
                         output});
    // Waits up to ten minutes. A program that doesn't start, runs out of time, crashes or exits
    // with a code other than 0 counts as failed.
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

// The site of range(0) pages exported on every core, and in the same run the
// same site built by the static site generator: both wall times and their
// ratio.
void BM_ExportPagesAgainstHugo(benchmark::State& state)
{
    const int pageCount = int(state.range(0));
    BenchApplication();
    const QString hugo = QStandardPaths::findExecutable(QStringLiteral("hugo"));
    // Checked before the site is built, since building thousands of pages would be wasted without
    // hugo.
    if (hugo.isEmpty()) {
        state.SkipWithError("hugo is not installed (make bench installs it)");
        return;
    }
    const SiteContent content(pageCount);
    ExportSite site(content);
    // The comparison rests on both sites carrying the same words, so a frame that can't hold its
    // text stops the run.
    if (site.IsAnyFrameOverflowed()) {
        state.SkipWithError("a page's frame does not hold all its words");
        return;
    }
    QTemporaryDir markdown;
    if (!WriteMarkdownSite(markdown.path(), content)) {
        state.SkipWithError("the Markdown site could not be written");
        return;
    }
    // The exporter is given its pages as a list of indexes, here all of them from 0 in order.
    std::vector<int> pages(pageCount);
    for (int page = 0; page < pageCount; ++page)
        pages[page] = page;
    // The standard lets hardware_concurrency return 0 when the number is unknown; one thread is
    // then used.
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<double> ours;
    std::vector<double> theirs;
    for (auto _ : state) {
        // New folders for each iteration mean that neither generator finds output from the one
        // before. They are removed when the iteration ends, outside both measured times.
        QTemporaryDir exported;
        QTemporaryDir built;
        HTMLExport exporter(&site.GetDocument(), pages, {});
        exporter.SetMode(HTMLExport::ModePublishFolder);
        exporter.SetThreadCount(cores);
        HTMLExportRequest request;
        request.OutputFolder = CString(exported.path());
        QElapsedTimer timer;
        timer.start();
        const bool exportedOk = exporter.ExportSite(request);
        // Read before hugo starts, so the two times don't overlap. Setting up the exporter came
        // before the timer and isn't counted either.
        const double seconds = timer.nsecsElapsed() / 1e9;
        const double hugoSeconds = RunHugo(hugo, markdown.path(), built.path());
        if (!exportedOk || hugoSeconds < 0) {
            state.SkipWithError(exportedOk ? "hugo failed" : "the export failed");
            return;
        }
        // The benchmark is registered with manual time, so the library knows only the time handed
        // over here.
        state.SetIterationTime(seconds);
        ours.push_back(seconds);
        theirs.push_back(hugoSeconds);
    }
    const double oursMedian = Median(ours);
    const double theirsMedian = Median(theirs);
    state.counters["cores"] = cores;
    state.counters["ours_ms"] = oursMedian * 1000;
    state.counters["hugo_ms"] = theirsMedian * 1000;
    // Below 1 the export is the faster one: 2 s against 4 s gives 0.5.
    state.counters["ours_vs_hugo"] = oursMedian / theirsMedian;
    // Seconds to microseconds, shared among the pages: 2 s for 1,000 pages is 2,000 a page.
    state.counters["ours_us_per_page"] = oursMedian * 1e6 / pageCount;
}
BENCHMARK(BM_ExportPagesAgainstHugo)->Arg(1000)->Arg(5000)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
