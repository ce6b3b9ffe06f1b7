#include <QApplication>
#include <QInputDevice>
#include <QKeyEvent>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchApplication.h"

#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/common/VCCmd.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "tools/SelectTool.h"
#include "tools/text/FrameEditTool.h"

namespace {

constexpr int kPageWidth = 612000;
constexpr int kPageHeight = 792000;
constexpr int kFrameColumns = 3;
constexpr int kFrameRows = 4;
constexpr int kMargin = 36000;
constexpr int kGap = 18000;
constexpr int kFrameWidth = (kPageWidth - 2 * kMargin - (kFrameColumns - 1) * kGap) / kFrameColumns;
constexpr int kFrameHeight = (kPageHeight - 2 * kMargin - (kFrameRows - 1) * kGap) / kFrameRows;
constexpr int kWords = 10000;

CPoint FrameOrigin(int index)
{
    return CPoint(kMargin + index % kFrameColumns * (kFrameWidth + kGap),
                  kMargin + index / kFrameColumns * (kFrameHeight + kGap));
}

// Paint events of the view's drawing area, counted.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// One page with twelve linked frames holding a story of ten thousand
// words, in a shown view with the text tool's caret in the given frame.
struct TypingSite
{
    explicit TypingSite(int frameIndex) : typedFrame(frameIndex)
    {
        auto* spread = new Spread(&document, 0);
        spread->InsertPage(new Page(0, 0, kPageWidth, kPageHeight), nullptr, -1);
        document.GetSpreads().Add(spread);
        Layer* layer = spread->GetNextLayer();
        FrameLayout* chain = nullptr;
        for (int i = 0; i < kFrameColumns * kFrameRows; ++i) {
            auto* frame = new Frame;
            frame->SetSize(CSize(kFrameWidth, kFrameHeight));
            const CPoint origin = FrameOrigin(i);
            frame->SetTransform(V2DLtGeneral(V2DLtTranslate(origin.x, origin.y)));
            frame->AttachStoryLayout(document.GetStoryRoot(), chain);
            frame->SetColumnCount(1);
            chain = frame->GetFrameLayout();
            layer->AddObject(frame, true);
            frames.push_back(frame);
        }
        QString text;
        for (int w = 0; w < kWords; ++w)
            text += (w % 120 == 119) ? QStringLiteral("word%1\n").arg(w % 97) : QStringLiteral("word%1 ").arg(w % 97);
        chain->GetStory()->SetText(CString(text));
        chain->FullUpdate();
        document.OnDocumentOpened(CString(u"bench.tsy"));

        view.SetDocument(&document);
        view.resize(1024, 768);
        // Away from the pointer, so that showing it makes no pointing
        // device for an enter event (see the destructor).
        view.move(4000, 4000);
        view.show();
        view.OnInitialUpdate();
        view.OnActivateView(true, &view, nullptr);
        view.SetCurrentToolByClass(RUNTIME_CLASS(SelectTool), true, true);
        view.viewport()->installEventFilter(&paints);
        QCoreApplication::processEvents();

        // The frame selected and its text tool's caret put in the middle
        // of the frame's first line, as a click there does.
        view.SelectObject(frames[size_t(frameIndex)], true);
        view.SetCurrentToolByClass(RUNTIME_CLASS(FrameEditTool), true, true);
        QCoreApplication::processEvents();
        const CPoint origin = FrameOrigin(frameIndex);
        if (auto* text = dynamic_cast<FrameEditTool*>(view.GetCurrentTool()))
            text->HitTestText(CPoint(origin.x + kFrameWidth / 2, origin.y + 6000), false);
        QCoreApplication::processEvents();
        tool = dynamic_cast<FrameEditTool*>(view.GetCurrentTool());
    }
    ~TypingSite()
    {
        view.OnDestroy();
        // The input devices Qt made on the way (each key's shortcut check
        // makes a keyboard) belong to the application, which
        // outlives Qt's own list of devices and would fail at exit.
        QCoreApplication::processEvents();
        const QObjectList children = QCoreApplication::instance()->children();
        for (QObject* child : children)
            if (qobject_cast<QInputDevice*>(child))
                delete child;
    }

    bool Ready()
    {
        Story::CSelection* text = view.GetTextSelection();
        return tool && text && text->HasPosition() && tool->GetSelectedFrame() == frames[size_t(typedFrame)];
    }
    // A character typed, then every paint it asked for done.
    void TypeAndPaint()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(&view, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(&view, &release);
        QCoreApplication::processEvents();
    }
    // The same insertion with the layouts' fast update and nothing else.
    void InsertAndUpdate()
    {
        CmdTransaction transaction(&document, CString());
        transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdInsertText(U'x')), view.GetTextSelection());
        transaction.FastUpdate();
    }

    DornelDoc document;
    DornelView view;
    PaintCounter paints;
    std::vector<Frame*> frames;
    FrameEditTool* tool = nullptr;
    int typedFrame = 0;
};

double Percentile(std::vector<double> values, int percent)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * size_t(percent) / 100)];
}

// From the key event until the paint of the changed area has ended, with
// the caret in frame 1, 6 or 12 of the chain. Each keystroke is paired with
// the reference in the same run: the same insertion through the fast
// layout update alone, without the view.
void BM_KeystrokeToRepaint(benchmark::State& state)
{
    BenchApplication();
    TypingSite site(int(state.range(0)) - 1);
    if (!site.Ready()) {
        state.SkipWithError("no caret in the frame typed into");
        return;
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> keystroke, reference;
    int keyPaints = 0;
    for (auto _ : state) {
        const int paintsBefore = site.paints.paints;
        const auto start = Clock::now();
        site.TypeAndPaint();
        const auto painted = Clock::now();
        keyPaints += site.paints.paints - paintsBefore;
        site.InsertAndUpdate();
        const auto updated = Clock::now();
        // The reference's own repaint is left out of both timings.
        QCoreApplication::processEvents();
        const double keyMs = std::chrono::duration<double, std::milli>(painted - start).count();
        keystroke.push_back(keyMs);
        reference.push_back(std::chrono::duration<double, std::milli>(updated - painted).count());
        state.SetIterationTime(keyMs / 1000.0);
    }
    const double keyMedian = Percentile(keystroke, 50);
    const double referenceMedian = Percentile(reference, 50);
    state.counters["key_median_ms"] = keyMedian;
    state.counters["key_p99_ms"] = Percentile(keystroke, 99);
    state.counters["fast_update_median_ms"] = referenceMedian;
    state.counters["fast_update_p99_ms"] = Percentile(reference, 99);
    state.counters["key_to_fast_update"] = referenceMedian > 0 ? keyMedian / referenceMedian : 0;
    state.counters["paints_per_key"] =
        keystroke.empty() ? 0 : double(keyPaints) / double(keystroke.size());
}
BENCHMARK(BM_KeystrokeToRepaint)
    ->Name("KeystrokeToRepaint")
    ->Arg(1)
    ->Arg(6)
    ->Arg(12)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

} // namespace
