// A site served from 127.0.0.1 imported to a depth of one link (its first
// page links every other), against the same pages walked by the parser
// over the same layout engine with no page made of them, timed by turns in
// the same run; at 50 and at 200 pages, so that the cost per page shows
// whether the import stays linear.

#include <httplib.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "BenchApplication.h"
#include "BenchPictures.h"
#include "BenchStatistics.h"
#include "document/DornelDoc.h"
#include "import/DNFilterManager.h"
#include "import/html/IWebImportHtmlOwner.h"
#include "import/html/WebImportHtmlSiteCrawl.h"
#include "platform/htmlparse/HtmlPageLayout.h"
#include "platform/htmlparse/IHtmlPageSource.h"
#include "platform/htmlparse/ImportHtml.h"

namespace {

// A page as sites have them: a heading, paragraphs with bold, italic and
// linked words, a list, a small table and a picture.
QByteArray Page(int number, int count)
{
    QByteArray html = "<!DOCTYPE html><html><head><title>Page " + QByteArray::number(number) +
                      "</title></head><body><h1>Harbour news " + QByteArray::number(number) + "</h1>";
    for (int paragraph = 0; paragraph < 3; ++paragraph)
        html += "<p>The boats leave the harbour at noon and come back before dark; <b>tickets</b> are sold on "
                "the quay, <i>children</i> travel free and the <a href='index.html'>timetable</a> gives every "
                "crossing of the week. Weather permitting the evening boat calls at the island as well.</p>";
    html += "<ul><li>Monday to Friday</li><li>Saturday mornings</li><li>Sunday in summer</li><li>Holidays</li></ul>"
            "<table border='1'><tr><td>Boat</td><td>Leaves</td><td>Back</td></tr>"
            "<tr><td>Gull</td><td>12:00</td><td>17:00</td></tr><tr><td>Tern</td><td>14:00</td><td>19:00</td></tr>"
            "</table><img src='boat.png' width='64' height='64' alt='Boat'>";
    if (number == 0)
        for (int other = 1; other < count; ++other)
            html += "<a href='page" + QByteArray::number(other) + ".html'>Page " + QByteArray::number(other) + "</a> ";
    return html + "</body></html>";
}

QString PagePath(int number)
{
    return number == 0 ? QStringLiteral("index.html") : QStringLiteral("page%1.html").arg(number);
}

// The site's pages and picture, served from 127.0.0.1.
class Site
{
public:
    explicit Site(int count) : m_picture(BenchPictureBytes(0, 0))
    {
        for (int number = 0; number < count; ++number)
            m_pages[PagePath(number)] = Page(number, count);
        m_server.Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            const QString path = QString::fromStdString(request.path).mid(1);
            if (path == u"boat.png") {
                response.set_content(m_picture.toStdString(), "image/png");
                return;
            }
            const auto page = m_pages.find(path);
            if (page == m_pages.end()) {
                response.status = 404;
                return;
            }
            response.set_content(page->second.toStdString(), "text/html");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Site()
    {
        m_server.stop();
        m_thread.join();
    }
    Site(const Site&) = delete;
    Site& operator=(const Site&) = delete;

    QString Url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(path); }
    int Count() const { return int(m_pages.size()); }
    const QByteArray& PageBytes(const QString& path) const { return m_pages.at(path); }
    const QByteArray& PictureBytes() const { return m_picture; }

private:
    std::map<QString, QByteArray> m_pages;
    QByteArray m_picture;
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
};

// The reference's pages and picture, straight from memory.
class MemorySource : public IHtmlPageSource
{
public:
    explicit MemorySource(const Site& site) : m_site(site) {}
    bool FetchPage(const QString& address, QByteArray& bytes, QString& finalAddress, QString&) override
    {
        bytes = m_site.PageBytes(address.mid(address.lastIndexOf(u'/') + 1));
        finalAddress = address;
        return true;
    }
    bool FetchResource(const QString& address, QByteArray& bytes, QString& mimeType) override
    {
        if (!address.endsWith(u"boat.png"))
            return false;
        bytes = m_site.PictureBytes();
        mimeType = QStringLiteral("image/png");
        return true;
    }

private:
    const Site& m_site;
};

class QuietOwner : public IWebImportHtmlOwner
{
public:
    void SetActionText(const CString&) override {}
    void SetStatusText(const CString&) override {}
    void AddProblem(const CString& type, const CString& description) override
    {
        if (problems++ == 0)
            first = (type.ToQString() + QStringLiteral(": ") + description.ToQString()).toStdString();
    }
    void SetProgressRange(int) override {}
    void SetProgressPosition(int) override {}
    int problems = 0;
    std::string first;
};

// The dialog's kinds of content less the media, with tables.
constexpr unsigned kContent = HtmlParser::OptionText | HtmlParser::OptionImages | HtmlParser::OptionHotSpots |
                              HtmlParser::OptionForms | HtmlParser::OptionMeta;

int ImportSite(const Site& site, HtmlPageLayout& layout, QuietOwner& owner)
{
    DornelDoc document;
    document.SetQuiet(true);
    document.OnNewDocument();
    WebImportHtmlSiteCrawl crawl(&document, &owner, &layout);
    WebImportHtmlSiteCrawl::Options options;
    options.optionWord = kContent;
    options.useTables = true;
    options.depth = 1;
    crawl.Run(site.Url(PagePath(0)), options);
    return document.GetSpreadCount();
}

// The reference: each page of the site parsed, laid out at the same size
// and walked, its callbacks doing nothing.
int ParseAndLayout(const Site& site, HtmlPageLayout& layout)
{
    MemorySource source(site);
    int walked = 0;
    for (int number = 0; number < site.Count(); ++number) {
        ImportHtml parser;
        parser.Initialise(800, 600);
        parser.SetOptions(kContent);
        parser.SetImportWithTables(true);
        parser.SetLayout(&layout);
        parser.SetPageSource(&source);
        walked += parser.Navigate(CString(site.Url(PagePath(number)))) >= 0 ? 1 : 0;
    }
    return walked;
}

// The scheme the layout's resources come by is registered before the
// application starts the engine.
bool EngineReady()
{
    HtmlPageLayout::Prepare();
    BenchApplication();
    return HtmlPageLayout::CanStartEngine();
}

// The layout engine, and the picture filters the program installs at
// start-up, made once and gone before the application.
HtmlPageLayout& Layout()
{
    static HtmlPageLayout* layout = [] {
        auto* filters = new DNFilterManager;
        auto* made = new HtmlPageLayout;
        const std::function<void()> earlier = BenchTeardown();
        BenchTeardown() = [made, filters, earlier] {
            delete made;
            delete filters;
            if (earlier)
                earlier();
        };
        return made;
    }();
    return *layout;
}

void BM_ImportSite200Pages(benchmark::State& state)
{
    if (!EngineReady()) {
        state.SkipWithError("the layout engine cannot start here (as root: QTWEBENGINE_DISABLE_SANDBOX=1)");
        return;
    }
    HtmlPageLayout& layout = Layout();
    const Site site(int(state.range(0)));
    QuietOwner owner;
    // The engine's first page starts its processes: not counted.
    ParseAndLayout(Site(2), layout);
    int pages = 0;
    PairedTimes times;
    for (auto _ : state) {
        times = TimeByTurns(1, [&] { pages = ImportSite(site, layout, owner); }, [&] { ParseAndLayout(site, layout); });
        state.SetIterationTime(times.workMs / 1000.0);
    }
    if (pages != site.Count() || owner.problems != 0)
        state.SkipWithError(("the import made " + std::to_string(pages) + " pages, with " +
                             std::to_string(owner.problems) + " problems: " + owner.first)
                                .c_str());
    state.counters["ms_per_page"] = times.workMs / site.Count();
    state.counters["layout_ms"] = times.referenceMs;
    state.counters["vs_layout"] = times.wallRatio;
    state.counters["cpu_vs_layout"] = times.cpuRatio;
}
BENCHMARK(BM_ImportSite200Pages)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_ParseAndLayout200Pages(benchmark::State& state)
{
    if (!EngineReady()) {
        state.SkipWithError("the layout engine cannot start here (as root: QTWEBENGINE_DISABLE_SANDBOX=1)");
        return;
    }
    HtmlPageLayout& layout = Layout();
    const Site site(int(state.range(0)));
    ParseAndLayout(Site(2), layout);
    double ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ParseAndLayout(site, layout));
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ms_per_page"] = ms / site.Count();
}
BENCHMARK(BM_ParseAndLayout200Pages)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
