// A damaged toolbar layout file refused at start: the largest store the
// reader takes, cut short or garbled, read from the user's config folder by
// the window's bars, which keep their defaults. Beside it, the same store
// whole read and put on the bars as the reference. `median_ms`, `max_ms`
// and `peak_heap_mb` (aim each refusal under 2 s and 256 MB).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QToolBar>

#include <algorithm>
#include <memory>
#include <vector>

#include "BenchApplication.h"
#include "BenchStatistics.h"
#include "HeapPeak.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/commandbars/CommandBarsLayout.h"
#include "platform/ui/commandbars/VUICommandBars.h"

namespace {

const CString kProfile(u"BenchToolbars");
const UINT kProgramBars[] = {100, 31528, 31523, 59406};

// The user's config folder of this process, made once.
void UseOwnConfigFolder()
{
    static QTemporaryDir folder;
    static const bool set = qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
    (void)set;
}

// A window with the program's four bars, as the fuzz target makes it.
struct Frame
{
    QMainWindow window;
    CCmdTarget target;
    VUICommandBars bars{window, target};

    Frame()
    {
        const UINT ids[] = {57600, 57601, 0, 57603};
        for (const UINT barId : kProgramBars)
            if (QToolBar* bar = bars.Add(CString(u"Bar"), VUICommandBars::Top, barId))
                bars.SetButtons(*bar, ids, 4);
        window.resize(800, 600);
    }
};

// Every part at its bounds: 64 user bars of 256 buttons and long titles,
// the program's bars changed to 256 buttons, 1,024 buttons with the
// longest caption and the largest picture, a dock state of 1 MB.
QByteArray LargestStore()
{
    CommandBarsLayout layout;
    for (const UINT id : kProgramBars)
        layout.bars.push_back({id, true, false, int(Qt::TopToolBarArea), QPoint()});
    std::vector<UINT> buttons;
    for (UINT i = 0; i < CommandBarsLayout::kMostButtons; ++i)
        buttons.push_back(CommandBarsLayout::PackButton(57600 + i, int(i % 4), i % 7 == 3));
    for (UINT n = 0; n < CommandBarsLayout::kMostUserBars; ++n) {
        const UINT id = CommandBarsLayout::kFirstUserBar + n;
        layout.bars.push_back({id, true, false, int(Qt::TopToolBarArea), QPoint()});
        layout.userBars.push_back(
            {id, QString(qsizetype(CommandBarsLayout::kLongestTitle), QChar(u'A' + n % 26)), buttons});
    }
    for (const UINT id : kProgramBars)
        layout.changedBars.push_back({id, buttons});
    QImage icon(CommandBarsLayout::kLargestIcon, CommandBarsLayout::kLargestIcon, QImage::Format_ARGB32);
    icon.fill(qRgba(20, 40, 200, 160));
    for (std::size_t i = 0; i < CommandBarsLayout::kMostCustomButtons; ++i)
        layout.customButtons.push_back({layout.bars[i % layout.bars.size()].id,
                                        UINT(57600 + i / layout.bars.size()),
                                        QString(qsizetype(CommandBarsLayout::kLongestCaption), u'c'), icon});
    layout.windowState = QByteArray(qsizetype(CommandBarsLayout::kMostStateBytes), '\x5a');
    return layout.ToBytes();
}

// The damaged forms of the store (by the benchmark's argument).
QByteArray Damaged(int kind)
{
    const QByteArray whole = LargestStore();
    switch (kind) {
    case 0: // the last byte missing: everything is read before the refusal
        return whole.left(whole.size() - 1);
    case 1: // cut at half
        return whole.left(whole.size() / 2);
    case 2: { // the last caption claiming two billion characters
        QByteArray garbled = whole;
        // Before it: its picture, its size, its text; after them no menus.
        const qsizetype at = garbled.size() - 4 - 4 * CommandBarsLayout::kLargestIcon * CommandBarsLayout::kLargestIcon -
                             2 - 2 * qsizetype(CommandBarsLayout::kLongestCaption) - 4;
        if (garbled.mid(at, 4) != QByteArray("\0\0\x02\0", 4))
            std::abort();
        for (int i = 0; i < 4; ++i)
            garbled[at + i] = char(0x7f);
        return garbled;
    }
    case 3: { // one byte in 4,096 overwritten at random, the magic kept
        QByteArray garbled = whole;
        QRandomGenerator random(128);
        for (qsizetype i = 4; i < garbled.size(); i += 4096)
            garbled[i + qsizetype(random.bounded(4096)) % (garbled.size() - i)] = char(random.bounded(256));
        return garbled;
    }
    default: // longer than any store: 64 MB of what looks like buttons
        return whole + QByteArray(64 << 20, '\x01');
    }
}

void Write(const QByteArray& bytes)
{
    const QString path = VUICommandBars::LayoutFile(kProfile);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

void TimeLoads(benchmark::State& state, const QByteArray& bytes, bool expected)
{
    BenchApplication();
    UseOwnConfigFolder();
    Write(bytes);
    std::vector<double> times;
    double peak = 0;
    for (auto _ : state) {
        auto frame = std::make_unique<Frame>();
        HeapPeak::Start();
        QElapsedTimer timer;
        timer.start();
        const bool loaded = frame->bars.LoadCommandBars(kProfile);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        peak = std::max(peak, double(HeapPeak::PeakBytes()) / (1024.0 * 1024.0));
        if (loaded != expected)
            state.SkipWithError(expected ? "the store was refused" : "the damaged store was read");
        // Refused, the bars keep what the program gave them.
        if (!expected && frame->bars.GetToolBars().size() != std::size(kProgramBars))
            state.SkipWithError("a refused store changed the bars");
        frame.reset();
        times.push_back(ms);
        state.SetIterationTime(ms / 1e3);
    }
    state.counters["median_ms"] = Median(times);
    state.counters["max_ms"] = times.empty() ? 0.0 : *std::max_element(times.begin(), times.end());
    state.counters["file_mb"] = double(bytes.size()) / (1024.0 * 1024.0);
    if (HeapPeak::Available())
        state.counters["peak_heap_mb"] = peak;
}

void BM_RefuseDamagedToolbarLayout(benchmark::State& state)
{
    TimeLoads(state, Damaged(int(state.range(0))), false);
}
BENCHMARK(BM_RefuseDamagedToolbarLayout)
    ->DenseRange(0, 4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The reference: the same store whole, read and put on the bars.
void BM_LoadLargestToolbarLayoutReference(benchmark::State& state)
{
    TimeLoads(state, LargestStore(), true);
}
BENCHMARK(BM_LoadLargestToolbarLayoutReference)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
