#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/docmodel/DocModelSingle.h"
#include "platform/common/VCCompressionArchive.h"
#include "platform/gdi/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace {

constexpr int kPages = 500;

void StartGui()
{
    static int argc = 1;
    static char name[] = "bench_document";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

// A site of kPages pages, each with four drawables and a story of its own.
void BuildSite(DornelDoc& doc)
{
    doc.SetQuiet(true);
    doc.SetDocModel(std::make_unique<DocModelSingle>());
    auto* master = new Spread(&doc, 0);
    master->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
    doc.GetMasterSpreads().Add(master);
    const VorelGDI::CFillSolid fill(0x3080C0u);
    for (int page = 0; page < kPages; ++page) {
        auto* spread = new Spread(&doc, page);
        spread->InsertPage(new Page(0, 0, 612000, 792000), master, -1);
        for (int n = 0; n < 4; ++n) {
            auto* object = new DrawObject;
            object->SetLabel(CString(QStringLiteral("object %1.%2").arg(page).arg(n)));
            object->SetTransform(V2DLtGeneral(V2DLtTranslate(20000 * n, 30000 * n)));
            object->SetBounds(VCRect(0, 0, 90000, 45000), VCRect(0, 0, 90000, 45000), VCRect(0, 0, 90000, 45000));
            object->SetBrushFill(&fill);
            spread->GetNextLayer()->AddObject(object, true);
        }
        doc.GetSpreads().Add(spread);
        doc.GetStoryRoot()->NewStory()->SetText(
            CString(QStringLiteral("Page %1 tells its visitors about the harbour, the boats and the timetable.\n"
                                   "A second paragraph with opening hours and prices.")
                        .arg(page)));
    }
}

// The site saved in dir and its members written out as files in a folder
// there, which is answered.
QString WriteSiteMembers(const QTemporaryDir& dir)
{
    const CString package(dir.filePath(QStringLiteral("site.tsy")));
    {
        DornelDoc doc;
        BuildSite(doc);
        doc.SavePackageFile(package);
    }
    const QString folder = dir.filePath(QStringLiteral("members"));
    VCCompressionArchive archive;
    archive.OpenArchive(package);
    for (const QString& member : archive.GetMemberNames()) {
        QByteArray bytes;
        archive.Extract(CString(member), bytes);
        const QString file = folder + QLatin1Char('/') + member;
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
    }
    return folder;
}

bool RunZip(const QString& zip, const QString& folder, const QString& target)
{
    QFile::remove(target);
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(zip, {QStringLiteral("-q"), QStringLiteral("-r"), target, QStringLiteral(".")});
    return process.waitForFinished(120000) && process.exitCode() == 0;
}

// What the zip command takes for the site's members in this run (median of
// eleven, in milliseconds; 0 without zip): the save and the open print their
// time as a multiple of it.
double ZipReferenceMs()
{
    static const double reference = [] {
        const QString zip = QStandardPaths::findExecutable(QStringLiteral("zip"));
        QTemporaryDir dir;
        if (zip.isEmpty() || !dir.isValid())
            return 0.0;
        const QString folder = WriteSiteMembers(dir);
        std::vector<double> times;
        for (int run = 0; run < 11; ++run) {
            QElapsedTimer timer;
            timer.start();
            if (!RunZip(zip, folder, dir.filePath(QStringLiteral("zipped.zip"))))
                return 0.0;
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }();
    return reference;
}

void SetZipRatio(benchmark::State& state, const QElapsedTimer& timer)
{
    const double zip = ZipReferenceMs();
    if (zip > 0 && state.iterations() > 0)
        state.counters["vs_zip"] = double(timer.nsecsElapsed()) / 1e6 / double(state.iterations()) / zip;
}

void BM_SavePackage500Pages(benchmark::State& state)
{
    StartGui();
    QTemporaryDir dir;
    DornelDoc doc;
    BuildSite(doc);
    const CString path(dir.filePath(QStringLiteral("site.tsy")));
    ZipReferenceMs();
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state)
        if (!doc.SavePackageFile(path))
            state.SkipWithError("the save failed");
    SetZipRatio(state, timer);
    state.counters["bytes"] = double(QFile(path.ToQString()).size());
}
BENCHMARK(BM_SavePackage500Pages)->Unit(benchmark::kMillisecond);

void BM_OpenPackage500Pages(benchmark::State& state)
{
    StartGui();
    QTemporaryDir dir;
    const CString path(dir.filePath(QStringLiteral("site.tsy")));
    {
        DornelDoc doc;
        BuildSite(doc);
        doc.SavePackageFile(path);
    }
    const double zip = ZipReferenceMs();
    // The open is timed alone: closing the opened document is another
    // command, timed apart.
    double openMs = 0;
    double closeMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto opened = std::make_unique<DornelDoc>();
        opened->SetQuiet(true);
        if (!opened->OpenPackage(path))
            state.SkipWithError("the open failed");
        const double open = double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        opened.reset();
        closeMs += double(timer.nsecsElapsed()) / 1e6;
        openMs += open;
        state.SetIterationTime(open / 1e3);
    }
    if (state.iterations() > 0) {
        if (zip > 0)
            state.counters["vs_zip"] = openMs / double(state.iterations()) / zip;
        state.counters["close_ms"] = closeMs / double(state.iterations());
    }
}
BENCHMARK(BM_OpenPackage500Pages)->UseManualTime()->Unit(benchmark::kMillisecond);

// The zip command at its default level writing the same members from a
// folder: what a general archiver takes for the same bytes.
void BM_ZipCommandSameMembers(benchmark::State& state)
{
    StartGui();
    const QString zip = QStandardPaths::findExecutable(QStringLiteral("zip"));
    if (zip.isEmpty()) {
        state.SkipWithError("zip is not installed");
        return;
    }
    QTemporaryDir dir;
    const QString folder = WriteSiteMembers(dir);
    const QString target = dir.filePath(QStringLiteral("zipped.zip"));
    for (auto _ : state)
        if (!RunZip(zip, folder, target))
            state.SkipWithError("zip failed");
    state.counters["bytes"] = double(QFile(target).size());
}
BENCHMARK(BM_ZipCommandSameMembers)->Unit(benchmark::kMillisecond);

} // namespace
