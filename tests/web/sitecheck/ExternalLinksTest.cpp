/*
 * Checks how links are tested over HTTP, using a small server on the loopback address so that no
 * outside host is needed. The fixture shortens the timeouts and forces the connected state, and
 * each test then places links on a site and runs either the reachability function or a scan.
 * Results are read from the engine's problems, from the server's request count and from the
 * recorded progress. Where a test drives the visitor by hand, detectors are created before the
 * run, and the problems are deleted and cleared after it.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include <httplib.h>

#include <gtest/gtest.h>

#include "CheckerSite.h"
#include "document/DNProgress.h"
#include "model/Hyperlink.h"
#include "model/shapes/QuickShape.h"
#include "platform/inet/InetUrl.h"
#include "web/sitecheck/WebSiteChecker.h"
#include "web/sitecheck/errors/WebSiteError.h"
#include "web/sitecheck/WebSiteErrorChecks.h"
#include "web/sitecheck/WebSiteErrorDetector.h"
#include "web/sitecheck/WebSiteErrorVisitor.h"

namespace {

// A server on 127.0.0.1 that answers 200 and 404, redirects to a closed
// port, and stalls; it counts the requests it gets.
class LinkServer
{
public:
    LinkServer()
    {
        m_Server.Get("/ok", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            res.set_content("fine", "text/plain");
        });
        m_Server.Get("/missing", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            res.status = 404;
        });
        m_Server.Get("/away", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            // The request reaches this server and is counted, but whoever follows the redirect
            // ends at a port with no answer.
            res.set_redirect("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/gone");
        });
        m_Server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            // Stalls for up to 60 x 100 ms, or 6 seconds, well past the 2-second timeouts of the
            // fixture. The stop flag is looked at each round, so shutdown waits for about one
            // sleep at most.
            for (int i = 0; i < 60 && !m_bStop; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            res.set_content("late", "text/plain");
        });
        // Binding comes before the thread starts, so the port is known to Url() as soon as the
        // constructor returns. Listening blocks, which is why it has a thread of its own.
        m_nPort = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        // Waits for the listening loop, so that a test's first request, or a stop() from a very
        // short test, cannot come before it runs.
        while (!m_Server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~LinkServer()
    {
        // The order matters: the flag releases a stalled handler, stop() ends the listening loop,
        // and join() then returns. A thread still joinable when destroyed would terminate the
        // program.
        m_bStop = true;
        m_Server.stop();
        m_Thread.join();
    }
    CString Url(const char* path) const
    {
        return CString(QStringLiteral("http://127.0.0.1:%1%2").arg(m_nPort).arg(QString::fromLatin1(path)));
    }
    // A port nothing listens on: bound, then released.
    static int ClosedPort()
    {
        // A local static is set once, so every redirect names the same port, and C++ makes that
        // first call safe when handlers run on several threads.
        static const int port = [] {
            httplib::Server probe;
            return probe.bind_to_any_port("127.0.0.1");
        }();
        return port;
    }
    // Atomic because the handlers raise it on the server's threads while the test reads it on its
    // own.
    std::atomic<int> requests{0};

private:
    httplib::Server m_Server;
    std::thread m_Thread;
    int m_nPort = 0;
    std::atomic<bool> m_bStop{false};
};

// The settings and the connected state belong to InetUrl as a whole, not to a test, so they are
// saved or overridden before each test and put back after it. Otherwise the short timeouts would
// leak into later tests of the same process.
class ExternalLinksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Saved = InetUrl::GetSettings();
        InetUrl::Settings quick;
        quick.linkTimeout = 2;
        quick.connectTimeout = 2;
        InetUrl::SetSettings(quick);
        InetUrl::ForceConnectedState(true);
    }
    void TearDown() override
    {
        InetUrl::SetSettings(m_Saved);
        // An empty optional lifts the override, where false would force the offline state.
        InetUrl::ForceConnectedState(std::nullopt);
    }
    InetUrl::Settings m_Saved;
};

// The slot keeps boxes on one page apart: slot 2 runs from 96000 to 116000, so boxes 20000 wide
// stand 10000 apart.
void AddLink(CheckerSite& site, int page, const CString& url, int slot)
{
    auto* box = new QuickShape;
    box->FitToRect(CRect(36000 + slot * 30000, 36000, 56000 + slot * 30000, 56000), false);
    auto* link = new Hyperlink;
    link->SetURL(url);
    box->SetHyperlink(link);
    site.Add(page, box);
}

// Links on page 1 to an answer, a missing page and a closed port.
void AddServerLinks(CheckerSite& site, LinkServer& server)
{
    AddLink(site, 1, server.Url("/ok"), 0);
    AddLink(site, 1, server.Url("/missing"), 1);
    AddLink(site, 1, server.Url("/away"), 2);
}

} // namespace

// A 404 still counts as reachable, since the server did answer. A redirect is judged by where it
// leads, and a stall by the timeout.
TEST_F(ExternalLinksTest, AnyAnswerIsReachableAndNoAnswerIsBroken)
{
    LinkServer server;
    EXPECT_TRUE(IsUrlReachable(server.Url("/ok")));
    EXPECT_TRUE(IsUrlReachable(server.Url("/missing")));
    EXPECT_FALSE(IsUrlReachable(server.Url("/away")));
    EXPECT_FALSE(IsUrlReachable(server.Url("/stall")));
    // The count is taken after the four HTTP calls, so the comparison below covers just the two
    // other schemes, which are turned down without a request here.
    const int before = server.requests;
    EXPECT_FALSE(IsUrlReachable(CString(u"file:///etc/passwd")));
    EXPECT_FALSE(IsUrlReachable(CString(u"gopher://127.0.0.1/")));
    EXPECT_EQ(server.requests, before);
}

TEST_F(ExternalLinksTest, FullScanReportsTheBrokenLinksOnly)
{
    LinkServer server;
    CheckerSite site;
    AddServerLinks(site, server);
    AddLink(site, 2, CString(u"file:///etc/passwd"), 0);
    WebSiteChecker engine(&site.GetDocument(), true);
    engine.CreateDetectors();
    WebSiteErrorVisitor visitor(nullptr, &engine);
    EXPECT_TRUE(visitor.Run(&site.GetDocument()));
    std::vector<QString> broken;
    for (int i = 0; i < engine.GetProblemCount(); ++i)
    {
        WebSiteError* problem = engine.GetProblem(i);
        // Link problems come under kind 0. Problems of other kinds are passed over but still
        // deleted below.
        if (problem->GetKind() == 0)
        {
            CString description;
            problem->GetDescription(description);
            broken.push_back(description.ToQString());
        }
        delete problem;
    }
    // The loop has deleted the problems, so the engine's list now holds dangling pointers and must
    // be emptied before anything reads it.
    engine.ClearProblems();
    // Four links were added by hand, and /ok and /missing are not among the two reported. The
    // order follows the pages: /away on page 1, the file address on page 2.
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_TRUE(broken[0].contains(QStringLiteral("/away")));
    EXPECT_TRUE(broken[1].contains(QStringLiteral("file:///etc/passwd")));
}

// The link leads to /away, which a full scan reports as broken. No problem and no request here
// shows that the quick scan leaves the address untested.
TEST_F(ExternalLinksTest, QuickScanSendsNothing)
{
    LinkServer server;
    CheckerSite site;
    AddLink(site, 1, server.Url("/away"), 0);
    WebSiteChecker engine(&site.GetDocument(), false);
    site.Check(engine);
    EXPECT_TRUE(site.Of(0).empty());
    EXPECT_EQ(server.requests, 0);
}

TEST_F(ExternalLinksTest, NoConnectionEndsTheRunFalse)
{
    // Overrides the connected state that SetUp forced, and TearDown lifts it again.
    InetUrl::ForceConnectedState(false);
    CheckerSite site;
    AddLink(site, 1, CString(u"http://127.0.0.1:9/"), 0);
    WebSiteChecker engine(&site.GetDocument(), true);
    engine.CreateDetectors();
    WebSiteErrorVisitor visitor(nullptr, &engine);
    EXPECT_FALSE(visitor.Run(&site.GetDocument()));
    for (int i = 0; i < engine.GetProblemCount(); ++i)
        delete engine.GetProblem(i);
    // Emptied before the same engine runs again, or the second loop would delete the first run's
    // problems twice.
    engine.ClearProblems();
    // With the kind switched off the links are not due, and the run is true.
    ASSERT_TRUE(engine.IgnoreKind(0));
    EXPECT_TRUE(visitor.Run(&site.GetDocument()));
    for (int i = 0; i < engine.GetProblemCount(); ++i)
        delete engine.GetProblem(i);
    engine.ClearProblems();
}

namespace {
// The scan's own progress as the window's status bar would get it.
class RecordedProgress : public DNProgress
{
public:
    void SetText(const CString& text) override
    {
        texts.push_back(text.ToQString());
        DNProgress::SetText(text);
    }
    void Reset() override
    {
        // The base class moves first and the position is read back afterwards, here and in the two
        // methods below, so the list holds what the base settled on and not the value passed in.
        DNProgress::Reset();
        positions.push_back(GetPosition());
    }
    void SetPos(int value) override
    {
        DNProgress::SetPos(value);
        positions.push_back(GetPosition());
    }
    void Finish() override
    {
        DNProgress::Finish();
        positions.push_back(GetPosition());
    }
    std::vector<QString> texts;
    std::vector<int> positions;
};

// Frees the problems and then empties the list, in that order, as the pointers can be reached only
// through the engine. Afterwards the engine can run again.
void DeleteProblems(WebSiteChecker& engine)
{
    for (int i = 0; i < engine.GetProblemCount(); ++i)
        delete engine.GetProblem(i);
    engine.ClearProblems();
}
} // namespace

// A Full Scan steps the status bar once a page, once a master and once for
// the hyphen pass, then shows a window for the page sizes and one for the
// links, a step each; Cancel in the links' window ends the test there and
// the run counts as without a connection.
TEST_F(ExternalLinksTest, ProgressStepsAndCancelEndsTheLinkTest)
{
    LinkServer server;
    CheckerSite site;
    AddServerLinks(site, server);
    RecordedProgress status;
    DornelDoc& document = site.GetDocument();
    document.SetProgress(&status);
    WebSiteChecker engine(&document, true);
    engine.CreateDetectors();
    WebSiteErrorVisitor visitor(nullptr, &engine);
    EXPECT_TRUE(visitor.Run(&document));
    DeleteProblems(engine);

    // With three spreads and one master, for example, steps would be 5 and the positions 0, 1, 2,
    // 3, 4, 5, 5: the reset, five steps, and the finish repeating the last.
    const int steps = document.GetSpreadCount() + document.GetMasterSpreadCount() + 1;
    EXPECT_EQ(status.GetRange(), steps);
    EXPECT_EQ(status.GetPosition(), steps);
    EXPECT_EQ(status.positions, [&] {
        std::vector<int> expected;
        for (int i = 0; i <= steps; ++i)
            expected.push_back(i);
        expected.push_back(steps); // finished
        return expected;
    }());
    ASSERT_EQ(status.texts.size(), 2u);
    EXPECT_EQ(status.texts[0], QStringLiteral("Scanning for problems..."));
    EXPECT_TRUE(status.texts[1].isEmpty()) << "the caption is cleared at the end";

    // This refers to the host's own list and is no copy, so the clear() further down empties it
    // too.
    const auto& windows = site.Host().progress;
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0].title, QStringLiteral("Site Checker"));
    EXPECT_EQ(windows[0].steps, 3);
    EXPECT_EQ(windows[0].texts, (std::vector<QString>{QStringLiteral("Estimating Page Size: 1/3"),
                                                      QStringLiteral("Estimating Page Size: 2/3"),
                                                      QStringLiteral("Estimating Page Size: 3/3")}));
    EXPECT_TRUE(windows[0].closed);
    // Two links of the home page to the other pages, three to the server.
    EXPECT_EQ(windows[1].title, QStringLiteral("Site Checker"));
    EXPECT_EQ(windows[1].steps, 5);
    ASSERT_EQ(windows[1].texts.size(), 5u);
    EXPECT_EQ(windows[1].texts.front(), QStringLiteral("Validating External Link: 1/5"));
    EXPECT_EQ(windows[1].texts.back(), QStringLiteral("Validating External Link: 5/5"));
    EXPECT_TRUE(windows[1].closed);

    // Cancel at the fourth link: only the first address was asked.
    site.Host().progress.clear();
    // The page size window has just 3 steps, so step 4 is first reached in the links' window.
    // Links 1 and 2 lead to the site's own pages and send nothing, link 3 asks for /ok, and the
    // cancel comes before /missing.
    site.Host().cancelAtStep = 4;
    // The server's count still includes the first run, so only the difference tells what this run
    // asked for.
    const int before = server.requests;
    EXPECT_FALSE(visitor.Run(&document));
    EXPECT_EQ(server.requests - before, 1);
    ASSERT_EQ(site.Host().progress.size(), 2u);
    EXPECT_TRUE(site.Host().progress[1].closed) << "the window closes when cancelled";
    DeleteProblems(engine);
    // The recorder is a local destroyed before the site, so the document must let go of it first.
    document.SetProgress(nullptr);
}

// An address that parses but does not answer (a machine offline, a server
// down) is unreachable, not wrong: it is reported as such, offers no fix,
// and fixing the whole kind keeps its link. Only an address the checker
// can prove wrong is called invalid and its link removed by the fix.
TEST_F(ExternalLinksTest, AnUnreachableAddressKeepsItsLinkAndOnlyAnInvalidOneIsRemoved)
{
    LinkServer server;
    CheckerSite site;
    AddLink(site, 1, server.Url("/away"), 0);
    AddLink(site, 2, CString(u"gopher://127.0.0.1/"), 0);
    WebSiteChecker engine(&site.GetDocument(), true);
    site.Check(engine);
    // Both problems are of kind 0 and come in page order, which is how the two are told apart
    // below: /away from page 1, then the gopher address from page 2.
    const std::vector<WebSiteError*> found = site.Of(0);
    ASSERT_EQ(found.size(), 2u);
    WebSiteError* unreachable = found[0];
    WebSiteError* invalid = found[1];
    CString title, description;
    unreachable->GetTitle(title);
    unreachable->GetDescription(description);
    EXPECT_FALSE(title.ToQString().contains(QStringLiteral("invalid"), Qt::CaseInsensitive)) << title.ToQString().toStdString();
    EXPECT_TRUE(title.ToQString().contains(QStringLiteral("reached"))) << title.ToQString().toStdString();
    EXPECT_TRUE(description.ToQString().contains(QStringLiteral("/away")));
    EXPECT_FALSE(description.ToQString().contains(QStringLiteral("removed"))) << description.ToQString().toStdString();
    EXPECT_FALSE(unreachable->HasPrimaryFix());
    EXPECT_TRUE(unreachable->CanEdit()) << "the link can still be edited";
    invalid->GetTitle(title);
    EXPECT_TRUE(title.ToQString().contains(QStringLiteral("invalid"), Qt::CaseInsensitive));
    EXPECT_TRUE(invalid->HasPrimaryFix());

    // Asked for the whole kind, this meets both problems but changes just the one with a primary
    // fix.
    engine.FixAllOfKind(0);
    EXPECT_FALSE(unreachable->IsFixed());
    // An assert and not an expect, because the next line reads the URL through this pointer.
    ASSERT_NE(unreachable->GetObject()->GetHyperlink(), nullptr) << "an unreachable address keeps its link";
    EXPECT_EQ(unreachable->GetObject()->GetHyperlink()->GetURL(), server.Url("/away"));
    EXPECT_TRUE(invalid->IsFixed());
    EXPECT_EQ(invalid->GetObject()->GetHyperlink(), nullptr) << "a wrong address loses its link";
}
