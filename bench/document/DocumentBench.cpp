#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <zlib.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BenchPictures.h"
#include "BenchStatistics.h"
#include "HeapPeak.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/SpreadArray.h"
#include "model/docmodel/DocModelSingle.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtScale.h"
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

// A site of the given pages, each with four drawables, a story of its own
// and as many pictures of its own (200 x 150 PNG files, embedded).
void BuildSite(DornelDoc& doc, int pages = kPages, int picturesPerPage = 0)
{
    doc.SetQuiet(true);
    doc.SetDocModel(std::make_unique<DocModelSingle>());
    auto* master = new Spread(&doc, 0);
    master->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
    doc.GetMasterSpreads().Add(master);
    const VorelGDI::CFillSolid fill(0x3080C0u);
    for (int page = 0; page < pages; ++page) {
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
        for (int slot = 0; slot < picturesPerPage; ++slot) {
            const QByteArray bytes = BenchPictureBytes(page, slot);
            Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
            resource->Create(bytes.constData(), bytes.size(), nullptr);
            resource->SetFileName(CString(u"photo.png"));
            auto* picture = new BitmapObject(resource.get());
            picture->ApplyScale(V2DLtScale(750, 750));
            picture->SetTransform(V2DLtGeneral(V2DLtTranslate(60000 + 240000 * slot, 500000)));
            spread->GetNextLayer()->AddObject(picture, true);
            // The decoded pixels go: a site read from its file holds only the bytes.
            resource->FreeResource();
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
QString WriteSiteMembers(const QTemporaryDir& dir, int pages, int picturesPerPage)
{
    const CString package(dir.filePath(QStringLiteral("site.tsy")));
    {
        DornelDoc doc;
        BuildSite(doc, pages, picturesPerPage);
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

// Runs the program with the arguments in the folder, started without
// copying this process (posix_spawn, not fork): a fork would leave this big
// process to fault on every page it writes next, and the reference runs
// stand between timed runs. True when it ran and exited with 0.
bool RunCommand(const QString& program, const QStringList& arguments, const QString& folder)
{
    const QByteArray path = QFile::encodeName(program);
    const QByteArray directory = QFile::encodeName(folder);
    std::vector<QByteArray> encoded{path};
    for (const QString& argument : arguments)
        encoded.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return false;
    pid_t pid = -1;
    const bool started = posix_spawn_file_actions_addchdir_np(&actions, directory.constData()) == 0 &&
                         posix_spawn(&pid, path.constData(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started)
        return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool RunZip(const QString& zip, const QString& folder, const QString& target)
{
    QFile::remove(target);
    return RunCommand(zip, {QStringLiteral("-q"), QStringLiteral("-r"), target, QStringLiteral(".")}, folder);
}

// The unzip command taking every member of the package out into a new
// folder, run once between two timed opens: the same members read and
// inflated by a general archiver (which also writes them out as files).
class UnzipReference
{
public:
    explicit UnzipReference(const CString& package) : m_package(package.ToQString())
    {
        m_unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    }
    // One run's milliseconds; false without unzip or when it failed.
    bool Run()
    {
        if (m_unzip.isEmpty() || !m_dir.isValid())
            return false;
        const QString target = m_dir.filePath(QStringLiteral("out%1").arg(m_times.size()));
        QElapsedTimer timer;
        timer.start();
        const bool ok = RunCommand(m_unzip, {QStringLiteral("-q"), QStringLiteral("-o"), m_package,
                                             QStringLiteral("-d"), target},
                                   m_dir.path());
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        QDir(target).removeRecursively();
        if (!ok)
            return false;
        m_times.push_back(ms);
        return true;
    }
    const std::vector<double>& Times() const { return m_times; }

private:
    QString m_package;
    QString m_unzip;
    QTemporaryDir m_dir;
    std::vector<double> m_times;
};

// The zip command writing the site's members from a folder, run once
// between two timed saves or opens: this machine's speed drifts over
// seconds, so the reference is taken beside each figure, not once apart.
class ZipReference
{
public:
    explicit ZipReference(int pages = kPages, int picturesPerPage = 0)
    {
        m_zip = QStandardPaths::findExecutable(QStringLiteral("zip"));
        if (!m_zip.isEmpty() && m_dir.isValid())
            m_folder = WriteSiteMembers(m_dir, pages, picturesPerPage);
    }
    // One run's milliseconds; false without zip or when it failed.
    bool Run()
    {
        if (m_folder.isEmpty())
            return false;
        QElapsedTimer timer;
        timer.start();
        if (!RunZip(m_zip, m_folder, m_dir.filePath(QStringLiteral("zipped.zip"))))
            return false;
        m_times.push_back(double(timer.nsecsElapsed()) / 1e6);
        return true;
    }
    const std::vector<double>& Times() const { return m_times; }

private:
    QString m_zip;
    QTemporaryDir m_dir;
    QString m_folder;
    std::vector<double> m_times;
};

// The medians of the timed runs and of the zip runs between them, and their
// ratio (the mean would let one run that met a busy moment decide).
void SetRatio(benchmark::State& state, const std::vector<double>& times, const std::vector<double>& reference,
              const char* name)
{
    if (times.empty())
        return;
    state.counters["median_ms"] = Median(times);
    if (!reference.empty()) {
        state.counters[std::string(name) + "_ms"] = Median(reference);
        state.counters[std::string("vs_") + name] = Median(times) / Median(reference);
    }
}

// Saves the site again and again, with a zip of the same members between
// runs.
void TimeSave(benchmark::State& state, int pages, int picturesPerPage)
{
    StartGui();
    QTemporaryDir dir;
    DornelDoc doc;
    BuildSite(doc, pages, picturesPerPage);
    const CString path(dir.filePath(QStringLiteral("site.tsy")));
    ZipReference zip(pages, picturesPerPage);
    std::vector<double> times;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!doc.SavePackageFile(path))
            state.SkipWithError("the save failed");
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        times.push_back(ms);
        state.SetIterationTime(ms / 1e3);
        zip.Run();
    }
    SetRatio(state, times, zip.Times(), "zip");
    if (!times.empty())
        state.counters["us_per_page"] = Median(times) * 1e3 / pages;
    state.counters["bytes"] = double(QFile(path.ToQString()).size());
}

void BM_SavePackage500Pages(benchmark::State& state)
{
    TimeSave(state, kPages, 0);
}
BENCHMARK(BM_SavePackage500Pages)->UseManualTime()->Unit(benchmark::kMillisecond);

// The site of BM_OpenSiteWithTwoPicturesAPage saved, against zip of the
// same members.
void BM_SaveSiteWithTwoPicturesAPage(benchmark::State& state)
{
    TimeSave(state, int(state.range(0)), 2);
}
BENCHMARK(BM_SaveSiteWithTwoPicturesAPage)
    ->Arg(1000)
    ->Arg(5000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The bytes this process has read through read calls so far (the kernel's
// count, so whatever a library buffers is counted as read); -1 when unknown.
double BytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toDouble();
    return -1;
}

// Opens the package, timed alone (closing the opened document is another
// command, timed apart), with an unzip of the same package between runs.
void TimeOpen(benchmark::State& state, const CString& path, int pages)
{
    UnzipReference unzip(path);
    std::vector<double> times;
    std::vector<double> reads;
    double closeMs = 0;
    for (auto _ : state) {
        const double readBefore = BytesReadSoFar();
        QElapsedTimer timer;
        timer.start();
        auto opened = std::make_unique<DornelDoc>();
        opened->SetQuiet(true);
        if (!opened->OpenPackage(path))
            state.SkipWithError("the open failed");
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        const double readAfter = BytesReadSoFar();
        if (readBefore >= 0 && readAfter >= 0)
            reads.push_back(readAfter - readBefore);
        timer.restart();
        opened.reset();
        closeMs += double(timer.nsecsElapsed()) / 1e6;
        times.push_back(ms);
        state.SetIterationTime(ms / 1e3);
        if (!unzip.Run())
            state.SkipWithError("unzip is not installed or failed");
    }
    SetRatio(state, times, unzip.Times(), "unzip");
    if (!times.empty())
        state.counters["us_per_page"] = Median(times) * 1e3 / pages;
    if (state.iterations() > 0)
        state.counters["close_ms"] = closeMs / double(state.iterations());
    const double size = double(QFile(path.ToQString()).size());
    state.counters["bytes"] = size;
    if (!reads.empty() && size > 0)
        state.counters["read_vs_size"] = Median(reads) / size;
}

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
    TimeOpen(state, path, kPages);
}
BENCHMARK(BM_OpenPackage500Pages)->UseManualTime()->Unit(benchmark::kMillisecond);

// A site of range(0) pages with two pictures of its own on each (so 10,000
// distinct pictures at 5,000 pages): the open against unzip of the same
// package, and the cost per page, which stays the same as the site grows
// when the open is linear.
void BM_OpenSiteWithTwoPicturesAPage(benchmark::State& state)
{
    StartGui();
    const int pages = int(state.range(0));
    QTemporaryDir dir;
    const CString path(dir.filePath(QStringLiteral("site.tsy")));
    {
        DornelDoc doc;
        BuildSite(doc, pages, 2);
        if (!doc.SavePackageFile(path)) {
            state.SkipWithError("the save failed");
            return;
        }
    }
    TimeOpen(state, path, pages);
}
// As many opens at each size as take about the same time, so that the
// medians are as steady on a busy machine.
BENCHMARK(BM_OpenSiteWithTwoPicturesAPage)->Arg(1000)->Iterations(25)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSiteWithTwoPicturesAPage)->Arg(5000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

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
    const QString folder = WriteSiteMembers(dir, kPages, 0);
    const QString target = dir.filePath(QStringLiteral("zipped.zip"));
    for (auto _ : state)
        if (!RunZip(zip, folder, target))
            state.SkipWithError("zip failed");
    state.counters["bytes"] = double(QFile(target).size());
}
BENCHMARK(BM_ZipCommandSameMembers)->Unit(benchmark::kMillisecond);

// A raw deflate stream of `repeat` copies of the text, made piece by piece,
// with the CRC of what it expands to.
struct Deflated
{
    QByteArray bytes;
    quint32 crc = 0;
    quint64 expanded = 0;
};

// With a head, the stream begins with it and then repeats the text.
Deflated Deflate(const QByteArray& text, quint64 repeat, const QByteArray& head = QByteArray())
{
    Deflated out;
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    std::vector<unsigned char> buffer(1 << 20);
    out.crc = crc32(0, nullptr, 0);
    for (quint64 i = 0; i <= repeat + (head.isEmpty() ? 0 : 1); ++i) {
        const bool last = i == repeat + (head.isEmpty() ? 0 : 1);
        const QByteArray& piece = !head.isEmpty() && i == 0 ? head : text;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.constData()));
        stream.avail_in = last ? 0 : uInt(piece.size());
        do {
            stream.next_out = buffer.data();
            stream.avail_out = uInt(buffer.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            out.bytes.append(reinterpret_cast<const char*>(buffer.data()),
                             qsizetype(buffer.size() - stream.avail_out));
        } while (stream.avail_out == 0);
        if (!last) {
            out.crc = crc32(out.crc, reinterpret_cast<const Bytef*>(piece.constData()), uInt(piece.size()));
            out.expanded += quint64(piece.size());
        }
    }
    deflateEnd(&stream);
    return out;
}

struct Member
{
    QByteArray name;
    const Deflated* data;
    // What the directory says the member expands to.
    quint32 declared;
};

void Put16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void Put32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// A zip file written by hand, so that its directory may declare what the
// data does not hold.
void WriteZip(const QString& path, const std::vector<Member>& members)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray directory;
    quint32 offset = 0;
    // What the local header and the directory both record: UTF-8 name,
    // deflated, no time, the CRC, the sizes and the name's length.
    const auto putCommon = [](QByteArray& out, const Member& m) {
        Put16(out, 0x0800);
        Put16(out, 8);
        Put32(out, 0);
        Put32(out, m.data->crc);
        Put32(out, quint32(m.data->bytes.size()));
        Put32(out, m.declared);
        Put16(out, quint16(m.name.size()));
        Put16(out, 0);
    };
    for (const Member& m : members) {
        QByteArray local;
        Put32(local, 0x04034b50);
        Put16(local, 20);
        putCommon(local, m);
        local.append(m.name);
        file.write(local);
        file.write(m.data->bytes);
        Put32(directory, 0x02014b50);
        Put16(directory, 20);
        Put16(directory, 20);
        putCommon(directory, m);
        Put16(directory, 0); // comment
        Put16(directory, 0); // disk
        Put16(directory, 0); // internal attributes
        Put32(directory, 0); // external attributes
        Put32(directory, offset);
        directory.append(m.name);
        offset += quint32(local.size() + m.data->bytes.size());
    }
    QByteArray end;
    Put32(end, 0x06054b50);
    Put16(end, 0);
    Put16(end, 0);
    Put16(end, quint16(members.size()));
    Put16(end, quint16(members.size()));
    Put32(end, quint32(directory.size()));
    Put32(end, offset);
    Put16(end, 0);
    file.write(directory);
    file.write(end);
}

// Opens the package into a fresh document, timed, with the heap's peak;
// the open must fail (or succeed, for the reference).
void TimeOpens(benchmark::State& state, const QString& path, bool expected)
{
    std::vector<double> times;
    double peak = 0;
    for (auto _ : state) {
        HeapPeak::Start();
        QElapsedTimer timer;
        timer.start();
        auto document = std::make_unique<DornelDoc>();
        document->SetQuiet(true);
        const bool opened = document->OpenPackage(CString(path));
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        peak = std::max(peak, double(HeapPeak::PeakBytes()) / (1024.0 * 1024.0));
        document.reset();
        if (opened != expected)
            state.SkipWithError(expected ? "the open failed" : "the hostile package was opened");
        times.push_back(ms);
        state.SetIterationTime(ms / 1e3);
    }
    state.counters["median_ms"] = Median(times);
    // The slowest open of the repetition, so that one slow refusal shows.
    state.counters["max_ms"] = times.empty() ? 0.0 : *std::max_element(times.begin(), times.end());
    state.counters["file_mb"] = double(QFile(path).size()) / (1024.0 * 1024.0);
    if (HeapPeak::Available())
        state.counters["peak_heap_mb"] = peak;
}

// The members written as a package in a temporary folder, whose open must
// be refused.
void TimeRefusals(benchmark::State& state, const std::vector<Member>& members)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.tsy"));
    WriteZip(path, members);
    TimeOpens(state, path, false);
}

QByteArray ForkText(const QByteArray& content)
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<properties version=\"1\">") +
           content + QByteArrayLiteral("\n</properties>\n");
}

// Nine members whose directory declares 250 MB each (what they hold, too).
void BM_RefuseNineMembersOf250MB(benchmark::State& state)
{
    StartGui();
    const Deflated spaces = Deflate(QByteArray(1 << 20, ' '), 250);
    std::vector<Member> members;
    for (int i = 0; i < 9; ++i)
        members.push_back(
            {QByteArray("fork") + QByteArray::number(i) + ".xml", &spaces, quint32(spaces.expanded)});
    TimeRefusals(state, members);
}
BENCHMARK(BM_RefuseNineMembersOf250MB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A document fork of four million property nodes.
void BM_RefuseFourMillionNodes(benchmark::State& state)
{
    StartGui();
    const QByteArray node = QByteArrayLiteral("\n <node key=\"_item\"/>");
    QByteArray text = ForkText(node.repeated(4000000));
    const Deflated fork = Deflate(text, 1);
    text.clear();
    TimeRefusals(state, {{QByteArrayLiteral("document.xml"), &fork, quint32(fork.expanded)}});
}
BENCHMARK(BM_RefuseFourMillionNodes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A member that expands to 1 GB: /0 its directory says so, /1 it declares
// 1 MB and the data goes on.
void BM_RefuseZipBomb1GB(benchmark::State& state)
{
    StartGui();
    // Deflated once for every repetition: making 1 GB of input takes
    // seconds, which a repetition's wall time would otherwise show.
    static const Deflated bomb = Deflate(QByteArray(1 << 20, ' '), 1024);
    const quint32 declared = state.range(0) == 0 ? quint32(bomb.expanded) : quint32(1 << 20);
    TimeRefusals(state, {{QByteArrayLiteral("document.xml"), &bomb, declared}});
}
BENCHMARK(BM_RefuseZipBomb1GB)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Eight forks whose directory says 256 MB each, 2 GB together: within the
// member and the package limits the directory is checked against, so the
// open reads them. Each holds the start of a property tree and then blanks
// to its declared end (what the data holds, too). The open is timed in a
// process of its own (bench_document_open), linked as the program is and
// without this bench's heap hooks, whose peak resident set the kernel
// counts (VmHWM): `peak_rss_mb`, against the aim of 256 MB; `base_rss_mb`
// is the same process before the open, `process_ms` the whole run of it.
void BM_RefuseMembersClaiming2GB(benchmark::State& state)
{
    StartGui();
    constexpr qint64 kMember = VCCompressionArchive::kMaxMemberSize;
    constexpr int kMembers = int(VCCompressionArchive::kMaxExpandedSize / kMember);
    const QByteArray start = ForkText(QByteArray()).chopped(QByteArrayLiteral("\n</properties>\n").size());
    const QByteArray blanks(1 << 20, ' ');
    const QByteArray head = start + QByteArray((1 << 20) - start.size(), ' ');
    static const Deflated fork = Deflate(blanks, quint64(kMember / blanks.size() - 1), head);
    if (qint64(fork.expanded) != kMember) {
        state.SkipWithError("the member is not of the limit's size");
        return;
    }
    std::vector<Member> members;
    for (int i = 0; i < kMembers; ++i)
        members.push_back({QByteArray("fork") + QByteArray::number(i) + ".xml", &fork, quint32(fork.expanded)});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.tsy"));
    const QString result = dir.filePath(QStringLiteral("result.txt"));
    WriteZip(path, members);
    std::vector<double> opens, runs, peaks, bases;
    for (auto _ : state) {
        QFile::remove(result);
        QElapsedTimer timer;
        timer.start();
        if (!RunCommand(QStringLiteral(TESSARY_BENCH_OPEN_PROCESS), {path, result}, dir.path())) {
            state.SkipWithError("the open process failed");
            return;
        }
        runs.push_back(double(timer.nsecsElapsed()) / 1e6);
        QFile file(result);
        const QList<QByteArray> fields = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().split(' ')
                                                                        : QList<QByteArray>();
        if (fields.size() != 4 || fields[0] != "0") {
            state.SkipWithError(fields.size() == 4 ? "the hostile package was opened" : "no result");
            return;
        }
        opens.push_back(fields[1].toDouble());
        bases.push_back(fields[2].toDouble() / 1024.0);
        peaks.push_back(fields[3].toDouble() / 1024.0);
        state.SetIterationTime(opens.back() / 1e3);
    }
    state.counters["median_ms"] = Median(opens);
    state.counters["max_ms"] = *std::max_element(opens.begin(), opens.end());
    state.counters["process_ms"] = Median(runs);
    state.counters["peak_rss_mb"] = *std::max_element(peaks.begin(), peaks.end());
    state.counters["base_rss_mb"] = Median(bases);
    state.counters["claimed_mb"] = double(kMember) * kMembers / (1024.0 * 1024.0);
    state.counters["file_mb"] = double(QFile(path).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_RefuseMembersClaiming2GB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The reference for the refusals: the open of the normal 500-page site.
void BM_OpenNormal500PageSiteReference(benchmark::State& state)
{
    StartGui();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("site.tsy"));
    {
        DornelDoc doc;
        BuildSite(doc);
        doc.SavePackageFile(CString(path));
    }
    TimeOpens(state, path, true);
}
BENCHMARK(BM_OpenNormal500PageSiteReference)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
