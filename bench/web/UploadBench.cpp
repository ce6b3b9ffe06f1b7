// A 1,000-page published site uploaded whole to a real FTP server on
// 127.0.0.1 (the tests' pyftpdlib server), then again unattended and
// incremental after one page changed: the second upload sends that page and
// the list file only (aim: at most 10 % of the first, in the same run). The
// reference, timed in the same run, copies the same files into a local
// folder, so that the first upload reads as a multiple of a plain copy.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include "platform/inet/CFTPUtils.h"
#include "platform/inet/CInetFileList.h"
#include "platform/inet/CInetUploadOptions.h"
#include "platform/inet/IInetUploadHost.h"
#include "platform/inet/UploadServers.h"
#include "support/TempDir.h"

namespace {

constexpr int kPages = 1000;
const CString kList(u"TessaryDb.txt");

// Agrees to every host key and lets every progress call go on, so an upload runs to its end with
// nobody to answer.
class QuietHost : public IInetUploadHost
{
public:
    bool AskHostKey(const QString&, const QString&) override { return true; }
    bool Progress(int, int, const QString&) override { return true; }
};

// Pages of a few kilobytes in ten folders, as an export writes them.
struct PublishedSite
{
    TempDir dir;
    CInetFileList published;
    CInetFileList placeholders;

    PublishedSite()
    {
        for (int i = 0; i < kPages; ++i)
            Write(PagePath(i), Page(i, 0));
    }
    // Page 0 is the index at the root; the others go by their last digit, so page 500 is
    // section0/page500.html.
    static QString PagePath(int i)
    {
        return i == 0 ? QStringLiteral("index.html") : QStringLiteral("section%1/page%2.html").arg(i % 10).arg(i);
    }
    // The edit number stands in all 60 paragraphs. Going from edit 0 to edit 1 changes the bytes
    // but not the length of the page, so the file size alone does not show the change.
    static QByteArray Page(int i, int edit)
    {
        QByteArray page = "<!DOCTYPE html>\n<html><head><title>Page " + QByteArray::number(i) + "</title></head><body>";
        for (int line = 0; line < 60; ++line)
            page += "<p>Paragraph " + QByteArray::number(line) + " of page " + QByteArray::number(i) +
                    ", edit " + QByteArray::number(edit) + ".</p>\n";
        return page + "</body></html>\n";
    }
    void Write(const QString& path, const QByteArray& bytes)
    {
        const QString file = dir.File(path);
        // QFile creates no folders, so the section folder has to exist before the file is opened.
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
        published.AddWritten(CString(path), 1);
    }
    // Sends the whole published list from the local folder, whose path is passed with a closing
    // slash. The caller takes zero as failure and then reads the error text from CFTPUtils.
    int Upload(const CFTPInfo& account, const CInetUploadOptions& options)
    {
        QuietHost host;
        return CFTPUtils::DoFtpUpdate(CString(u"site"), CString(dir.Path() + QLatin1Char('/')), published,
                                      placeholders, account, kList, true, &host, &options, false);
    }
};

// Copies into a new folder, since QFile::copy refuses to overwrite a file. Making the section
// folders is part of the measured time.
double CopyLocallyMs(const PublishedSite& site)
{
    TempDir target;
    QElapsedTimer timer;
    timer.start();
    for (const CInetFileList::Entry& entry : site.published.GetEntries()) {
        const QString path = entry.path.ToQString();
        const QString to = target.File(path);
        QDir().mkpath(QFileInfo(to).path());
        QFile::copy(site.dir.File(path), to);
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_Upload1000PagesThenOneChanged(benchmark::State& state)
{
    // A folder already set in the environment wins; the built-in one is a fallback, put in place
    // before the server is first asked for.
    if (qEnvironmentVariableIsEmpty("TESSARY_TEST_DATA"))
        qputenv("TESSARY_TEST_DATA", TESSARY_BENCH_TEST_DATA);
    if (!UploadServer::Available(CFTPInfo::Ftp)) {
        state.SkipWithError("scripts/install-deps.sh installs the test servers");
        return;
    }
    CInetUploadOptions options;
    options.unattended = true;
    options.incremental = true;
    double firstMs = 0;
    double secondMs = 0;
    double copyMs = 0;
    int sentSecond = 0;
    for (auto _ : state) {
        // Server and site are new in each iteration, so the first upload does not meet the files
        // of an earlier round.
        UploadServer server{UploadServer::Options{}};
        if (!server.GetError().isEmpty()) {
            state.SkipWithError(server.GetError().toStdString().c_str());
            return;
        }
        const CFTPInfo account = server.Account();
        PublishedSite site;
        copyMs = CopyLocallyMs(site);
        QElapsedTimer timer;
        timer.start();
        if (!site.Upload(account, options)) {
            state.SkipWithError(CFTPUtils::GetLastError().toStdString().c_str());
            return;
        }
        firstMs = double(timer.nsecsElapsed()) / 1e6;
        // The page is rewritten before the timer restarts, so the second time covers the upload
        // alone.
        site.Write(PublishedSite::PagePath(500), PublishedSite::Page(500, 1));
        timer.start();
        if (!site.Upload(account, options)) {
            state.SkipWithError(CFTPUtils::GetLastError().toStdString().c_str());
            return;
        }
        secondMs = double(timer.nsecsElapsed()) / 1e6;
        // Read right after the second upload, because the count belongs to the latest one.
        sentSecond = CFTPUtils::GetLastSentCount();
        // The benchmark library wants seconds: uploads of 9000 ms and 600 ms are reported as 9.6
        // s. The local copy is left out and shows up only in the counters.
        state.SetIterationTime((firstMs + secondMs) / 1000.0);
    }
    state.counters["first_ms"] = firstMs;
    state.counters["second_ms"] = secondMs;
    state.counters["second_vs_first"] = secondMs / firstMs;
    state.counters["copy_ms"] = copyMs;
    state.counters["first_vs_copy"] = firstMs / copyMs;
    state.counters["sent_second"] = sentSecond;
}
// One iteration is enough to fill the counters, which hold the values of the last round and no
// average.
BENCHMARK(BM_Upload1000PagesThenOneChanged)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
